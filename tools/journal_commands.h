#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lmk::tools {

// The journal's subcommands over the reports library, as lmk-journal and lmk journal run
// them: each takes the words after its name, does the work with a progress bar and Ctrl-C,
// prints, and returns the exit status (the result code, 64 for a line it cannot take).
// `program` names the program in its messages.

// convert JOURNAL [--output REPORT]
int JournalConvert(std::string_view program, const std::vector<std::string>& arguments);
// summary --folder DIR --terminal TTTT --shift SSSS --state D [--range N-M]
int JournalSummary(std::string_view program, const std::vector<std::string>& arguments);

}  // namespace lmk::tools
