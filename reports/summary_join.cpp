#include "summary_join.h"

#include <algorithm>
#include <utility>

#include "exact_amounts.h"
#include "line_reader.h"
#include "record_conversion.h"
#include "report_line.h"
#include "report_texts.h"
#include "report_writer.h"
#include "shift_closing_line.h"
#include "shift_report_sources.h"
#include "texts.h"

namespace lmk {

namespace {

// A report line as the summary reads it, its LF counted.
constexpr std::size_t kReportLineLimit = 100;
constexpr std::size_t kHeaderLines = 3;
constexpr std::size_t kNumberField = 10;  // the first ";" lies within these characters
constexpr std::size_t kShiftTextLimit = 6;
constexpr std::uint64_t kProgressLines = 4096;

class SummaryJoiner {
 public:
  SummaryJoiner(const SummaryJob& job, const ShiftReportSource& reports, ReportWriter& writer,
                Progress& progress, const int& abortFlag)
      : job_(job), reports_(reports), writer_(writer), progress_(progress), abortFlag_(abortFlag) {}

  Outcome Run() {
    total_ = TotalBytes();
    progress_.Doing(texts::kTerminalLabel + job_.terminal);
    progress_.Reached(kStartLabel, 0, total_);
    Outcome outcome;
    for (int shift = job_.range.first; shift <= job_.range.last && outcome.code == kOk; ++shift) {
      if (abortFlag_ != 0) {
        writer_.Line(kAbortedLine);
        outcome = {kAborted, {}};
        break;
      }
      progress_.Reached(kShiftLabel + std::to_string(shift), done_, total_);
      progress_.KeepAlive();
      outcome = JoinShift(shift);
    }
    return outcome;
  }

 private:
  std::uint64_t TotalBytes() const {
    std::uint64_t total = 0;
    for (int shift = job_.range.first; shift <= job_.range.last; ++shift) total += reports_.Size(shift);
    return total;
  }

  // Lines 1-3 must be "#", the terminal number and the shift number: anything else is
  // the report of a conversion that failed in the journal's header.
  ResultCode TakeHeaderLine(std::size_t index, std::string_view line) {
    const auto text = RecordText(line);
    if (index == 3) {
      shiftText_ = line.substr(0, line.find_first_of("\r\n"));
      if (shiftText_.size() > kShiftTextLimit) return kInternalError;
    }
    const bool good = index == 1 ? text == "#" : !text.empty() && AllDigits(text);
    if (!good) return kNotDone;
    if (headerWritten_ < kHeaderLines) {
      writer_.Text(line);
      ++headerWritten_;
    }
    return kOk;
  }

  ResultCode TakeConvertedLine(std::string_view line) {
    // The ";" that ends the number lies within its first characters.
    const std::size_t searched = std::min(line.size(), kNumberField);
    std::size_t end = 0;
    while (end < searched && line[end] != ';') ++end;
    if (end == searched) return kNotDone;
    runningText_.Of(running_++);
    writer_.Padded(runningText_.padded(), runningText_.size());
    writer_.Text(line.substr(end));
    return kOk;
  }

  ResultCode CloseShift(int shift, std::size_t lines) {
    if (shift == job_.range.last && job_.state != '0') return kOk;
    if (lines > kHeaderLines) {
      const auto closing = ShiftClosingLine(RecordText(lastLine_), running_, shiftText_, job_.terminal);
      if (!closing) return kNotDone;
      writer_.Line(*closing);
    }
    ++running_;  // a shift without lines leaves a gap
    return kOk;
  }

  Outcome JoinShift(int shift) {
    LineReader& reader = reader_;
    if (!reports_.Open(shift, reader)) {
      return {kNotDone, FileMessage(kCannotOpenText, ShiftFileName(job_.folder, job_.terminal, shift))};
    }
    std::size_t lines = 0;
    for (;;) {
      std::string_view line;
      const auto status = reader.Next(line, kReportLineLimit);
      if (status == LineReader::Status::kEnd && !reader.failed()) break;
      if (status != LineReader::Status::kLine) return {kNotDone, {}};
      ++lines;
      const ResultCode result = lines <= kHeaderLines ? TakeHeaderLine(lines, line) : TakeConvertedLine(line);
      if (result != kOk) return {result, {}};
      if (lines > kHeaderLines) {
        lastLine_ = line;
        // Copied only where the next read may take the bytes of this one away.
        if (!reader.NextLeavesLine(kReportLineLimit)) lastLine_ = lastLineCopy_.assign(line);
      }
      if (lines % kProgressLines == 0) Advanced(done_ + reader.consumed());
    }
    done_ += reader.consumed();
    if (lines < kHeaderLines) return {kNotDone, {}};
    if (const ResultCode result = CloseShift(shift, lines); result != kOk) return {result, {}};
    Advanced(done_);
    return {};
  }

  // The count alone: the shift shown stays.
  void Advanced(std::uint64_t done) {
    progress_.Reached({}, done, total_);
    progress_.KeepAlive();
  }

  const SummaryJob& job_;
  const ShiftReportSource& reports_;
  ReportWriter& writer_;
  Progress& progress_;
  const int& abortFlag_;
  LineReader reader_;  // one buffer for every shift
  std::string_view lastLine_;
  std::string lastLineCopy_;
  CounterText runningText_;
  std::string shiftText_;
  std::size_t headerWritten_ = 0;
  std::uint64_t running_ = 1;
  std::uint64_t done_ = 0;
  std::uint64_t total_ = 0;
};

}  // namespace

Outcome BuildSummary(const SummaryJob& job, Progress& progress, const int& abortFlag) {
  // The terminal's number becomes part of file names: it must name nothing but a file.
  if (!IsPlainName(job.terminal) || !IsShiftRange(job.range)) return kInternalError;
  const auto summary = SummaryFileName(job.folder, job.terminal);
  ReportWriter writer;
  if (!writer.Create(summary)) return {kNotDone, FileMessage(kSummaryCannotCreateText, summary)};
  const ShiftReportFiles reports(job.folder, job.terminal);
  const Outcome outcome = SummaryJoiner(job, reports, writer, progress, abortFlag).Run();
  if (writer.failed()) return {kNotDone, FileMessage(kSummaryCannotCreateText, summary)};
  // Only a whole summary, or one the operator stopped, replaces the earlier one.
  if (outcome.code != kOk && outcome.code != kAborted) return outcome;
  if (!writer.Commit()) return {kNotDone, FileMessage(kSummaryCannotCreateText, summary)};
  return outcome;
}

Outcome JoinShiftTexts(const SummaryJob& job, std::span<const std::string_view> reports,
                       std::string& summary, Progress& progress) {
  ReportWriter writer;
  writer.CreateText(summary);
  const ShiftReportTexts texts(job.range.first, reports);
  const int never = 0;
  const Outcome outcome = SummaryJoiner(job, texts, writer, progress, never).Run();
  writer.Commit();
  return outcome;
}

}  // namespace lmk
