/*
 * Shared helpers for the journal tests. Frame and Request build the byte frames a test expects the
 * terminal to receive, and SplitCrLf and LineOf turn the written file and the generated records
 * into comparable lines. JournalTest runs group 11's entries through the window against the
 * in-process terminal. Run marks how many bytes and requests existed before the click, so Sent and
 * Requests report only that run's traffic. Header and Expected rebuild the file that the pinned
 * clock and the terminal's 119 records should give.
 */
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "window_fixture.h"
#include "cp1251.h"
#include "journal_clock.h"
#include "journal_generator.h"
#include "journal_entries.h"
#include "journal_handlers.h"
#include "test_catalogue.h"

namespace lmk::test {

using enum JournalOperation;

// A complete frame from its bytes up to ETX, the check byte computed here.
inline std::vector<std::uint8_t> Frame(const std::string& body) {
  std::vector<std::uint8_t> frame(body.begin(), body.end());
  // The check byte starts at 0xFF and XORs in every byte, STX and ETX included. For Request("300")
  // the result is 0xFF^0x02^0x07^'3'^'0'^'0'^0x03 = 0xCA.
  std::uint8_t lrc = 0xFF;
  for (const auto byte : frame) lrc ^= byte;
  frame.push_back(lrc);
  return frame;
}

inline std::vector<std::uint8_t> Request(const std::string& commandAndData) {
  // The second byte is the length of the whole frame including the check byte: command and data
  // plus STX, length, ETX and check. "310000001" has 9 characters, so its frame is 13.
  return Frame("\x02" + std::string(1, static_cast<char>(commandAndData.size() + 4)) +
               commandAndData + "\x03");
}

inline const std::vector<std::uint8_t> kAckFrame{0x02, 0x08, 0x30, 0x30, 0x30, 0x06, 0x03, 0xC0};

// Lines end in CR LF. Text after the last CR LF gets a marker appended, so a missing terminator
// fails the comparison. Empty text gives no lines; "a\r\nb" gives "a" and "b<no CR LF>".
inline std::vector<std::string> SplitCrLf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start) + "<no CR LF>");
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// A record line as the journal file holds it: up to the first "E", at most 100 bytes.
inline std::string LineOf(const std::string& record) {
  // find returns npos when there is no E, and min then keeps 100. For example,
  // "000003S00001000000012E45" yields its first 21 bytes.
  return record.substr(0, std::min<std::size_t>(record.find('E'), 100));
}

inline const std::string kDone = cp1251("Успешно выполнено");
inline const std::string kNotDoneText = cp1251("Операция не выполнена");
inline const std::string kInternal = cp1251("Внутренняя ошибка");

// Group 11 against the in-process terminal, the clock of the header pinned.
class JournalTest : public ConsoleTest {
 protected:
  // Seed 7 with 119 records gives the journal every fixture test starts from; a test may replace
  // the records after SetUp.
  void SetUp() override {
    Start();
    std::filesystem::create_directory(Folder());
    journal().records = sim::GenerateJournalRecords(7, 119);
  }

  sim::JournalState& journal() { return terminal.state().journal; }
  std::filesystem::path Folder() const { return folder.path() / "el_gurnal"; }
  std::filesystem::path File(const std::string& name) const { return Folder() / name; }

  // The marks are taken after Edit1Change and dialogs.Clear, so entering the text adds nothing to
  // Sent or Requests, and dialogs holds only the click's messages.
  void Run(JournalOperation entry, const std::string& text = "") {
    service.state.TableGroup = 11;
    service.state.EntryIndex = JournalEntryIndex(entry);
    Edit1Change(service, text);
    dialogs.Clear();
    sentBefore_ = line.written().size();
    requestsBefore_ = terminal.requests().size();
    BitBtn5Click(service, operations);
  }

  std::vector<std::string> Lines(const std::string& name) const {
    const auto text = ReadBytes(File(name));
    return text ? SplitCrLf(*text) : std::vector<std::string>{"<no file>"};
  }

  // Header lines 1-5 as the pinned clock gives them.
  std::vector<std::string> Header() const {
    // Date and time come from the fixture clock, 16.12.2026 09:05:07, printed as 16.12.26 and
    // 09:05:07. Terminal and shift are those the simulated terminal reports.
    return {cp1251("Электронный журнал на Арнис ЛМК"), cp1251("Терминал      : 0012"),
            cp1251("Закрытие смены: 0045"), cp1251("Дата выгрузки : 16.12.26"),
            cp1251("Время выгрузки: 09:05:07")};
  }

  // The header and the lines of records first..last of the terminal's journal.
  std::vector<std::string> Expected(int first, int last) {
    auto lines = Header();
    for (int n = first; n <= last; ++n) {
      // Record n sits at index n-1.
      lines.push_back(LineOf(journal().records[static_cast<std::size_t>(n - 1)]));
    }
    return lines;
  }

  // Requests the terminal took during the last Run.
  std::vector<sim::Bytes> Requests() const {
    return {terminal.requests().begin() + static_cast<std::ptrdiff_t>(requestsBefore_),
            terminal.requests().end()};
  }

  std::vector<std::uint8_t> Sent() const {
    return {line.written().begin() + static_cast<std::ptrdiff_t>(sentBefore_),
            line.written().end()};
  }

  bool SentRequest(const std::string& commandAndData) const {
    const auto wanted = Request(commandAndData);
    const auto sent = Requests();
    return std::find(sent.begin(), sent.end(), wanted) != sent.end();
  }

  FixedJournalClock clock{{16, 12, 2026, 9, 5, 7}};
  UnusedEditor editor;
  UnusedDifferences differences;
  ProgramCatalogue operations{editor, clock, differences};

 private:
  // These hold the sizes of line.written() and terminal.requests() at the start of the last Run.
  std::size_t sentBefore_ = 0;
  std::size_t requestsBefore_ = 0;
};

}  // namespace lmk::test
