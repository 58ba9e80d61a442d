/*
 * Writes journal files line by line and builds their five header lines. JournalWriter keeps the
 * first failed write: later lines are dropped, and Close still reports false even when the close
 * itself succeeds.
 */
#include "journal_file.h"

#include <cstdio>

#include "cp1251.h"

namespace lmk {

namespace {

std::string TwoDigits(int value) {
  char text[16];
  // Only the last two digits are kept, so 123 gives "23" and 7 gives "07".
  std::snprintf(text, sizeof text, "%02d", value % 100);
  return text;
}

}  // namespace

JournalWriter::JournalWriter(const std::filesystem::path& path) { file_.Open(path, "wb"); }

bool JournalWriter::WriteLine(const std::string& line) {
  if (!ok()) return false;
  if (!file_.Write(line + "\r\n")) failed_ = true;
  return !failed_;
}

bool JournalWriter::Close() {
  // A file that never opened gives false without being closed.
  if (!file_.IsOpen()) return false;
  return file_.Close() && !failed_;
}

std::vector<std::string> JournalHeader(const JournalInfo& info, const JournalDateTime& now) {
  const std::string date = TwoDigits(now.day) + "." + TwoDigits(now.month) + "." + TwoDigits(now.year);
  const std::string time =
      TwoDigits(now.hour) + ":" + TwoDigits(now.minute) + ":" + TwoDigits(now.second);
  return {cp1251("Электронный журнал на Арнис ЛМК"),
          cp1251("Терминал      : ") + info.terminal,
          cp1251("Закрытие смены: ") + info.shift,
          cp1251("Дата выгрузки : ") + date,
          cp1251("Время выгрузки: ") + time};
}

}  // namespace lmk
