#pragma once

#include <cstddef>

#include "cp1251.h"

namespace lmk {

// Texts several operations show, each written once (Windows-1251). The messages of the
// result codes are in result_messages.
namespace texts {
inline constexpr auto kQuestionTitle = cp1251("Запрос выполнения");
inline constexpr auto kBadValue = cp1251("Недопустимое значение");
inline constexpr auto kBadRange = cp1251("Ошибка задания диапазона");
inline constexpr auto kCannotCreateJournal = cp1251("Не могу создать файл ЭЖ");
inline constexpr auto kTerminalLabel = cp1251("Терминал: ");
}  // namespace texts

// Limits several parts of the program share.
// The highest shift number a journal or a report names.
inline constexpr int kShiftLimit = 65535;
// Digits of a password, the connection's and group 7's.
inline constexpr std::size_t kPasswordWidth = 8;
// The longest line of a journal file, its LF counted: what an unload writes of a record and
// what the conversion reads as one line.
inline constexpr std::size_t kJournalLineLimit = 100;

}  // namespace lmk
