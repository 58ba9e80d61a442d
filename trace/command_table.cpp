/*
 * Holds the fixed list of requests the program sends. Each entry gives the two command characters,
 * an English name for traces, how the request data and the answer are laid out, and where a
 * password starts in each. FindCommand looks codes up in this list, and the frame decoder uses it
 * both to name frames and to decide what to mask.
 */
#include "command_table.h"

#include <array>

namespace lmk::trace {

namespace {

using enum RequestData;
using A = AnswerData;

// The last two numbers say where a secret starts, running up to ETX, in the request and in its
// answer: 01 hides from 5 in its request, and 08 and 18 hide from 7 both ways. The request of 18
// ends with its entry, ETX at 7, so only its answer is masked. Codes must stay unique, because
// FindCommand returns the first match.
constexpr std::array kCommands{
    Command{"01", "identification", kPassword, A::kIdentification, 5, 0},
    Command{"02", "write operator name", kEntryValue, A::kNone, 0, 0},
    Command{"03", "write department name", kEntryValue, A::kNone, 0, 0},
    Command{"04", "write tax name", kEntryValue, A::kNone, 0, 0},
    Command{"05", "write receipt text", kEntryValue, A::kNone, 0, 0},
    Command{"06", "write payment type name", kEntryValue, A::kNone, 0, 0},
    Command{"07", "write tax rate", kEntryValue, A::kNone, 0, 0},
    Command{"08", "write operator password", kEntryValue, A::kNone, 7, 7},
    Command{"12", "read operator name", kEntry, A::kEntryValue, 0, 0},
    Command{"13", "read department name", kEntry, A::kEntryValue, 0, 0},
    Command{"14", "read tax name", kEntry, A::kEntryValue, 0, 0},
    Command{"15", "read receipt text", kEntry, A::kEntryValue, 0, 0},
    Command{"16", "read payment type name", kEntry, A::kEntryValue, 0, 0},
    Command{"17", "read tax rate", kEntry, A::kEntryValue, 0, 0},
    Command{"18", "read operator password", kEntry, A::kEntryValue, 7, 7},
    Command{"20", "clear goods base", kNone, A::kNone, 0, 0},
    Command{"21", "delete goods record", kSlot, A::kNone, 0, 0},
    Command{"22", "find goods code", kGoodsCode, A::kSlot, 0, 0},
    Command{"23", "write goods record", kGoodsImage, A::kNone, 0, 0},
    Command{"24", "read goods record", kSlot, A::kGoodsImage, 0, 0},
    Command{"25", "load goods record", kGoodsImage, A::kNone, 0, 0},
    Command{"30", "clear journal", kNone, A::kNone, 0, 0},
    Command{"31", "read journal record", kJournalRecord, A::kJournalRecord, 0, 0},
    Command{"32", "find receipt", kReceipt, A::kFirstRecord, 0, 0},
    Command{"33", "journal information", kNone, A::kJournalInfo, 0, 0},
    Command{"40", "read terminal setting", kEntry, A::kEntryValue, 0, 0},
    Command{"41", "write terminal setting", kSettingPartValue, A::kNone, 0, 0},
    Command{"42", "read key code", kEntry, A::kEntryValue, 0, 0},
    Command{"43", "write key code", kEntryValue, A::kNone, 0, 0},
    Command{"50", "print register settings", kNone, A::kNone, 0, 0},
    Command{"51", "read register setting", kEntry, A::kEntryValue, 0, 0},
    Command{"52", "write register setting", kEntryValue, A::kNone, 0, 0},
    Command{"53", "reset register tables", kNone, A::kNone, 0, 0},
};

}  // namespace

// A linear scan; a code matches only when both characters are equal, and nullptr means the code is
// unknown.
const Command* FindCommand(std::string_view code) {
  for (const auto& command : kCommands) {
    if (command.code == code) return &command;
  }
  return nullptr;
}

}  // namespace lmk::trace
