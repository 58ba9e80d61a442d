#include "program_options.h"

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
Qt's own options (-platform, -style, ...) are accepted as by every Qt program.
)";

}  // namespace

std::optional<int> AnswerProgramQuestion(int argc, const char* const* argv, std::FILE* out) {
  if (argc < 2) return std::nullopt;
  const std::string_view question = argv[1];
  if (question == "--help" || question == "-h") {
    std::fputs(kHelp, out);
    return 0;
  }
  if (question == "--version") {
    std::fprintf(out, "lmk-service %s\n", kVersion);
    return 0;
  }
  return std::nullopt;
}

}  // namespace lmk::ui
