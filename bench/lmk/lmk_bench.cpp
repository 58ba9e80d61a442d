// lmk against simulators over pseudo-terminals: how long the search takes, and how serving
// several terminals at once compares with serving one, measured in the same run.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "simulator_process.h"
#include "temp_dir.h"
#include "tool_run.h"

namespace lmk {
namespace {

using Clock = std::chrono::steady_clock;
using test::RunTool;
using test::SimulatorProcess;
using test::TempDir;

// Wall time of one tool run and its exit status, which stays -1 until a run fills it in.
struct Timed {
  double ms = 0;
  int status = -1;
};

// Times the LMK_TOOL process in the test folder from launch to exit, start-up included. Its error
// output is shown unless the status is 0 or 6.
Timed Time(const std::vector<std::string>& arguments, const std::filesystem::path& folder) {
  const auto start = Clock::now();
  const test::ToolRun run = RunTool(LMK_TOOL, arguments, folder);
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  if (run.status != 0 && run.status != 6) std::fprintf(stderr, "%s", run.err.c_str());
  return {ms, run.status};
}

void Write(const std::filesystem::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// Zero-pads to `width`; the value must fit in `width` digits.
std::string Digits(long value, std::size_t width) {
  const std::string text = std::to_string(value);
  return std::string(width - text.size(), '0') + text;
}

// 80-byte records: "7", 13 and 8 digits of the number, the plain ASCII name padded to 40 bytes, 10
// digits of seven times the number, "030120" and CRLF.
std::string TovFile(int records) {
  std::string file;
  for (int i = 1; i <= records; ++i) {
    std::string name = "Milk " + std::to_string(i);
    name.resize(40, ' ');
    file += "7" + Digits(i, 13) + Digits(i, 8) + name + Digits(i * 7L, 10) + "030120\r\n";
  }
  return file;
}

// The port list for the tool: "1" for one port, "1-16" for sixteen.
std::string Ports(int count) {
  std::string list = "1";
  if (count > 1) list += "-" + std::to_string(count);
  return list;
}

// One terminal at 57600 on Com 3 of four; the floor: identifying it where it is.
void FindOneOfFour() {
  // The ports folder holds a dangling link for Com 1 and Com 4, an empty file for Com 2, and the
  // simulator on Com 3.
  TempDir folder;
  std::filesystem::create_directories(folder.path() / "ports");
  std::filesystem::create_symlink("nowhere", folder.path() / "ports" / "com1");
  Write(folder.path() / "ports" / "com2", "");
  SimulatorProcess terminal(folder.path(), 3, {"--line-baud", "57600"});
  std::filesystem::create_symlink("nowhere", folder.path() / "ports" / "com4");
  // The floor identifies the terminal at its known port and rate, so the ratio shows what
  // searching four ports adds.
  const Timed floor = Time({"identify", "--port", "3", "--baud", "57600", "--password", "1234"}, folder.path());
  const Timed find = Time({"find", "--ports", "1-4", "--password", "1234"}, folder.path());
  std::printf("find, one terminal at 57600 on one of 4 ports: %.0f ms (status %d; goal 5000 ms), "
              "%.1f x one identification (%.0f ms)\n",
              find.ms, find.status, find.ms / floor.ms, floor.ms);
}

// Every port silent at every rate of the list: the whole search. The floor: one such port.
void FindOnSilentPorts(int ports) {
  TempDir folder;
  std::vector<std::unique_ptr<SimulatorProcess>> silent;
  for (int port = 1; port <= ports; ++port) {
    silent.push_back(std::make_unique<SimulatorProcess>(folder.path(), port, std::vector<std::string>{"--line-baud", "300"}));
  }
  // The floor is the same search limited to port 1, so the ratio reads in units of one port's
  // search.
  const Timed one = Time({"find", "--ports", "1", "--password", "1234"}, folder.path());
  const Timed all = Time({"find", "--ports", Ports(ports), "--password", "1234"}, folder.path());
  std::printf("find, %d ports silent at every rate: %.0f ms (status %d; goal 30000 ms), %.2f x one such port (%.0f ms)\n",
              ports, all.ms, all.status, all.ms / one.ms, one.ms);
}

// The same command on one terminal, then on `count` others at once, each as new; the ratio's
// goal is 1.3.
void Several(const char* what, int count, const std::vector<std::string>& simulator,
             const std::function<std::vector<std::string>(const std::string& ports)>& command,
             const std::function<void(const std::filesystem::path&)>& setUp) {
  // Starts count + 1 simulators. Port 1 serves the single run and ports 2 to count + 1 the
  // parallel one, so no terminal sees the command twice. With count 4 the lists are "1" and "2-5".
  TempDir folder;
  setUp(folder.path());
  std::vector<std::unique_ptr<SimulatorProcess>> terminals;
  for (int port = 1; port <= count + 1; ++port) {
    terminals.push_back(std::make_unique<SimulatorProcess>(folder.path(), port, simulator));
  }
  const Timed one = Time(command("1"), folder.path());
  const Timed all = Time(command("2-" + std::to_string(count + 1)), folder.path());
  std::printf("%s: one terminal %.0f ms (status %d), %d at once %.0f ms (status %d): %.2f x one (goal 1.3)\n", what,
              one.ms, one.status, count, all.ms, all.status, all.ms / one.ms);
}

}  // namespace
}  // namespace lmk

int main(int argc, char** argv) {
  using namespace lmk;
  // The goods record count defaults to 2000; std::stoi throws on text that is not a number.
  const int records = argc > 1 ? std::stoi(argv[1]) : 2000;
  FindOneOfFour();
  FindOnSilentPorts(16);
  // Every simulator of both comparisons is paced at 115200, the rate the commands also ask for.
  const std::vector<std::string> paced{"--baud", "115200"};
  Several("config restore of group 6", 4, paced,
          [](const std::string& ports) {
            return std::vector<std::string>{"config", "restore", "rate.cfg", "--port", ports, "--baud", "115200",
                                            "--password", "1234", "--yes"};
          },
          [](const std::filesystem::path& folder) {
            Write(folder / "rate.cfg", "Модель ФР = 250\r\n[6.Ставки налогов]\r\n1.Ставка налога 1 = \"18.50\"\r\n"
                                       "2.Ставка налога 2 = \"10.00\"\r\n");
          });
  Several(("goods load of " + std::to_string(records) + " records at 115200").c_str(), 4, paced,
          [](const std::string& ports) {
            return std::vector<std::string>{"goods", "load", "goods.tov", "--port", ports, "--baud", "115200",
                                            "--password", "1234", "--yes"};
          },
          [records](const std::filesystem::path& folder) { Write(folder / "goods.tov", TovFile(records)); });
  // Always 0: the figures are printed beside their goals, not checked.
  return 0;
}
