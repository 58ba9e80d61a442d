#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "journal_options.h"
#include "goods_options.h"
#include "line_options.h"
#include "state.h"

namespace lmk::sim {

// What the command line asks for: serving, or only one of the two answers.
enum class ServerRequest { kServe, kHelp, kVersion };

struct ServerOptions {
  ServerRequest request = ServerRequest::kServe;
  std::filesystem::path folder;
  int port = 1;
  Identity identity;
  JournalOptions journal;
  GoodsOptions goods;
  int variant = 0;  // other contents in every table; 0: factory contents
  int baud = 0;     // the line's rate both ways; 0: unpaced
};

// Reads the command line (arguments after the program name). Throws std::invalid_argument
// with a message for the user. --help or --version in place of an option stops the reading.
ServerOptions ParseServerOptions(const std::vector<std::string>& args);

inline constexpr const char* kServerUsage =
    "usage: lmk-simulator --folder DIR [--port 1..16] [--password DIGITS] [--model 0..999]\n"
    "                     [--name NAME] [--mode 0..999] [--variant 0..99]\n"
    "       lmk-simulator --help | --version";

inline constexpr const char* kServerHelp = R"(A simulated ЛМК terminal for demos and tests. It opens a pseudo-terminal, links
it as DIR/ports/comN (the program's Com N when run in DIR), prints "ready DEVICE"
on stdout and serves until SIGTERM or SIGINT. It keeps the terminal's tables, its
settings and the settings of the attached register model.

Options:
  --folder DIR       the working folder whose ports/ gets the link (required)
  --port N           the port number 1..16 (default 1)
  --password DIGITS  the terminal's password, up to 8 digits (default 1234)
  --model M          the register model 0..999 (default 250)
  --name NAME        the register's name, up to 16 characters of Windows-1251
                     (default "Учебный ФР-250")
  --mode M           the register's mode 0..999 (default 1)
  --variant N        other contents in every table it keeps, 1..99 (default 0:
                     the factory contents)
  --baud RATE        carry bytes both ways as a serial line at RATE does: 10 bits
                     a byte, back to back (default 0: as fast as they come);
                     --pace-baud is the same
  --help             show this text and exit
  --version          show the version and exit
)";

}  // namespace lmk::sim
