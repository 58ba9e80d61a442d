/*
 * Parses the line-rate options. ParseLineOption accepts any rate from 0 to 4,000,000 for pacing.
 * ParseLineRateOption accepts only 0 or a rate from the termios rate table.
 */
#include "line_options.h"

#include <charconv>
#include <stdexcept>

#include "line_rate.h"

namespace lmk::sim {

bool ParseLineOption(const std::string& option, const std::string& value, int& baud) {
  // Both names write the same value, so the later one on the command line wins.
  if (option != "--baud" && option != "--pace-baud") return false;
  constexpr int kHighest = 4'000'000;
  int rate = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), rate);
  if (error != std::errc{} || end != value.data() + value.size() || rate < 0 || rate > kHighest) {
    throw std::invalid_argument(option + " needs a number from 0 to " + std::to_string(kHighest));
  }
  baud = rate;
  return true;
}

bool ParseLineRateOption(const std::string& option, const std::string& value, int& lineBaud) {
  if (option != "--line-baud") return false;
  int rate = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), rate);
  // Zero passes without the table lookup, meaning any rate.
  if (error != std::errc{} || end != value.data() + value.size() || (rate != 0 && !KnownLineRate(rate))) {
    throw std::invalid_argument(option + " needs 0 or one of the rates " + KnownLineRates());
  }
  lineBaud = rate;
  return true;
}

}  // namespace lmk::sim
