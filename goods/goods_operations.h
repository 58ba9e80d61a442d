#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "goods_record.h"
#include "outcome.h"
#include "session.h"

namespace lmk {

// The goods database's operations on one record, on a session whose port is open. Messages
// and questions go through session.talk; a change is refused while a shift is open
// (IsShiftOpen).

// "22": the slot that holds a code of up to eight digits.
struct FoundSlot {
  Outcome outcome;   // kRefusedCan: the terminal knows no such code
  std::string slot;  // six digits, when found
};
FoundSlot FindGoodsSlot(Session& session, std::string_view code);

// "24": the record of a slot of up to six digits.
struct ReadSlot {
  Outcome outcome;     // kOk, kRecordDeleted, kRecordFaulty, or the code of the failure
  GoodsRecord record;  // a live record's fields; empty for a deleted or faulty one
  std::string image;   // the 78 bytes as the terminal sent them
};
ReadSlot ReadGoodsSlot(Session& session, std::string_view slot);

// "20" after "Очистить БД товаров?"; kNotDone when declined or a shift is open.
Outcome ClearGoods(Session& session);

// "21" for `slot` after "Удалить запись БД товаров?"; kNotDone when declined or a shift is
// open.
Outcome DeleteGoodsSlot(Session& session, std::string_view slot);

// The slot whose record a new one takes the place of.
struct ReplacedSlot {
  std::string number;
  std::optional<std::string> image;  // the record as read before; nullopt: read it first
};

// Deletes the `replaced` slot (when given) and writes `record` as a live one; the write's
// checks run before anything is deleted. Should the write fail after the delete, the old
// record is written back and the user told whether it is in the terminal again. When
// `editing`, a refused delete reads as a full base.
Outcome ReplaceGoodsRecord(Session& session, GoodsRecord& record, const ReplacedSlot* replaced, bool editing);

// The program's working goods record, which the record editor edits, and the operations
// that store it. Lives as long as the program.
class GoodsOperations {
 public:
  GoodsRecord& WorkingGoodsRecord() { return working_; }

  // "24" of `slot` into the working record; `image` gets the 78 bytes as received.
  Outcome Read(Session& session, std::string_view slot, std::string& image);
  // The working record, which the editor saved, as a new record; `found` is the look-up of
  // its code. A record of that code is replaced (refused while a shift is open); the user
  // is asked first.
  Outcome Add(Session& session, const FoundSlot& found);
  // The working record, which the editor saved, in place of `slot`, whose record was read as
  // `image`, after "Записать с изменениями?".
  Outcome Save(Session& session, const std::string& slot, const std::string& image);

 private:
  GoodsRecord working_;
};

}  // namespace lmk
