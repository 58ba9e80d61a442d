// A settings copy of any bytes, as a hand-edited file may hold: a file that parses writes
// back to the same entries (and that text to itself), and a refused file names a line it
// has.
#include <algorithm>

#include "config_text.h"
#include "fuzz_support.h"

using namespace lmk;

namespace {

// Lines as the reader counts them: a last line need not end with a line feed.
std::size_t LineCount(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  const auto feeds = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
  return feeds + (!text.empty() && text.back() != '\n' ? 1 : 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const ConfigParse parsed = ParseConfigText(text);
  if (!parsed.copy) {
    const std::size_t lines = LineCount(text);
    fuzz::Require(!parsed.error.empty());
    fuzz::Require(parsed.line == 0 ? lines == 0
                                   : parsed.line >= 1 && static_cast<std::size_t>(parsed.line) <= lines);
    return 0;
  }
  const std::string written = ConfigFileText(*parsed.copy);
  const ConfigParse again = ParseConfigText(written);
  fuzz::Require(again.copy.has_value());
  fuzz::Require(*again.copy == *parsed.copy);
  fuzz::Require(ConfigFileText(*again.copy) == written);
  return 0;
}
