#pragma once

#include <string>
#include <vector>

namespace lmk::tools {

// One subcommand of lmk: its name, its line in the overview, its help, and what runs it
// with the words after its name. Each lives in a file of its own (lmk_<name>.cpp), its
// helpers in a namespace of its own (<name>_command) so that the files compile together.
struct Subcommand {
  const char* name;
  // Its usage lines "lmk NAME WORD... [--option VALUE]...", each ending with "\n"; a line
  // that continues one is indented and begins with an option (the completion reads them so).
  const char* synopsis;
  const char* summary;   // what it does, in a few words
  std::string (*help)();
  int (*run)(const std::vector<std::string>& arguments);
};

extern const Subcommand kFindSubcommand;
extern const Subcommand kIdentifySubcommand;
extern const Subcommand kConfigSubcommand;
extern const Subcommand kJournalSubcommand;
extern const Subcommand kGoodsSubcommand;

// The program's name in its messages, and a subcommand's in its usage errors ("lmk find").
inline constexpr const char* kLmk = "lmk";
std::string UsageName(const Subcommand& subcommand);

}  // namespace lmk::tools
