/*
 * Shared setup for link tests. TerminalFrame builds frames as the terminal sends them.
 * ScriptedLinkTest wires a virtual clock, pump, scripted line, port and link, and opens Com 1 at
 * 9600 before each test.
 */
#pragma once

#include <gtest/gtest.h>

#include "check_byte.h"
#include "frame.h"
#include "link.h"
#include "port.h"
#include "scripted_line.h"

namespace lmk::test {

using Bytes = std::vector<std::uint8_t>;

// A frame as the terminal sends it: STX, length, command, data, ETX, check byte.
inline Bytes TerminalFrame(std::string_view command, const Bytes& data) {
  Bytes frame;
  frame.push_back(kStx);
  // Six counts STX, length, two command characters, ETX and the check byte, so a command of any
  // other length would make the length byte wrong.
  frame.push_back(static_cast<std::uint8_t>(data.size() + 6));
  for (const char c : command) frame.push_back(static_cast<std::uint8_t>(c));
  for (const auto b : data) frame.push_back(b);
  frame.push_back(kEtx);
  return WithCheckByte(frame);
}

inline Bytes StatusFrame(std::uint8_t status) { return TerminalFrame("00", {'0', status}); }

class ScriptedLinkTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(port.OpenPort(1, 9600), 0); }

  VirtualClock clock;
  VirtualPump pump{clock};
  ScriptedLine line{clock};
  Port port{line, pump};
  int abortFlag = 0;
  Link link{port, pump, abortFlag};
};

}  // namespace lmk::test
