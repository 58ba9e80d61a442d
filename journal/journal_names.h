#pragma once

#include <filesystem>
#include <string>

#include "journal_info.h"

namespace lmk {

// The folder of the journal files inside a working folder; the program never creates it.
std::filesystem::path JournalFolder(const std::filesystem::path& workingFolder);

// The extensions of a full unload and of a range of records.
inline constexpr const char* kWholeJournalExtension = "lmk";
inline constexpr const char* kRecordRangeExtension = "prt";

// TTTTSSSS + "." + extension in `folder`. The terminal and shift are checked 4-digit texts
// (RequestJournalInfo), so the name stays inside the folder.
std::filesystem::path JournalFilePath(const std::filesystem::path& folder, const JournalInfo& info,
                                      const std::string& extension);

// The receipt file's extension: the last three digits of the number without leading zeros.
std::string ReceiptExtension(int receipt);

// Where an unload writes: a file named outright (the command line's --output), else
// TTTTSSSS.<extension> in `folder`, once the terminal has named itself and its shift.
struct UnloadTarget {
  std::filesystem::path folder;
  std::filesystem::path output;  // empty: the name in the folder
};

std::filesystem::path TargetFile(const UnloadTarget& target, const JournalInfo& info,
                                 const std::string& extension);

}  // namespace lmk
