#pragma once

#include <filesystem>
#include <string>

#include "cp1251.h"
#include "journal_info.h"

namespace lmk {


// "Не могу создать файл ЭЖ \r(" + path + ")": the file could not be created or written.
std::string CannotCreateJournalFile(const std::filesystem::path& path);

std::string OverwriteQuestion(const std::filesystem::path& path);

inline constexpr auto kClearJournalQuestion = cp1251("Очистить Электронный журнал?");
inline constexpr auto kBadReceiptNumber = cp1251("Ошибка задания номера чека");
inline constexpr auto kReceiptEndNotFound = cp1251("Окончание чека не найдено");

// What an unload shows while it runs: the terminal and shift, then how far it has come.
std::string UnloadTitle(const JournalInfo& info);
inline constexpr auto kUnloadBeginning = cp1251("Начало выполнения");
// "Чек: " + the receipt number as the record holds it, without leading zeros.
std::string ReceiptReached(std::string number);

// What a receipt search has found: its first record, then all its records.
std::string ReceiptStartText(int firstRecord);
std::string ReceiptRecordsText(int firstRecord, int lastRecord);

}  // namespace lmk
