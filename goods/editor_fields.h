#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "editor_form.h"
#include "goods_record.h"

namespace lmk {

// What a save check makes of a field's text: the value stored into the working record, or
// the message that refuses it.
struct EditorFieldCheck {
  std::optional<std::string> refusal;
  std::string stored;
};

// One edit field of the editor: the record field it shows and edits, how a record's value
// is shown, and its save check.
struct EditorField {
  std::string_view name;
  std::size_t kept;  // its place among the kept texts: Edit1..Edit6 are 0..5
  EditorControlRef edit;
  std::string GoodsRecord::*text;
  std::string (*show)(const std::string& value);
  EditorFieldCheck (*check)(std::string_view typed);
};

// The six fields in the order "Сохранить" checks them: price, name, code, barcode,
// department, taxes.
std::span<const EditorField> EditorFields();

// A typed price as the 10-digit kopeck field; nullopt when it is not a price. Nine whole
// digits give 11 characters, which the write then refuses.
std::optional<std::string> EditorPriceValue(std::string_view typed);

}  // namespace lmk
