#pragma once

#include <optional>
#include <string>

#include "goods_record.h"
#include "record_editor.h"
#include "service.h"

namespace lmk {

// How the single-record operations find their first slot.
enum class RecordStart { kByCode, kByNumber };

// The record loop of "4.Запись по коду" and "5.Запись по номеру" from slot `number`: shows
// the number, opens the editor on each live record and acts on its outcome.
int RunRecordLoop(Service& service, RecordEditor& editor, GoodsRecord& working, RecordStart start,
                  int mode, std::string number);

// The slot whose record a new one takes the place of.
struct ReplacedSlot {
  std::string number;
  std::optional<std::string> image;  // the record as read before; nullopt: read it first
};

// Deletes the `replaced` slot (when given) and writes the working record as a live one; the
// write's checks run before anything is deleted. Should the write fail after the delete,
// the old record is written back and the user told whether it is in the terminal again.
// When `editing`, a refused delete reads as a full base.
int ReplaceGoodsRecord(Service& service, GoodsRecord& working, const ReplacedSlot* replaced,
                       bool editing);

}  // namespace lmk
