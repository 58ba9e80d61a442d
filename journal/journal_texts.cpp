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

std::string ShownPath(const std::filesystem::path& path) {
  const std::string utf8 = path.string();
  std::string shown;
  shown.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t start = i;
    const auto cp = NextUtf8(utf8, i);
    const auto byte = cp ? UnicodeToCp1251(*cp) : std::nullopt;
    shown.push_back(byte ? static_cast<char>(*byte) : '?');
    if (!cp) i = start + 1;  // one '?' per stray byte
  }
  return shown;
}

std::string CannotCreateJournalFile(const std::filesystem::path& path) {
  return texts::kCannotCreateJournal + " \r(" + ShownPath(path) + ")";
}

std::string OverwriteQuestion(const std::filesystem::path& path) {
  return std::string(cp1251("Такой файл ЭЖ уже есть! Переписать?\r(")) + ShownPath(path) + ")";
}

std::string UnloadTitle(const JournalInfo& info) {
  return texts::kTerminalLabel + info.terminal + cp1251(", Смена: ") + info.shift;
}

std::string ReceiptReached(std::string number) {
  StripLeadingZeros(number, '0');
  return cp1251("Чек: ") + number;
}

std::string ReceiptStartText(int firstRecord) {
  return cp1251("Нач.номер: ") + Unpadded(firstRecord);
}

std::string ReceiptRecordsText(int firstRecord, int lastRecord) {
  return cp1251("Номера записей: ") + Unpadded(firstRecord) + "-" + std::to_string(lastRecord);
}

}  // namespace lmk
