/*
 * Reads the command line before QApplication exists: --help or -h and --version print on `out`
 * with status 0, --trace records its file, Qt's own options are stepped over with their values,
 * and anything else gets a usage note on `err` with status 64. The scan runs left to right and the
 * first deciding argument ends it, so "-x --help" gives 64 while "--help -x" prints the help.
 */
#include "program_options.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "lmk_version.h"

namespace lmk::ui {
namespace {

constexpr const char* kHelp = R"(Usage: lmk-service [--help | --version]

The service program of the ЛМК data-entry terminal: connects over a serial line
(Com 1 .. Com 16), identifies the terminal, reads and writes its tables, its
settings and the register's settings, loads goods and unloads the journal.

It works in the current folder: the port and the baud rate are kept in arn.cfg
there, and the folders bd_tovar, el_gurnal and err_file are used inside it.
When the folder /lmk_cfg.aab exists and is writable it takes the place of the
current folder. Com N is the entry ports/comN of that folder when there is one
(for example a link to /dev/ttyUSB0), otherwise a built-in device:
  Com 1 .. 4: /dev/ttyS0 .. 3, Com 5 .. 12: /dev/ttyUSB0 .. 7,
  Com 13 .. 16: /dev/ttyACM0 .. 3.

Options:
  --help     show this text and exit
  --version  show the version and exit
  --trace FILE
             write every frame of the exchange to FILE, decoded, with its time
             and the waits' tries; FILE is created anew, readable by its owner
             alone, with the passwords masked
Qt's own options (-platform, -style, ...) are accepted as by every Qt program;
any other argument is refused with status 64.
)";

constexpr int kUsageError = 64;

// Qt's options, as QApplication takes them out of the arguments: with one or two dashes,
// a value after a blank or an '='.
constexpr std::string_view kQtOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin",   "qwindowgeometry",
    "qwindowicon", "qwindowtitle",    "session",       "style",    "stylesheet",
    "display",  "geometry",           "name",          "title",    "visual",
    "qmljsdebugger"};
// Qt switches that take no value; written with '=' they are refused as unknown options.
constexpr std::string_view kQtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

bool Contains(std::span<const std::string_view> names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// "-style=fusion" -> "style"; "--platform" -> "platform"; nullopt for a word.
std::optional<std::string_view> OptionName(std::string_view argument) {
  // Single characters and words without a leading dash are not options, so "-" alone is refused as
  // an unexpected argument.
  if (argument.size() < 2 || argument[0] != '-') return std::nullopt;
  // Only one or two dashes come off: "---x" leaves "-x", which matches no known name.
  argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
  return argument.substr(0, argument.find('='));
}

// Prints the reason and a short usage line on `err`; the 64 returned becomes the exit status.
int UsageError(std::FILE* err, const std::string& reason) {
  std::fprintf(err,
               "lmk-service: %s\nUsage: lmk-service [--help | --version] [Qt options]\n"
               "Try 'lmk-service --help'.\n",
               reason.c_str());
  return kUsageError;
}

}  // namespace

std::optional<int> AnswerProgramQuestion(int argc, const char* const* argv, std::FILE* out,
                                         std::FILE* err, std::filesystem::path* trace) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help" || argument == "-h") {
      std::fputs(kHelp, out);
      return 0;
    }
    if (argument == "--version") {
      std::fprintf(out, "lmk-service %s\n", kVersion);
      return 0;
    }
    const auto name = OptionName(argument);
    if (!name) return UsageError(err, "unexpected argument " + std::string(argument));
    const bool withValue = argument.find('=') != std::string_view::npos;
    // Both tests are needed: the name alone would accept "-trace" and the prefix alone
    // "--tracefile"; both of those fall through and are refused as unknown.
    if (argument.starts_with("--trace") && *name == "trace") {
      const std::string_view file =
          withValue ? argument.substr(argument.find('=') + 1) : (i + 1 < argc ? argv[++i] : "");
      if (file.empty()) return UsageError(err, "--trace needs a file");
      if (trace != nullptr) *trace = std::filesystem::path(file);
      continue;
    }
    if (Contains(kQtFlags, *name) && !withValue) continue;
    if (!Contains(kQtOptionsWithValue, *name)) {
      return UsageError(err, "unknown option " + std::string(argument));
    }
    // "-style=fusion" carries its own value; "-style fusion" skips the next argument, and "-style"
    // given last is an error.
    if (withValue) continue;
    if (i + 1 == argc) return UsageError(err, std::string(argument) + " needs a value");
    ++i;
  }
  // Nothing answered: the program goes on and Qt reads its own options from the same argv.
  return std::nullopt;
}

}  // namespace lmk::ui
