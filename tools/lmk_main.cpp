// lmk: the terminal from a shell, one subcommand at a time.
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "exit_status.h"
#include "lmk_help.h"
#include "lmk_subcommand.h"
#include "lmk_version.h"
#include "standard_streams.h"
#include "stop_signals.h"
#include "tool_arguments.h"

namespace lmk::tools {
namespace {

constexpr std::array<const Subcommand*, 5> kSubcommands{&kFindSubcommand, &kIdentifySubcommand, &kGoodsSubcommand,
                                                        &kJournalSubcommand, &kConfigSubcommand};

// Compares a whole word exactly, case included; nullptr for anything else, an option such as
// "--json" too.
const Subcommand* FindSubcommand(const std::string& name) {
  const auto found = std::find_if(kSubcommands.begin(), kSubcommands.end(),
                                  [&](const Subcommand* s) { return name == s->name; });
  return found == kSubcommands.end() ? nullptr : *found;
}

std::string Overview() {
  std::string help = "Использование:\n";
  for (const Subcommand* s : kSubcommands) help += Indented(s->synopsis);
  help += "  lmk КОМАНДА --help\n  lmk --help\n  lmk --version\n\nКоманды:\n";
  for (const Subcommand* s : kSubcommands) {
    std::string name = s->name;
    // Pads the name with spaces to ten characters so the summaries form a column, e.g. "find" and
    // six spaces; resize would also cut a longer name to ten.
    name.resize(10, ' ');
    help += "  " + name + s->summary + "\n";
  }
  return help + "\n" + LineOptionsHelp() + "\n" + PasswordHelp() + "\n" + OutputOptionsHelp() + "\n" +
         ArgumentsHelp() + "\n" + ExitStatusHelp();
}

// The first word of the line that names a subcommand, before any "--".
const Subcommand* Named(const std::vector<std::string>& arguments) {
  // Stops at "--", so a word after it is never taken for a subcommand: "lmk --help journal" shows
  // journal's help, "lmk --help -- journal" the overview.
  for (const auto& argument : arguments) {
    if (argument == "--") break;
    if (const Subcommand* s = FindSubcommand(argument)) return s;
  }
  return nullptr;
}

bool AsksForVersion(const std::vector<std::string>& arguments) {
  // Only the words before "--" count, so "--version" after it is left to the subcommand.
  const auto end = std::find(arguments.begin(), arguments.end(), "--");
  return std::find(arguments.begin(), end, "--version") != end;
}

int Run(const std::vector<std::string>& arguments) {
  // Help is checked before --version and before running, so "lmk find --help --version" prints
  // find's help and runs nothing.
  if (AsksForHelp(arguments)) {
    const Subcommand* s = Named(arguments);
    PrintOut(s != nullptr ? s->help() : Overview());
    return kExitDone;
  }
  if (AsksForVersion(arguments)) {
    PrintOut(std::string("lmk ") + kVersion + "\n");
    return kExitDone;
  }
  // An empty line is a usage error, not the overview.
  if (arguments.empty()) return UsageError(kLmk, "не указана команда");
  // Running, unlike help, takes only the first word as the subcommand: "lmk --json find" is an
  // unknown command "--json".
  const Subcommand* s = FindSubcommand(arguments[0]);
  if (s == nullptr) return UsageError(kLmk, "неизвестная команда " + arguments[0]);
  // The subcommand sees only the words after its name: "lmk find --port 1" runs find with "--port"
  // and "1".
  return s->run(std::vector<std::string>(arguments.begin() + 1, arguments.end()));
}

}  // namespace

std::string UsageName(const Subcommand& subcommand) { return std::string(kLmk) + " " + subcommand.name; }

}  // namespace lmk::tools

int main(int argc, char** argv) {
  lmk::tools::KeepStandardDescriptors();
  lmk::tools::CatchStopSignals();
  // argv[0] is dropped; every later word is copied into a string before anything reads it.
  const int status = lmk::tools::Run(std::vector<std::string>(argv + 1, argv + argc));
  return lmk::tools::FinishStdout(lmk::tools::kLmk, status, lmk::tools::kExitFileError);
}
