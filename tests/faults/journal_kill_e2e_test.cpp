/*
 * Runs a whole-journal unload against a real simulator process over a pseudo-terminal, with the
 * simulator killed the moment the request for record kKilledAt is written. KillingLine wraps the
 * termios line and forwards every call unchanged, only watching Write for that one request. The
 * test then checks several things: the single message shown, a time bound, that the port is
 * closed, that the window's buttons are restored, and that the journal file holds the five header
 * lines plus records 1 to kKilledAt - 1 as whole CRLF lines.
 */
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "journal_fixture.h"
#include "simulator_process.h"
#include "steady_pump.h"
#include "termios_line.h"

namespace lmk::test {
namespace {

constexpr int kRecords = 300;
// Records 1 to 149 are expected in the file; record 150 and later never are.
constexpr int kKilledAt = 150;  // the record whose request finds the terminal gone

// The port over the pseudo-terminal; the simulator process is killed just before the
// request for one record goes out, as a terminal switched off half way.
class KillingLine : public SerialLine {
 public:
  // request is the exact byte sequence whose write triggers the kill, compared against each Write
  // call as a whole.
  KillingLine(SerialLine& inner, SimulatorProcess& simulator, std::vector<std::uint8_t> request)
      : inner_(inner), simulator_(simulator), request_(std::move(request)) {}
  int Open(int port, int baud) override { return inner_.Open(port, baud); }
  PortFailure LastFailure() const override { return inner_.LastFailure(); }
  void Close() override { inner_.Close(); }
  bool IsOpen() const override { return inner_.IsOpen(); }
  void PurgeTransmit() override { inner_.PurgeTransmit(); }
  bool Write(std::span<const std::uint8_t> bytes) override {
    // Matches only when a single Write carries exactly the request bytes; killed keeps later
    // retries of the same request from killing a process already stopped.
    if (!killed && std::equal(bytes.begin(), bytes.end(), request_.begin(), request_.end())) {
      ::kill(simulator_.pid(), SIGKILL);
      simulator_.Stop();  // reaped: its end of the line is closed
      killed = true;
    }
    // The request is still passed on after the kill, so the failure comes from the line itself and
    // not from this wrapper.
    return inner_.Write(bytes);
  }
  bool ReadByte(std::uint8_t& byte) override { return inner_.ReadByte(byte); }

  // Public so the test can assert that the kill really happened.
  bool killed = false;

 private:
  SerialLine& inner_;
  SimulatorProcess& simulator_;
  std::vector<std::uint8_t> request_;
};

TEST(JournalKillTest, ATerminalGoneHalfWayLeavesWholeLinesAndTheMessage) {
  TempDir folder;
  std::filesystem::create_directory(folder.path() / "el_gurnal");
  SimulatorProcess simulator(folder.path(), 1,
                             {"--journal-seed", "3", "--journal-records", std::to_string(kRecords),
                              "--terminal", "0031", "--shift", "0007"});
  TermiosLine termios(folder.path());
  // The request digits follow "31" as "0" plus the record number padded to six, so record 150
  // gives "310000150".
  KillingLine line(termios, simulator, Request("310000" + std::to_string(kKilledAt)));
  SteadyPump pump;
  ScriptedDialogs dialogs;
  Service service(line, pump, dialogs);
  BuildMainWindow(service, {folder.path(), folder.path() / "no_probe_folder"});
  FormCreate(service);
  // Fixes the unload time, which the header shows as 01.02.09 and 10:11:12.
  FixedJournalClock clock{{1, 2, 2009, 10, 11, 12}};
  UnusedEditor editor;
  UnusedDifferences differences;
  ProgramCatalogue operations(editor, clock, differences);
  service.state.TableGroup = 11;
  service.state.EntryIndex = JournalEntryIndex(kUnloadWholeJournal);

  const auto start = std::chrono::steady_clock::now();
  BitBtn5Click(service, operations);
  const auto took = std::chrono::steady_clock::now() - start;

  EXPECT_TRUE(line.killed);
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{cp1251("Нет ответа от ЛМК")});
  EXPECT_LT(took, std::chrono::seconds(25));  // within the 300 tries of one record at most
  EXPECT_FALSE(service.port.IsOpen());
  EXPECT_FALSE(service.form.BitBtn6.visible || service.form.Label8.visible || service.form.Label9.visible);
  EXPECT_TRUE(service.form.BitBtn5.visible && service.form.BitBtn1.visible && service.form.BitBtn2.visible);
  std::vector<std::string> expected{
      cp1251("Электронный журнал на Арнис ЛМК"), cp1251("Терминал      : 0031"),
      cp1251("Закрытие смены: 0007"), cp1251("Дата выгрузки : 01.02.09"),
      cp1251("Время выгрузки: 10:11:12")};
  // Same seed 3 and count as given to the simulator, so these are the records it served.
  const auto records = sim::GenerateJournalRecords(3, kRecords);
  // n runs 1 to 149, reading records[0] to records[148].
  for (int n = 1; n < kKilledAt; ++n) expected.push_back(LineOf(records[static_cast<std::size_t>(n - 1)]));
  // Named from terminal "0031" and shift "0007" passed to the simulator.
  const auto text = ReadBytes(folder.path() / "el_gurnal" / "00310007.lmk");
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(SplitCrLf(*text), expected);
}

}  // namespace
}  // namespace lmk::test
