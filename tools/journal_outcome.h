#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "outcome.h"

namespace lmk::tools {

// An outcome's own message (Windows-1251) as a terminal shows it, in UTF-8: a file the
// reports could not open or create gets the system's reason, a journal's name without its
// extension the journal's own refusal.
std::string JournalMessageText(const std::string& message);

// Prints the outcome's own message, then the code's with the code; on success the file
// written on stdout and nothing else. Returns the exit status.
int FinishJournalWork(std::string_view program, const Outcome& outcome, const std::filesystem::path& written);

}  // namespace lmk::tools
