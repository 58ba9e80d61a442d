#include "server_options.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace lmk::sim {
namespace {

std::string Refusal(const std::vector<std::string>& args) {
  try {
    ParseServerOptions(args);
  } catch (const std::invalid_argument& e) {
    return e.what();
  }
  return "";
}

// An option the help shows but no parser takes would stop the program with a logic error:
// every one, with a value that may be refused, gets no further than a refusal.
TEST(ServerOptions, EveryOptionTheHelpListsIsTaken) {
  std::istringstream help(ServerHelp());
  int listed = 0;
  for (std::string line; std::getline(help, line);) {
    if (line.rfind("  --", 0) != 0) continue;
    const std::string name = line.substr(2, line.find(' ', 2) - 2);
    ++listed;
    if (name == "--help" || name == "--version") continue;
    EXPECT_NO_THROW(Refusal({"--folder", "dir", name, "1"})) << name;
    EXPECT_EQ(Refusal({name}), name + " needs a value") << name;
  }
  EXPECT_GE(listed, 27);
}

TEST(ServerOptions, RefusalsNameTheReason) {
  const struct {
    std::vector<std::string> args;
    std::string reason;
  } kCases[] = {
      {{"--bogus"}, "unknown option --bogus"},
      {{"--folder", "dir", "--bogus", "1"}, "unknown option --bogus"},
      {{"-x"}, "unknown option -x"},
      {{"--port", "17", "--folder", "dir"}, "--port needs a number from 1 to 16"},
      {{"--port", "2"}, "--folder is required"},
      {{"--goods-fault", "24:3:loud", "--folder", "dir"}, "--goods-fault: unknown kind loud"},
  };
  for (const auto& c : kCases) EXPECT_EQ(Refusal(c.args), c.reason) << c.args[0];
}

}  // namespace
}  // namespace lmk::sim
