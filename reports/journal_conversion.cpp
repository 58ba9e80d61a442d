#include "journal_conversion.h"

#include <cstring>
#include <string>
#include <vector>

#include "exact_amounts.h"
#include "journal_layout.h"
#include "line_reader.h"
#include "record_conversion.h"
#include "report_line.h"
#include "report_texts.h"
#include "report_writer.h"

namespace lmk {

namespace {

class JournalConverter {
 public:
  JournalConverter(LineReader& reader, ReportWriter& writer, const std::filesystem::path& journal,
                   const std::filesystem::path& report, Progress& progress, const int& abortFlag)
      : reader_(reader), writer_(writer), journal_(journal), report_(report), progress_(progress),
        abortFlag_(abortFlag) {}

  Outcome Run() {
    Outcome outcome = ReadHeader();
    if (outcome.code == kOk) outcome = ReadReceipts();
    return outcome;
  }

 private:
  Outcome Bad(std::string message = {}) {
    writer_.Line(kBadLine);
    return {kNotDone, std::move(message)};
  }

  // Line 2 or 3: four digits at positions 16-19, written without leading zeros.
  bool HeaderNumber(std::string& number) {
    if (reader_.Next(line_, kJournalLineLimit) != LineReader::Status::kLine) return false;
    const auto text = RecordText(line_);
    number = text.size() < 20 ? std::string() : std::string(text.substr(16, 4));
    return true;
  }

  Outcome ReadHeader() {
    writer_.Line("#");
    std::string number;
    for (std::size_t index = 1; index <= kJournalHeaderLines; ++index) {
      if (index == 2 || index == 3) {
        if (!HeaderNumber(number)) return Bad();
        if (number.size() != 4 || !AllDigits(number)) {
          return Bad(FileMessage(kWrongStructureText, journal_));
        }
        number = Unpadded(number);
        writer_.Line(number);
        if (index == 2) ReportLine(pieces_.terminal).Field(number);
      } else if (reader_.Next(line_, kJournalLineLimit) != LineReader::Status::kLine) {
        return Bad();
      }
    }
    return {};
  }

  Outcome ReadReceipts() {
    std::size_t count = 0;
    std::size_t used = 0;
    for (;;) {
      std::string_view line;
      const auto status = reader_.Next(line, kJournalLineLimit);
      if (status == LineReader::Status::kEnd) return Bad();
      if (IsJournalEndLine(line)) return {};
      if (status == LineReader::Status::kEndInside) {
        return line.size() == kJournalEndLineLength && !reader_.failed() ? Outcome{} : Bad();
      }
      // Kept with the block: the reader's view holds only until the next line.
      const auto record = RecordText(line);
      std::memcpy(blockText_.data() + used, record.data(), record.size());
      block_[count++] = {used, record.size()};
      used += record.size();
      if (line.size() > kJournalTypePosition && line[kJournalTypePosition] == 'Z') {
        Outcome outcome = ConvertBlock(count, used);
        if (outcome.code != kOk) return outcome;
        if (writer_.failed()) return {kNotDone, FileMessage(kCannotCreateText, report_)};
        count = 0;
        used = 0;
      } else if (count == kJournalBlockLines) {
        return Bad();  // no receipt end to date its lines
      }
    }
  }

  std::string_view Record(std::size_t index) const {
    return {blockText_.data() + block_[index].offset, block_[index].size};
  }

  Outcome ConvertBlock(std::size_t count, std::size_t used) {
    // The count alone: the conversion names no step.
    progress_.Reached({}, reader_.consumed(), reader_.size());
    progress_.KeepAlive();
    if (abortFlag_ != 0) {
      writer_.Line(kAbortedLine);
      return {kAborted, {}};
    }
    // Records that hold a separator somewhere are looked at one by one.
    if (!SeparatorFree({blockText_.data(), used})) {
      for (std::size_t i = 0; i < count; ++i) {
        if (!FitsReportFieldsInPlace(Record(i))) return Bad();
      }
    }
    if (!ReadReceiptPieces(Record(count - 1), pieces_)) return Bad();
    for (std::size_t i = 0; i < count; ++i) {
      switch (ConvertRecordInPlace(Record(i), pieces_, state_, lines_)) {
        case kMainLine: writer_.Line(lines_.main); break;
        case kMainAndSecondLine:
          writer_.Line(lines_.main);
          writer_.Line(lines_.second);
          break;
        case kReceiptEndLines: WriteReceiptEnd(); return {};
        default: return Bad();
      }
    }
    return Bad();  // the receipt end did not convert
  }

  void WriteReceiptEnd() {
    if (!lines_.tax1.empty()) writer_.Line(lines_.tax1);
    if (!lines_.tax2.empty()) writer_.Line(lines_.tax2);
    writer_.Line(lines_.main);
    writer_.Line(lines_.second);
  }

  LineReader& reader_;
  ReportWriter& writer_;
  const std::filesystem::path& journal_;
  const std::filesystem::path& report_;
  Progress& progress_;
  const int& abortFlag_;
  struct Span {
    std::size_t offset;
    std::size_t size;
  };
  // The block's records one after another, with the spare bytes that let them be read in
  // whole words behind the longest block.
  std::vector<char> blockText_ = std::vector<char>(kJournalBlockLines * kJournalLineLimit + kRecordSlack);
  std::vector<Span> block_ = std::vector<Span>(kJournalBlockLines);
  std::string line_;
  ReceiptPieces pieces_;  // the terminal's for the whole file, the rest for each receipt
  CarriedState state_;
  ConvertedLines lines_;
};

}  // namespace

Outcome ConvertJournal(const std::filesystem::path& journal, const std::filesystem::path& report,
                       Progress& progress, const int& abortFlag) {
  LineReader reader;
  if (!reader.Open(journal)) return {kNotDone, FileMessage(kCannotOpenText, journal)};
  ReportWriter writer;
  if (!writer.Create(report)) return {kNotDone, FileMessage(kCannotCreateText, report)};
  const Outcome outcome = JournalConverter(reader, writer, journal, report, progress, abortFlag).Run();
  // A report ended by "Bad" or by the operator is the report of that journal and replaces
  // the earlier one; a write or a read that failed leaves the earlier report as it was.
  if (writer.failed()) return {kNotDone, FileMessage(kCannotCreateText, report)};
  if (reader.failed()) return {kNotDone, FileMessage(kCannotOpenText, journal)};
  if (!writer.Commit()) return {kNotDone, FileMessage(kCannotCreateText, report)};
  return outcome;
}

Outcome ConvertJournalText(std::string_view journal, const std::filesystem::path& journalName,
                           std::string& report, Progress& progress) {
  LineReader reader;
  reader.OpenBytes(journal);
  ReportWriter writer;
  writer.CreateText(report);
  const std::filesystem::path noFile;  // a text in memory has no write to fail
  const int never = 0;
  const Outcome outcome = JournalConverter(reader, writer, journalName, noFile, progress, never).Run();
  writer.Commit();
  return outcome;
}

}  // namespace lmk
