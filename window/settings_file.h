#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lmk {

inline constexpr const char* kSettingsFileName = "arn.cfg";

// The two bytes of "arn.cfg": '0' + port number, then '0' + index of the rate.
struct SavedSettings {
  int port = 0;      // may lie outside 1..16: the caller decides
  int baudCode = 0;  // position in kBaudRates
};

// nullopt when the file is missing, shorter than two bytes or has a digit past the rates.
std::optional<SavedSettings> ReadSettingsFile(const std::filesystem::path& folder);
// The file's content as ReadSettingsFile judges it; bytes past the second are ignored.
std::optional<SavedSettings> ParseSettings(std::string_view bytes);
// The two bytes WriteSettingsFile writes.
std::string SettingsBytes(const SavedSettings& settings);

// Creates or overwrites the file; a failure is silent, as the program reports none.
void WriteSettingsFile(const std::filesystem::path& folder, const SavedSettings& settings);

}  // namespace lmk
