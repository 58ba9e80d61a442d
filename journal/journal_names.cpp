/*
 * Builds the paths an unload writes to from the working folder, the terminal and shift, and an
 * extension.
 */
#include "journal_names.h"

namespace lmk {

std::filesystem::path JournalFolder(const std::filesystem::path& workingFolder) {
  return workingFolder / "el_gurnal";
}

std::filesystem::path JournalFilePath(const std::filesystem::path& folder, const JournalInfo& info,
                                      const std::string& extension) {
  return folder / (info.terminal + info.shift + "." + extension);
}

std::string ReceiptExtension(int receipt) {
  const std::string digits = std::to_string(receipt);
  // Receipt 12345 gives "345"; receipt 7 gives "7".
  return digits.size() <= 3 ? digits : digits.substr(digits.size() - 3);
}

std::filesystem::path TargetFile(const UnloadTarget& target, const JournalInfo& info,
                                 const std::string& extension) {
  // A path named outright takes the place of the built name.
  if (!target.output.empty()) return target.output;
  return JournalFilePath(target.folder, info, extension);
}

}  // namespace lmk
