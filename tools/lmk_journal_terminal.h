#pragma once

#include <string>
#include <vector>

namespace lmk::tools {

// lmk journal unload, find-receipt and clear: `arguments` start with the action.
int RunJournalOnTerminals(const std::string& usage, const std::vector<std::string>& arguments);

}  // namespace lmk::tools
