/*
 * Builds the Windows-1251 messages the journal operations show: the file error and overwrite
 * question with the path, the unload title, and what a receipt search has reached.
 */
#include "journal_texts.h"

#include "digits.h"
#include "texts.h"

namespace lmk {

namespace {

std::string Unpadded(int number) {
  std::string text = std::to_string(number);
  StripLeadingZeros(text, '0');
  return text;
}

}  // namespace

std::string CannotCreateJournalFile(const std::filesystem::path& path) {
  return texts::kCannotCreateJournal + " \r(" + ShownFilePath(path) + ")";
}

std::string OverwriteQuestion(const std::filesystem::path& path) {
  return std::string(cp1251("Такой файл ЭЖ уже есть! Переписать?\r(")) + ShownFilePath(path) + ")";
}

std::string UnloadTitle(const JournalInfo& info) {
  return texts::kTerminalLabel + info.terminal + cp1251(", Смена: ") + info.shift;
}

std::string ReceiptReached(std::string number) {
  // The number arrives as the record's text, so "00042" is shown as "42".
  StripLeadingZeros(number, '0');
  return cp1251("Чек: ") + number;
}

std::string ReceiptStartText(int firstRecord) {
  return cp1251("Нач.номер: ") + Unpadded(firstRecord);
}

std::string ReceiptRecordsText(int firstRecord, int lastRecord) {
  // Only the first number goes through Unpadded; to_string gives the second without padding, e.g.
  // 12 and 15 give "12-15".
  return cp1251("Номера записей: ") + Unpadded(firstRecord) + "-" + std::to_string(lastRecord);
}

}  // namespace lmk
