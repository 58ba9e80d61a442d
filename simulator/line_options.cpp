#include "line_options.h"

#include <charconv>
#include <stdexcept>

namespace lmk::sim {

bool ParseLineOption(const std::string& option, const std::string& value, int& baud) {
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

}  // namespace lmk::sim
