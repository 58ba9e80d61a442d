#pragma once

#include <filesystem>

#include "outcome.h"

namespace lmk {

// A journal file's name must end in a three-character extension that looks like "lmk";
// the report takes the same name with "rep". On refusal the outcome carries the message.
Outcome CheckJournalName(const std::filesystem::path& journal, std::filesystem::path& report);

}  // namespace lmk
