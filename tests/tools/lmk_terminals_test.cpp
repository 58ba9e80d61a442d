/*
 * Runs the lmk tool against simulated terminals reached through ports/comN entries in a temporary
 * folder. Each check covers stdout, stderr, exit status and files on disk. SimulatorProcess
 * instances act as terminals, and Place builds the label the tool prints for each, ending in the
 * simulator's slave path. The tests cover identify, find, config compare and restore, goods load,
 * find and unload, journal unload and check, JSON output, runs over several ports, and trace
 * files. SetUp clears LMK_PASSWORD so that only the --password given on each command line supplies
 * the password.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <memory>

#include "journal_fixtures.h"
#include "simulator_process.h"
#include "temp_dir.h"
#include "tool_run.h"
#include "tool_texts.h"

namespace lmk::test {
namespace {

class LmkTerminals : public ::testing::Test {
 protected:
  // Clears the variable so a password inherited from the environment cannot stand in for the one
  // the test passes.
  void SetUp() override { unsetenv("LMK_PASSWORD"); }

  ToolRun Run(const std::vector<std::string>& arguments) { return RunTool(LMK_TOOL, arguments, folder.path()); }
  // The label lmk prints for a port. For port 1 it gives "Com 1 (ports/com1 -> " plus the
  // simulator's slave path and ")".
  std::string Place(int port, const SimulatorProcess& terminal) {
    return "Com " + std::to_string(port) + " (ports/com" + std::to_string(port) + " -> " + terminal.slavePath() + ")";
  }

  TempDir folder;
};

TEST_F(LmkTerminals, IdentifyTellsWhoAnswers) {
  SimulatorProcess terminal(folder.path(), 1);
  const ToolRun run = Run({"identify", "--port", "1", "--password", "1234"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, Place(1, terminal) + ", 9600 бод: " + kIdentity + "\n");
  EXPECT_EQ(run.err, "");
  // The joined --port=1 and --password=1234 forms are accepted. --json prints one object per
  // terminal, holding its place, rate, result and identity fields.
  const ToolRun json = Run({"identify", "--port=1", "--password=1234", "--json"});
  EXPECT_EQ(json.status, 0);
  EXPECT_EQ(json.out, "{\"port\":1,\"device\":\"ports/com1\",\"target\":\"" + terminal.slavePath() +
                          "\",\"baud\":9600,\"status\":0,\"code\":0,\"message\":\"Успешно выполнено\","
                          "\"model\":250,\"known\":true,\"name\":\"Учебный ФР-250\",\"mode\":1}\n");
}

// One line per terminal that answered, the others on stderr, a summary; not 0 while one fails.
TEST_F(LmkTerminals, SeveralPortsAtOnceFailOnlyWhereTheyFail) {
  SimulatorProcess one(folder.path(), 1);
  SimulatorProcess two(folder.path(), 2);
  // com3 is a symlink to a path that does not exist, so that port fails to open while ports 1 and
  // 2 answer.
  std::filesystem::create_symlink("nowhere", folder.path() / "ports" / "com3");
  const ToolRun run = Run({"identify", "--port", "1-3", "--password", "1234"});
  // Status 6 because one of the three ports failed, even though two succeeded. Outputs are
  // searched rather than compared, since each port's line may appear in any order.
  EXPECT_EQ(run.status, 6);
  EXPECT_NE(run.out.find(Place(1, one) + ", 9600 бод: " + kIdentity + "\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find(Place(2, two) + ", 9600 бод: " + kIdentity + "\n"), std::string::npos) << run.out;
  EXPECT_NE(run.err.find("lmk: Ошибка инициализации порта: Com 3 (ports/com3 -> nowhere): нет такого устройства\n"),
            std::string::npos)
      << run.err;
  EXPECT_TRUE(run.err.ends_with("lmk: терминалов: 3; выполнено: 2; не выполнено: 1\n")) << run.err;
}

// The terminal answers at its own rate only; the search finds it there among ports that
// do not open, and finds one that refuses the password too.
TEST_F(LmkTerminals, FindsATerminalAtAnUnknownRate) {
  // The ports folder has to exist before the symlinks are made in it. com1 and com4 lead nowhere,
  // com2 is a plain file, and only com3 holds a terminal, which answers at 57600 baud.
  std::filesystem::create_directories(folder.path() / "ports");
  std::filesystem::create_symlink("nowhere", folder.path() / "ports" / "com1");
  WriteFile(folder.path() / "ports" / "com2", "");
  SimulatorProcess terminal(folder.path(), 3, {"--line-baud", "57600"});
  std::filesystem::create_symlink("nowhere", folder.path() / "ports" / "com4");
  const ToolRun run = Run({"find", "--ports", "1-4", "--password", "1234"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, Place(3, terminal) + ", 57600 бод: " + kIdentity + "\n");
  // With a wrong password, find still exits 0. It reports the rate it found, code 4 and
  // "found":"refused", so a terminal that rejects the password still counts as found.
  const ToolRun refused = Run({"find", "--ports", "3", "--password", "1", "--json"});
  EXPECT_EQ(refused.status, 0) << refused.err;
  EXPECT_NE(refused.out.find("\"baud\":57600,\"status\":0,\"code\":4,"), std::string::npos) << refused.out;
  EXPECT_NE(refused.out.find("\"found\":\"refused\""), std::string::npos) << refused.out;
}

// A copy of group 6 alone, so that each run reads a handful of entries.
TEST_F(LmkTerminals, ConfigRestoredOnTwoAtOnce) {
  SimulatorProcess one(folder.path(), 1);
  SimulatorProcess two(folder.path(), 2, {"--variant", "1"});
  // A config holding the model line, one group header and a single entry, with CRLF line ends.
  WriteFile(folder.path() / "rate.cfg", "Модель ФР = 250\r\n[6.Ставки налогов]\r\n1.Ставка налога 1 = \"18.50\"\r\n");
  const ToolRun before = Run({"config", "compare", "rate.cfg", "--port", "1,2", "--password", "1234"});
  // compare exits 1 when the file and a terminal differ. Port 1 shows the file's value "18.50" for
  // the entry; port 2, the simulator variant 1, also reports a difference in that group.
  EXPECT_EQ(before.status, 1) << before.err;
  EXPECT_NE(before.out.find(Place(1, one) + ": [6.Ставки налогов] 1.Ставка налога 1: file \"18.50\""),
            std::string::npos)
      << before.out;
  EXPECT_NE(before.out.find(Place(2, two) + ": [6.Ставки налогов]"), std::string::npos) << before.out;
  const ToolRun counted = Run({"config", "compare", "rate.cfg", "--port", "1", "--password", "1234", "--json"});
  EXPECT_EQ(counted.status, 1) << counted.err;
  EXPECT_TRUE(counted.out.starts_with("{\"port\":1,")) << counted.out;
  // In JSON, status 1 and a differences count of 1 are given for port 1.
  EXPECT_TRUE(counted.out.ends_with(",\"status\":1,\"code\":0,\"message\":\"Успешно выполнено\",\"file\":\"rate.cfg\","
                                    "\"differences\":1}\n"))
      << counted.out;
  // --yes lets restore write to both terminals without asking. After it, compare finds nothing,
  // exits 0 and prints nothing.
  const ToolRun restore = Run({"config", "restore", "rate.cfg", "--port", "1,2", "--password", "1234", "--yes"});
  EXPECT_EQ(restore.status, 0) << restore.err;
  EXPECT_TRUE(restore.err.ends_with("lmk: терминалов: 2; выполнено: 2; не выполнено: 0\n")) << restore.err;
  const ToolRun after = Run({"config", "compare", "rate.cfg", "--port", "1,2", "--password", "1234"});
  EXPECT_EQ(after.status, 0) << after.err;
  EXPECT_EQ(after.out, "");
}

// Builds one 80-byte goods record ending in CRLF: "7", the code zero-padded to 13 digits, then to
// 8 digits, the name padded with spaces to 40 characters, and a fixed 16-character tail. For code
// 17 this gives "0000000000017", "00000017", "Milk 17" and the tail, which find shows as price
// 0000001250, department 03 and taxes 0120.
std::string TovRecord(int code) {
  const std::string digits = std::to_string(code);
  std::string name = "Milk " + digits;
  name.resize(40, ' ');
  return "7" + std::string(13 - digits.size(), '0') + digits + std::string(8 - digits.size(), '0') + digits + name +
         "0000001250030120\r\n";
}

TEST_F(LmkTerminals, GoodsLoadedIntoTwoAtOnceAndFoundAndUnloaded) {
  SimulatorProcess one(folder.path(), 1);
  SimulatorProcess two(folder.path(), 2);
  std::string tov;
  for (int code = 1; code <= 30; ++code) tov += TovRecord(code);
  WriteFile(folder.path() / "goods.tov", tov);
  // --trace load.trace yields one trace file per terminal, named with a .comN suffix.
  const ToolRun load =
      Run({"goods", "load", "goods.tov", "--port", "1,2", "--password", "1234", "--yes", "--trace", "load.trace"});
  EXPECT_EQ(load.status, 0) << load.err;
  for (const char* trace : {"load.trace.com1", "load.trace.com2"}) {
    const auto text = ReadFile(folder.path() / trace);
    ASSERT_TRUE(text) << trace;
    EXPECT_NE(text->find("-> "), std::string::npos) << trace << ": one file per terminal, its frames in it";
    // The password given on the command line must not appear in any trace.
    EXPECT_EQ(text->find("1234"), std::string::npos) << trace << ": the password masked";
  }
  EXPECT_TRUE(load.err.ends_with("lmk: терминалов: 2; выполнено: 2; не выполнено: 0\n")) << load.err;
  const ToolRun find = Run({"goods", "find", "--code", "17", "--port", "1,2", "--password", "1234"});
  EXPECT_EQ(find.status, 0) << find.err;
  // The line find prints for code 17 on each terminal: the six-digit number, the 8-digit code, the
  // 13-digit barcode, the trimmed name and the tail fields.
  const std::string record = ": 000017: код 00000017, штрих-код 0000000000017, \"Milk 17\", цена 0000001250, отдел 03, "
                             "налоги 0120\n";
  EXPECT_NE(find.out.find(Place(1, one) + record), std::string::npos) << find.out;
  EXPECT_NE(find.out.find(Place(2, two) + record), std::string::npos) << find.out;
  // Unloading port 2 must give back a file byte-identical to the 30 records loaded.
  const ToolRun unload = Run({"goods", "unload", "back.tov", "--port", "2", "--password", "1234", "--yes"});
  EXPECT_EQ(unload.status, 0) << unload.err;
  EXPECT_EQ(ReadFile(folder.path() / "back.tov"), tov);
}

// A goods file from an older system is named in capitals; the loader takes it so.
TEST_F(LmkTerminals, GoodsFileNamedInCapitalsLoads) {
  SimulatorProcess one(folder.path(), 1);
  // An upper-case .TOV extension is accepted, and the JSON count "sent":2 confirms both records
  // went out.
  WriteFile(folder.path() / "PRICE.TOV", TovRecord(1) + TovRecord(2));
  const ToolRun load = Run({"goods", "load", "PRICE.TOV", "--port", "1", "--password", "1234", "--yes", "--json"});
  EXPECT_EQ(load.status, 0) << load.err;
  EXPECT_NE(load.out.find("\"sent\":2,"), std::string::npos) << load.out;
}

// --json: one object per terminal on stdout, what was done in it; --quiet: no news on stderr.
TEST_F(LmkTerminals, GoodsAndJournalTellWhatWasDoneAsJson) {
  SimulatorProcess one(folder.path(), 1);
  SimulatorProcess two(folder.path(), 2);
  std::string tov;
  for (int code = 1; code <= 5; ++code) tov += TovRecord(code);
  WriteFile(folder.path() / "goods.tov", tov);
  const ToolRun load =
      Run({"goods", "load", "goods.tov", "--port", "1,2", "--password", "1234", "--yes", "--json", "--quiet"});
  EXPECT_EQ(load.status, 0) << load.err;
  EXPECT_EQ(load.err, "");
  // Pointers are used because SimulatorProcess objects are only referred to here, not copied into
  // the pairs.
  for (const auto& [port, terminal] : {std::pair{1, &one}, std::pair{2, &two}}) {
    const std::string object = "{\"port\":" + std::to_string(port) + ",\"device\":\"ports/com" + std::to_string(port) +
                               "\",\"target\":\"" + terminal->slavePath() +
                               "\",\"baud\":9600,\"status\":0,\"code\":0,\"message\":\"Успешно выполнено\","
                               "\"file\":\"goods.tov\",\"sent\":5,\"faulty\":0,\"cleared\":false}\n";
    EXPECT_NE(load.out.find(object), std::string::npos) << load.out;
  }
  const ToolRun find = Run({"goods", "find", "--number", "3", "--port", "1", "--password", "1234", "--json"});
  EXPECT_EQ(find.status, 0) << find.err;
  // Looking up by --number 3 returns the number as six digits and the code as eight.
  EXPECT_NE(find.out.find("\"number\":\"000003\",\"code\":\"00000003\""), std::string::npos) << find.out;
  // Unloading journal records 1 to 3 reports 3 records and a file ending in 00120045.prt.
  const ToolRun journal = Run({"journal", "unload", "--range", "1-3", "--port", "2", "--password", "1234", "--json"});
  EXPECT_EQ(journal.status, 0) << journal.err;
  EXPECT_NE(journal.out.find("\"records\":3,"), std::string::npos) << journal.out;
  EXPECT_NE(journal.out.find("00120045.prt\""), std::string::npos) << journal.out;
  // A wrong password makes goods find exit 6, with code 4 in the object.
  const ToolRun refused = Run({"goods", "find", "--code", "9", "--port", "1", "--password", "4321", "--json"});
  EXPECT_EQ(refused.status, 6);
  EXPECT_NE(refused.out.find("\"status\":6,\"code\":4,"), std::string::npos) << refused.out;
}

TEST_F(LmkTerminals, JournalUnloadedUnderItsOwnName) {
  SimulatorProcess terminal(folder.path(), 1);
  const ToolRun run = Run({"journal", "unload", "--port", "1", "--password", "1234"});
  EXPECT_EQ(run.status, 0) << run.err;
  // Without --output, journal unload writes into el_gurnal under a name it gets from the terminal;
  // journal check then accepts that file.
  const auto journal = folder.path() / "el_gurnal" / "00120045.lmk";
  ASSERT_TRUE(ReadFile(journal));
  EXPECT_EQ(Run({"journal", "check", journal.string()}).status, 0);
}

TEST_F(LmkTerminals, TraceIsTheOwnersAndHidesThePassword) {
  SimulatorProcess terminal(folder.path(), 1);
  // The run fails (status 6, wrong password), yet the trace is still written.
  const ToolRun run = Run({"identify", "--port", "1", "--password", "4321", "--trace", "t.txt"});
  EXPECT_EQ(run.status, 6);
  struct stat status {};
  ASSERT_EQ(::stat((folder.path() / "t.txt").c_str(), &status), 0);
  // Only the permission bits are compared: the trace must be readable and writable by its owner
  // alone.
  EXPECT_EQ(status.st_mode & 07777, 0600);
  const auto trace = ReadFile(folder.path() / "t.txt");
  ASSERT_TRUE(trace);
  EXPECT_NE(trace->find("-> "), std::string::npos) << *trace;
  EXPECT_EQ(trace->find("4321"), std::string::npos) << *trace;
}

TEST_F(LmkTerminals, JournalCheckOfAWholeJournal) {
  WriteFile(folder.path() / "00120045.lmk", GoldenJournal());
  const ToolRun run = Run({"journal", "check", "00120045.lmk"});
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(run.err, "");
  // The same journal without what GoldenJournal() adds after the records makes check exit 1.
  WriteFile(folder.path() / "00120045.lmk", JournalHeader() + Lines(GoldenRecords()));
  EXPECT_EQ(Run({"journal", "check", "00120045.lmk"}).status, 1);
}

}  // namespace
}  // namespace lmk::test
