/*
 * Reads and writes the two-byte settings file; ParseSettings checks only the rate digit and leaves
 * the port byte for the caller to judge.
 */
#include "settings_file.h"

#include <fstream>

#include "baud_rates.h"

namespace lmk {

std::optional<SavedSettings> ParseSettings(std::string_view bytes) {
  if (bytes.size() < 2) return std::nullopt;
  const auto portByte = static_cast<unsigned char>(bytes[0]);
  const auto baudByte = static_cast<unsigned char>(bytes[1]);
  const int baudCode = baudByte - '0';
  // Example: byte '3' gives code 3, valid only when kBaudRates has more than three rates; a byte
  // below '0' goes negative and fails.
  if (baudCode < 0 || baudCode >= static_cast<int>(kBaudRates.size())) return std::nullopt;
  return SavedSettings{portByte - '0', baudCode};
}

std::string SettingsBytes(const SavedSettings& settings) {
  return {static_cast<char>('0' + settings.port), static_cast<char>('0' + settings.baudCode)};
}

std::optional<SavedSettings> ReadSettingsFile(const std::filesystem::path& folder) {
  std::ifstream file(folder / kSettingsFileName, std::ios::binary);
  char bytes[2] = {};
  if (!file.read(bytes, 2)) return std::nullopt;
  return ParseSettings(std::string_view(bytes, 2));
}

void WriteSettingsFile(const std::filesystem::path& folder, const SavedSettings& settings) {
  std::ofstream file(folder / kSettingsFileName, std::ios::binary | std::ios::trunc);
  const std::string bytes = SettingsBytes(settings);
  // The write result is not checked, so a file that cannot be created leaves nothing behind.
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace lmk
