// "arn.cfg" of any bytes: read back only as a rate the program has, and written back as the
// same two bytes.
#include "baud_rates.h"
#include "fuzz_support.h"
#include "settings_file.h"

using namespace lmk;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto saved = ParseSettings(bytes);
  if (!saved) return 0;
  fuzz::Require(size >= 2);
  fuzz::Require(saved->baudCode >= 0 && saved->baudCode < static_cast<int>(std::size(kBaudRates)));
  fuzz::Require(saved->port == data[0] - '0');
  fuzz::Require(SettingsBytes(*saved) == bytes.substr(0, 2));
  return 0;
}
