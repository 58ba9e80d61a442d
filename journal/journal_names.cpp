#include "journal_names.h"

namespace lmk {

std::filesystem::path JournalFolder(const ServiceState& state) {
  return state.WorkingFolder / "el_gurnal";
}

std::filesystem::path JournalFilePath(const ServiceState& state, const JournalInfo& info,
                                      const std::string& extension) {
  return JournalFolder(state) / (info.terminal + info.shift + "." + extension);
}

std::string ReceiptExtension(int receipt) {
  const std::string digits = std::to_string(receipt);
  return digits.size() <= 3 ? digits : digits.substr(digits.size() - 3);
}

}  // namespace lmk
