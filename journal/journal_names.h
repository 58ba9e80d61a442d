#pragma once

#include <filesystem>
#include <string>

#include "journal_info.h"
#include "service_state.h"

namespace lmk {

// The folder of the journal files, inside the working folder; the program never creates it.
std::filesystem::path JournalFolder(const ServiceState& state);

// TTTTSSSS + "." + extension, in the journal folder. The terminal and shift are checked
// 4-digit texts (RequestJournalInfo), so the name stays inside the folder.
std::filesystem::path JournalFilePath(const ServiceState& state, const JournalInfo& info,
                                      const std::string& extension);

// The receipt file's extension: the last three digits of the number without leading zeros.
std::string ReceiptExtension(int receipt);

}  // namespace lmk
