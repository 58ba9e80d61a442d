/*
 * Maps whole-number line rates to termios speed constants. Used to tell which rate a program set
 * on the line, to validate rates given on the command line, and to list them.
 */
#include "line_rate.h"

#include <termios.h>

#include <array>
#include <utility>

namespace lmk::sim {
namespace {

constexpr std::array<std::pair<int, speed_t>, 13> kRates{{
    {300, B300},
    {600, B600},
    {1200, B1200},
    {2400, B2400},
    {4800, B4800},
    {9600, B9600},
    {19200, B19200},
    {38400, B38400},
    {57600, B57600},
    {115200, B115200},
    {230400, B230400},
    {460800, B460800},
    {921600, B921600},
}};

}  // namespace

int ProgramLineRate(int masterFd) {
  termios line{};
  // Reads the termios of `masterFd` and returns its output speed as a number. It returns 0 when
  // tcgetattr fails or the speed is not in the table.
  if (::tcgetattr(masterFd, &line) != 0) return 0;
  const speed_t speed = ::cfgetospeed(&line);
  for (const auto& [rate, constant] : kRates) {
    if (constant == speed) return rate;
  }
  return 0;
}

bool KnownLineRate(int baud) {
  for (const auto& row : kRates) {
    if (row.first == baud) return true;
  }
  return false;
}

std::string KnownLineRates() {
  std::string list;
  // Gives a space-separated list such as "300 600 ... 921600" for error messages.
  for (const auto& row : kRates) list += (list.empty() ? "" : " ") + std::to_string(row.first);
  return list;
}

}  // namespace lmk::sim
