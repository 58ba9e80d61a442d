// A journal file of any bytes converted into its report: the report holds its three header
// lines, then only lines of 12 fields, and at most one closing "Bad" or abort line.
#include <algorithm>

#include "cp1251.h"
#include "fuzz_support.h"
#include "journal_conversion.h"
#include "result_codes.h"

using namespace lmk;

namespace {

bool IsClosingLine(std::string_view line) {
  return line == "Bad" || line == cp1251("Прервано оператором").str();
}

void CheckReport(const std::string& report) {
  std::size_t at = 0;
  int number = 0;
  bool closed = false;
  while (at < report.size()) {
    const std::size_t end = report.find("\r\n", at);
    fuzz::Require(end != std::string::npos);  // every line ends with CR LF
    const std::string_view line(report.data() + at, end - at);
    fuzz::Require(!closed);
    if (++number > 3) {
      if (IsClosingLine(line)) {
        closed = true;
      } else {
        fuzz::Require(std::count(line.begin(), line.end(), ';') == 12 && line.back() == ';');
      }
    }
    at = end + 2;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view journal(reinterpret_cast<const char*>(data), size);
  std::string written;
  SilentProgress progress;
  const Outcome outcome = ConvertJournalText(journal, "00120045.lmk", written, progress);
  fuzz::Require(outcome.code == kOk || outcome.code == kNotDone || outcome.code == kAborted);
  CheckReport(written);
  if (outcome.code == kOk) fuzz::Require(written.size() >= 3 && written.find("Bad\r\n") == std::string::npos);
  return 0;
}
