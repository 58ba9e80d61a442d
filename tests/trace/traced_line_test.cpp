/*
 * Runs the program's Port and Link against an in-process simulated terminal through TracedLine,
 * and checks the trace file that TraceRecorder writes. Each trace line holds a virtual-clock time,
 * a direction, hex bytes and a decoded reading, with passwords masked. TracedExchange builds one
 * Session per test over a shared clock, pump and terminal, so trace times depend only on the
 * pauses Ask waits. A trace on /dev/full must not change what reaches the terminal. The Recorder
 * fixture drives TraceRecorder by hand on a counter clock, covering noise, bad check bytes, empty
 * waits, masking of a password answer and summaries of an echoed raw stream.
 */
#include "traced_line.h"

#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>

#include "file_bytes.h"
#include "frame.h"
#include "frames.h"
#include "inprocess_line.h"
#include "link.h"
#include "port.h"
#include "temp_dir.h"
#include "terminal.h"
#include "virtual_clock.h"

namespace lmk::test {
namespace {

using trace::TracedLine;
using trace::TraceFile;
using trace::TraceRecorder;
namespace fs = std::filesystem;

constexpr std::string_view kPassword = "73915862";
constexpr std::string_view kCashierPassword = "48260517";

// The lines of a trace after its heading.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  // The first CRLF ends the heading, and each later CRLF ends one line; text after the last CRLF
  // is not returned.
  std::size_t at = text.find("\r\n") + 2;
  for (std::size_t end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2) {
    lines.push_back(text.substr(at, end - at));
  }
  return lines;
}

std::vector<std::uint8_t> operator+(std::vector<std::uint8_t> a, const std::vector<std::uint8_t>& b) {
  // Joins two byte streams, used for the expected bytes written for two requests.
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A request as it goes out, check byte included.
std::vector<std::uint8_t> AsBytes(std::vector<std::uint8_t> request) {
  std::size_t count = 0;
  // BuildFrame fills in the frame and sets count to its length, and resize drops any bytes past
  // it.
  BuildFrame(request, count);
  request.resize(count);
  return request;
}

std::string Hex(std::string_view text) {
  std::string hex;
  for (const char c : text) {
    char digits[4];
    // digits holds a space, two hex digits and the terminating null. For example, "739" gives "37
    // 33 39".
    std::snprintf(digits, sizeof digits, hex.empty() ? "%02X" : " %02X", static_cast<unsigned char>(c));
    hex += digits;
  }
  return hex;
}

// Com 1 maps to /dev/ttyS0, as the trace's port line shows.
std::string DeviceOf(int n) { return "/dev/ttyS" + std::to_string(n - 1); }

// The in-process terminal, and the program's port and link on a line traced to a file.
class TracedExchange : public ::testing::Test {
 protected:
  struct Session {
    Session(TracedExchange& test, TraceFile& file)
        : recorder(file, [&test] { return test.clock.Now(); }),
          line(test.inner, recorder, DeviceOf),
          port(line, test.pump),
          link(port, test.pump, abortFlag) {}

    TraceRecorder recorder;
    TracedLine line;
    Port port;
    int abortFlag = 0;
    Link link;
  };

  TracedExchange() {
    terminal.identity().password = kPassword;
    // Entry index 2 is the one that a read of entry 03 returns: the test expects byte 7 of that
    // answer to be the cashier password's first character.
    terminal.state().tables.passwords.at(2) = kCashierPassword;
  }

  std::unique_ptr<TraceFile> OpenTrace(const fs::path& at, TraceFile::ErrorSink onError = {}) {
    std::string error;
    auto file = TraceFile::Create(at, error, std::move(onError));
    EXPECT_NE(file, nullptr) << error;
    return file;
  }

  ResultCode Ask(Session& session, std::string_view command, std::string_view data, std::uint32_t pauseMs) {
    // If the link fails to send a request, Ask returns kInternalError without waiting.
    if (session.link.SendRequest(MakeRequest(command, data)) != kRequestSent) return kInternalError;
    // Advances the virtual pump by pauseMs before awaiting, so the times in the trace follow these
    // pauses.
    PumpWait(pump, pauseMs);
    return session.link.AwaitAnswerAbortable();
  }

  TempDir dir;
  fs::path path = dir.path() / "lmk.trace";
  VirtualClock clock;
  VirtualPump pump{clock};
  sim::Terminal terminal;
  InProcessLine inner{terminal, clock};
};

TEST_F(TracedExchange, ConnectAndReadTablesWithPasswordsMasked) {
  const auto file = OpenTrace(path);
  {
    Session session(*this, *file);
    ASSERT_EQ(session.port.OpenPort(1, 9600), kPortOpened);
    EXPECT_EQ(Ask(session, "01", kPassword, 1), kOk);
    EXPECT_EQ(Ask(session, "12", "01", 100), kOk);
    EXPECT_EQ(Ask(session, "18", "03", 100), kOk);
    // The answer frame is STX, length, "18", "003" and then the value, so index 7 holds the
    // value's first character. The trace shows "********" while the link still gets the real
    // bytes.
    EXPECT_EQ(session.link.LastFrame()[7], kCashierPassword[0]) << "the program still gets the value";
    session.port.ClosePort();
  }
  const std::string text = FileBytes(path);
  EXPECT_TRUE(text.starts_with("# trace started "));
  const std::vector<std::string> expected = {
      "      0 -- port Com 1 (/dev/ttyS0) opened at 9600 baud",
      "      0 -> 02 0F 30 31 30 2A 2A 2A 2A 2A 2A 2A 2A 03 2A | 01 identification: password ********; "
      "check good, length good",
      "      5 <- 02 08 30 30 30 06 03 C0 | status ACK (accepted); check good, length good",
      "     18 <- 02 3C 30 31 30 30 32 35 30 D3 F7 E5 E1 ED FB E9 20 D4 D0 2D 32 35 30 00 00 20 20 20 20 20 20 "
      "20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 30 30 31 03 24 | answer to 01 "
      "identification: model 250, name \"Учебный ФР-250\", mode 001; check good, length good",
      "     18 -> 02 09 31 32 30 30 31 03 C5 | 12 read operator name: entry 01; check good, length good",
      "    122 <- 02 08 30 30 30 06 03 C0 | status ACK (accepted); check good, length good",
      "    122 <- 02 11 31 32 30 30 31 CA E0 F1 F1 E8 F0 20 31 03 FE | answer to 12 read operator name: entry 01, "
      "value \"Кассир 1\"; check good, length good",
      "    122 -> 02 09 31 38 30 30 33 03 CD | 18 read operator password: entry 03; check good, length good",
      "    226 <- 02 08 30 30 30 06 03 C0 | status ACK (accepted); check good, length good",
      "    226 <- 02 11 31 38 30 30 33 2A 2A 2A 2A 2A 2A 2A 2A 03 2A | answer to 18 read operator password: "
      "entry 03, value \"********\"; check good, length good",
      "    226 -- port closed",
  };
  EXPECT_EQ(Lines(text), expected);
  // Neither password may appear as text, nor its first three characters as hex, such as "37 33 39"
  // for kPassword.
  for (const auto secret : {kPassword, kCashierPassword}) {
    EXPECT_EQ(text.find(secret), std::string::npos) << secret;
    EXPECT_EQ(text.find(Hex(secret.substr(0, 3))), std::string::npos) << secret;
  }
}

TEST_F(TracedExchange, AFailingTraceLeavesTheExchangeAlone) {
  std::vector<std::string> reports;
  const auto file = OpenTrace("/dev/full", [&](const std::string& message) { reports.push_back(message); });
  Session session(*this, *file);
  // Only port 2 is present, so opening port 1 fails and is traced; every write of this trace to
  // /dev/full fails.
  inner.SetPresentPorts({2});
  EXPECT_EQ(session.port.OpenPort(1, 9600), kDeviceNotOpened);
  ASSERT_EQ(session.port.OpenPort(2, 9600), kPortOpened);
  EXPECT_EQ(Ask(session, "01", kPassword, 1), kOk);
  EXPECT_EQ(Ask(session, "12", "01", 100), kOk);
  // The terminal gets exactly the two request frames, unmasked, despite the failing trace.
  EXPECT_EQ(inner.written(), AsBytes(MakeRequest("01", kPassword)) + AsBytes(MakeRequest("12", "01")));
  // All the failed trace writes together give a single report.
  EXPECT_EQ(reports.size(), 1u);
}

// The recorder alone, on a clock the test moves.
class Recorder : public ::testing::Test {
 protected:
  std::vector<std::string> Trace() {
    // Ends the recorder before the file is read, which is why the recorder is held in an optional.
    recorder.reset();
    return Lines(FileBytes(path));
  }
  void Receive(const std::vector<std::uint8_t>& bytes) {
    for (const auto byte : bytes) recorder->Received(byte);
  }

  TempDir dir;
  fs::path path = dir.path() / "lmk.trace";
  std::string error;
  // Members are set up in declaration order, so path and file exist before the recorder takes
  // them. Times print relative to the starting 5000, so 5040 prints as 40.
  std::unique_ptr<TraceFile> file = TraceFile::Create(path, error);
  std::uint64_t now = 5000;
  std::optional<TraceRecorder> recorder{std::in_place, *file, [this] { return now; }};
};

TEST_F(Recorder, NoiseABadCheckByteAndTheTriesOfTheWaits) {
  recorder->PortNotOpened("Com 3 (/dev/ttyS2)", 19200, "no device");
  recorder->OnEmptyTry("AwaitAnswer", 1, 50);
  now += 40;
  // The two empty tries show as one line, "2 of 50 tries failed", at the time of the second try.
  recorder->OnEmptyTry("AwaitAnswer", 2, 50);
  now += 3;
  Receive({'x', 'y'});
  // Silence ends "xy" as a 2-byte noise line before the next frame.
  recorder->Silence();
  auto bad = Framed("00", "0\x06");
  // Zeroing the check byte gives "check bad (should be C0)".
  bad.back() = 0x00;
  Receive(bad);
  now += 7;
  Receive(Framed("00", "0\x15"));
  // The 300 empty tries leave no tries line; the trace shows only the no-answer line from
  // OnNoAnswer.
  for (int i = 1; i <= 300; ++i) recorder->OnEmptyTry("AwaitFollowUp", i, 300);
  recorder->OnNoAnswer("AwaitFollowUp", 300);
  recorder->OnAborted("AwaitAnswerAbortable");
  const std::vector<std::string> expected = {
      "      0 -- port Com 3 (/dev/ttyS2) not opened at 19200 baud: no device",
      "     40 -- AwaitAnswer: 2 of 50 tries failed",
      "     43 <- 78 79 | noise, 2 bytes outside a frame",
      "     43 <- 02 08 30 30 30 06 03 00 | status ACK (accepted); check bad (should be C0), length good",
      "     50 <- 02 08 30 30 30 15 03 D3 | status NAK (check byte wrong); check good, length good",
      "     50 -- AwaitFollowUp: no answer after 300 tries",
      "     50 -- AwaitAnswerAbortable: aborted by the operator",
  };
  EXPECT_EQ(Trace(), expected);
}

// A read of setting 25 asks for a password (the automatic entry into sales): an answer that
// lost its STX is noise, masked whole; after a read of another setting it is not.
TEST_F(Recorder, NoiseAfterAReadOfTheSalesEntryPasswordIsMasked) {
  const auto answer = Framed("40", "025112345678");
  // The answer frame is 18 bytes (STX, length, "40", 12 data bytes, ETX and check byte), so
  // without STX 17 bytes remain, and they show as noise.
  const std::vector<std::uint8_t> lostStx(answer.begin() + 1, answer.end());
  for (const char* setting : {"25", "24"}) {
    // After a read of setting 25 the 17 noise bytes are masked; after setting 24 the same bytes
    // show in the clear.
    recorder->Sent(Framed("40", std::string("0") + setting), true);
    Receive(lostStx);
    recorder->Silence();
  }
  const std::vector<std::string> lines = Trace();
  // Each round gives two lines, the request and the noise, so there are four in all.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_TRUE(lines[1].ends_with("<- 2A 2A 2A 2A 2A 2A 2A 2A 2A 2A 2A 2A 2A 2A 2A 2A 2A | noise, 17 bytes outside a "
                                 "frame, masked after a password request")) << lines[1];
  EXPECT_TRUE(lines[3].ends_with("<- 12 34 30 30 32 35 31 31 32 33 34 35 36 37 38 03 E6 | noise, 17 bytes outside a "
                                 "frame")) << lines[3];
}

// The ROM dump: the program echoes every byte. A long stream gets a line per 4096 bytes
// each way, 0x02 and 0x03 in it starting no frames.
TEST_F(Recorder, SummarisesARawStream) {
  Receive({'9'});
  // The '9' received and then sent back starts the raw-stream summary; the received '9' itself
  // stays a noise line.
  recorder->Sent(std::vector<std::uint8_t>{'9'}, true);
  for (int i = 0; i < 10000; ++i) {
    const auto byte = static_cast<std::uint8_t>(i);
    recorder->Received(byte);
    // Each byte goes both ways, so 10000 are received and, with the '9', 10001 are sent.
    recorder->Sent(std::span(&byte, 1), true);
  }
  // A framed send ends the raw stream: the "raw stream ended" totals come before the frame's own
  // line.
  recorder->Sent(Framed("00", "0\x06"), true);
  recorder->PortClosed();
  const std::string first16 = "00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F";
  // The second sent chunk starts at sent byte 4096, which is i = 4095, so it shows FF; the
  // received chunks start at i = 0, 4096 and 8192, all 00. The leftovers are 10000 - 8192 = 1808
  // received and 10001 - 8192 = 1809 sent.
  const std::vector<std::string> expected = {
      "      0 <- 39 | noise, 1 byte outside a frame",
      "      0 -- raw stream: the program echoes every byte",
      "      0 -> 39 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E | raw stream, 4096 bytes (the first shown), "
      "4096 so far",
      "      0 <- " + first16 + " | raw stream, 4096 bytes (the first shown), 4096 so far",
      "      0 -> FF 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E | raw stream, 4096 bytes (the first shown), "
      "8192 so far",
      "      0 <- " + first16 + " | raw stream, 4096 bytes (the first shown), 8192 so far",
      "      0 <- " + first16 + " | raw stream, 1808 bytes (the first shown), 10000 so far",
      "      0 -> FF 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E | raw stream, 1809 bytes (the first shown), "
      "10001 so far",
      "      0 -- raw stream ended: 10000 bytes from the terminal, 10001 bytes to it",
      "      0 -> 02 08 30 30 30 06 03 C0 | status ACK (accepted); check good, length good",
      "      0 -- port closed",
  };
  EXPECT_EQ(Trace(), expected);
}

}  // namespace
}  // namespace lmk::test
