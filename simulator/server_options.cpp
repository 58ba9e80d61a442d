/*
 * Turns the command line into ServerOptions and builds the --help text from one table. Each option
 * must be named in kOptions, which both admits it to parsing and lays out its help. Its value then
 * goes to this file's own parser, or to the journal, goods, line and line-rate parsers in turn. A
 * bad or missing value, an unknown option or a missing --folder throws std::invalid_argument,
 * which main reports as a usage error.
 */
#include "server_options.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <stdexcept>
#include <string_view>

#include "cp1251.h"

namespace lmk::sim {
namespace {

// from_chars must use up the whole text, and the bounds are inclusive. With 1..16, "16" passes,
// while "17", "1x", "" and a value too large for int all throw.
int Number(const std::string& option, const std::string& text, int low, int high) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || value < low || value > high) {
    throw std::invalid_argument(option + " needs a number from " + std::to_string(low) + " to " +
                                std::to_string(high));
  }
  return value;
}

// Right-aligned in 8 digits, as the program sends it.
std::string Password(const std::string& text) {
  // Only ASCII digits are allowed, at most 8, padded with leading zeros: "1234" becomes
  // "00001234".
  const bool digits =
      std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!digits || text.size() > 8) throw std::invalid_argument("--password needs up to 8 digits");
  return std::string(8 - text.size(), '0') + text;
}

std::string Name(const std::string& utf8) {
  const auto name = Utf8ToCp1251(utf8);
  if (!name) throw std::invalid_argument("--name has characters outside Windows-1251");
  // The limit counts bytes after conversion, one per character in Windows-1251, so 16 Cyrillic
  // letters pass even though their UTF-8 takes 32 bytes.
  if (name->size() > 16) throw std::invalid_argument("--name is longer than 16 characters");
  return *name;
}

// Every option the program takes, as --help shows it: a heading starts a group, and a
// description's further lines follow a newline.
struct OptionHelp {
  // nullptr continues the group above.
  const char* heading;
  const char* option;  // the name, then its value's placeholder
  const char* text;
};

// Listed() gates parsing on this table, so an option missing here is refused as unknown even if a
// parser takes it. The order here is the order of --help.
constexpr OptionHelp kOptions[] = {
    {"Options:", "--folder DIR", "the working folder whose ports/ gets the link\n(required)"},
    {nullptr, "--port N", "the port number 1..16 (default 1)"},
    {nullptr, "--password DIGITS", "the terminal's password, up to 8 digits\n(default 1234)"},
    {nullptr, "--model M", "the register model 0..999 (default 250)"},
    {nullptr, "--name NAME",
     "the register's name, up to 16 characters of\nWindows-1251 (default \"Учебный ФР-250\")"},
    {nullptr, "--mode M", "the register's mode 0..999 (default 1)"},
    {nullptr, "--variant N",
     "other contents in every table it keeps, 1..99\n(default 0: the factory contents)"},
    {nullptr, "--help", "show this text and exit"},
    {nullptr, "--version", "show the version and exit"},
    {"Goods database:", "--goods-preload FILE.tov", "loads the base from FILE.tov at the start"},
    {nullptr, "--goods-dump FILE", "writes the base to FILE as .tov on exit"},
    {nullptr, "--goods-capacity N", "the base has slots 1..N, N up to 999999\n(default 60000)"},
    {nullptr, "--latency MS",
     "waits MS (up to 10000) before every reply\n(default: 3 before the first frame, 15 before\n"
     "an answer frame)"},
    {nullptr, "--goods-fault CMD:N:KIND",
     "spoils the Nth request CMD, e.g. 24:3:short;\nmay be given again. KIND: silence, nak, can,"
     "\nb, f, badcheck, short, ackack, abort, dead (the\nline stays silent from that request on),"
     "\nnoise, straystx, split, late (the whole reply\n1 s late)"},
    {"Electronic journal:", "--journal-file FILE", "serves a journal file the program unloaded"},
    {nullptr, "--journal-seed N",
     "else generates the journal from seed N\n(default 1), the same for the same seed"},
    {nullptr, "--journal-records N", "of N records, up to 999997 (default 300)"},
    {nullptr, "--terminal DDDD", "the terminal's number (default 0012)"},
    {nullptr, "--shift DDDD", "the last closed shift (default 0045)"},
    {nullptr, "--journal-state D", "the journal's state digit (default 0)"},
    {nullptr, "--reply-ms MS", "waits MS (up to 60000) before every reply frame"},
    {"ROM dump:", "--dump-image FILE", "offers FILE as the ROM"},
    {nullptr, "--dump-size BYTES",
     "else a generated ROM of BYTES bytes, up to 16 MB\n(default 0: no dump)"},
    {nullptr, "--dump-seed N", "the generated ROM's seed (default 1)"},
    {nullptr, "--dump-delay-ms MS",
     "the quiet line before the start byte, up to\n3600000 (default 1000)"},
    {"Line:", "--baud RATE",
     "carries bytes both ways as a serial line at\nRATE does: 10 bits a byte, back to back\n(default 0: as fast as they come)"},
    {nullptr, "--pace-baud RATE", "the older name of --baud"},
    {nullptr, "--line-baud RATE",
     "answers only while the program's port is set to\nRATE; at any other rate the bytes arrive as\n"
     "garbage both ways, as on a real line (default\n0: any rate)"},
    {"Trace:", "--trace FILE",
     "writes every frame as the terminal sees it to\nFILE (created anew, mode 0600, passwords\nmasked)"},
};

constexpr const char* kDescription =
    R"(A simulated ЛМК terminal for demos and tests. It opens a pseudo-terminal, links
it as DIR/ports/comN (the program's Com N when run in DIR), prints
"ready DEVICE" on stdout and serves until SIGTERM or SIGINT. It keeps the
terminal's tables, its settings and the settings of the attached register
model, a goods database and an electronic journal, and offers a ROM dump.
)";

constexpr const char* kExitStatus = R"(
Exit status: 0 stopped by SIGTERM or SIGINT; 1 a file could not be read or
written, or the pseudo-terminal could not be opened; 64 usage error.
)";

// The name ends at the first space: "--port N" gives "--port", and "--help", with no space, stays
// whole.
std::string_view OptionName(const OptionHelp& help) {
  const std::string_view option = help.option;
  return option.substr(0, option.find(' '));
}

bool Listed(const std::string& option) {
  return std::any_of(std::begin(kOptions), std::end(kOptions),
                     [&](const OptionHelp& help) { return OptionName(help) == option; });
}

// Returns false for options it does not own, so ParseServerOptions tries the next parser.
bool ParseOwnOption(const std::string& option, const std::string& value, ServerOptions& options) {
  if (option == "--folder") {
    options.folder = value;
  } else if (option == "--port") {
    options.port = Number(option, value, 1, 16);
  } else if (option == "--password") {
    options.identity.password = Password(value);
  } else if (option == "--model") {
    options.identity.model = Number(option, value, 0, 999);
  } else if (option == "--name") {
    options.identity.name = Name(value);
  } else if (option == "--mode") {
    options.identity.mode = Number(option, value, 0, 999);
  } else if (option == "--variant") {
    options.variant = Number(option, value, 0, 99);
  } else if (option == "--trace") {
    options.trace = value;
  } else {
    return false;
  }
  return true;
}

}  // namespace

ServerOptions ParseServerOptions(const std::vector<std::string>& args) {
  ServerOptions options;
  // Arguments come in option-value pairs, so whatever follows an option is its value: "--folder
  // --port" sets the folder to "--port".
  for (std::size_t i = 0; i < args.size(); i += 2) {
    const std::string& option = args[i];
    // These stop parsing at once and need no value, but options before them are still checked.
    // "--port 99 --help" throws, while "--help --port 99" shows the help. -h is taken here
    // although kOptions does not list it.
    if (option == "--help" || option == "-h" || option == "--version") {
      options.request = option == "--version" ? ServerRequest::kVersion : ServerRequest::kHelp;
      return options;
    }
    if (!Listed(option)) throw std::invalid_argument("unknown option " + option);
    if (i + 1 >= args.size()) throw std::invalid_argument(option + " needs a value");
    const std::string& value = args[i + 1];
    // The first parser that claims the option takes it; the rest are not asked.
    if (!ParseOwnOption(option, value, options) &&
        !ParseJournalOption(option, value, options.journal) &&
        !ParseGoodsOption(option, value, options.goods) &&
        !ParseLineOption(option, value, options.baud) &&
        !ParseLineRateOption(option, value, options.lineBaud)) {
      // A listed option that no parser takes means the table and the parsers disagree, so it is a
      // std::logic_error rather than a usage error.
      throw std::logic_error(option + " is listed but taken by no parser");
    }
  }
  // Checked after the loop, so --folder may come anywhere; --help and --version have already
  // returned and need none.
  if (options.folder.empty()) throw std::invalid_argument("--folder is required");
  return options;
}

std::string ServerHelp() {
  // Descriptions start at column 28; an option column of 26 or more characters still gets two
  // spaces before its text.
  constexpr std::size_t kTextColumn = 28;
  std::string help = std::string(kServerUsage) + "\n\n" + kDescription;
  for (const OptionHelp& entry : kOptions) {
    if (entry.heading) help += std::string("\n") + entry.heading + "\n";
    std::string line = std::string("  ") + entry.option;
    line.resize(std::max(kTextColumn, line.size() + 2), ' ');
    for (const char c : std::string_view(entry.text)) {
      line += c;
      // Each further line of a description is indented to the same column.
      if (c == '\n') line.append(kTextColumn, ' ');
    }
    help += line + "\n";
  }
  // The exit-status paragraph closes the text after the last option.
  return help + kExitStatus;
}

}  // namespace lmk::sim
