// "arn.cfg" of any bytes: read back only as a rate the program has.
#include "baud_rates.h"
#include "fuzz_support.h"
#include "settings_file.h"

using namespace lmk;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto folder = fuzz::ScratchFolder() / "settings";
  std::filesystem::create_directories(folder);
  fuzz::WriteFileBytes(folder / kSettingsFileName, std::span(data, size));
  const auto saved = ReadSettingsFile(folder);
  if (!saved) return 0;
  fuzz::Require(size >= 2);
  fuzz::Require(saved->baudCode >= 0 && saved->baudCode < static_cast<int>(std::size(kBaudRates)));
  fuzz::Require(saved->port == data[0] - '0');
  return 0;
}
