// Shift reports of any bytes (the input split at NUL bytes, one report a shift) joined into
// the summary: a summary that succeeds numbers its lines upwards after its three header
// lines. Lines keep the line end their report gave them (a bare LF stays one).
#include <algorithm>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "shift_files.h"
#include "summary_join.h"

using namespace lmk;

namespace {

constexpr int kFirstShift = 42;

constexpr std::size_t kMostShifts = 4;

// The reports of shifts 42, 43, ...: the text cut at its first NUL bytes.
std::vector<std::string_view> ShiftReports(std::string_view text) {
  std::vector<std::string_view> reports;
  std::size_t at = 0;
  for (;;) {
    const std::size_t end = std::min(text.find('\0', at), text.size());
    reports.push_back(text.substr(at, end - at));
    if (end >= text.size() || reports.size() == kMostShifts) return reports;
    at = end + 1;
  }
}

void CheckSummary(const std::string& summary, bool done) {
  std::size_t at = 0;
  int line = 0;
  unsigned long last = 0;
  while (at < summary.size()) {
    std::size_t end = summary.find('\n', at);
    if (end == std::string::npos) end = summary.size();
    const std::string_view text(summary.data() + at, end - at);
    if (++line > 3 && done) {
      const std::size_t semicolon = text.find(';');
      fuzz::Require(semicolon != std::string_view::npos && semicolon > 0 && semicolon <= 10);
      fuzz::Require(fuzz::AllDigits(text.substr(0, semicolon)));
      const unsigned long number = std::stoul(std::string(text.substr(0, semicolon)));
      fuzz::Require(number > last);
      last = number;
    }
    at = end + 1;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  const auto reports = ShiftReports(text);
  const int last = kFirstShift + static_cast<int>(reports.size()) - 1;
  SilentProgress progress;
  const char state = (data[0] & 1) ? '1' : '0';
  std::string summary;
  const Outcome outcome = JoinShiftTexts({"el_gurnal", "0012", {kFirstShift, last}, state}, reports, summary, progress);
  fuzz::Require(outcome.code == kOk || outcome.code == kInternalError || outcome.code == kNotDone ||
                outcome.code == kAborted);
  CheckSummary(summary, outcome.code == kOk);
  return 0;
}
