/*
 * Tests the waits of Link against the in-process terminal on the virtual clock. Each wait is
 * wrapped as a NamedWait so one test body can loop over several of them; the fixture wires
 * terminal, line, port, pump and link together, and faults set on terminal.faults() shape the
 * terminal's next reply. The tests check the result code, which frame stays in LastFrame, that the
 * line is left quiet, and how many reads and how much virtual time silence costs.
 */
#include <gtest/gtest.h>

#include <functional>

#include "digits.h"
#include "frame.h"
#include "inprocess_line.h"
#include "link.h"
#include "port.h"
#include "result_codes.h"
#include "terminal.h"

namespace lmk {
namespace {

using Wait = std::function<ResultCode(Link&)>;

// Pairs a wait with the name printed in failure messages.
struct NamedWait {
  const char* name;
  Wait wait;
};

const NamedWait kAnswer{"AwaitAnswer", [](Link& l) { return l.AwaitAnswer(); }};
const NamedWait kStatus{"AwaitStatus", [](Link& l) { return l.AwaitStatus(); }};
const NamedWait kConfirmation{"AwaitConfirmation", [](Link& l) { return l.AwaitConfirmation(); }};
const NamedWait kAbortable{"AwaitAnswerAbortable", [](Link& l) { return l.AwaitAnswerAbortable(); }};
const NamedWait kFollowUp{"AwaitFollowUp", [](Link& l) { return l.AwaitFollowUp(); }};

// The program's link against the in-process terminal, all on the virtual clock.
class WaitsTest : public ::testing::Test {
 protected:
  // Every test starts with port 1 open at 9600; a failed open stops the test.
  void SetUp() override { ASSERT_EQ(port.OpenPort(1, 9600), 0); }

  // An identification request: the terminal answers ACK, then the answer frame.
  void SendRequest() {
    const std::string password = DigitField("1234", 8);
    ASSERT_EQ(link.SendRequest(MakeRequest("01", password)), 0);
  }

  std::vector<std::uint8_t> LastFrame() const {
    return {link.LastFrame().begin(), link.LastFrame().end()};
  }

  // True when the terminal has nothing more scheduled to send, that is, every frame it sent has
  // been read or drained.
  bool LineQuiet() const { return !terminal.NextDue().has_value(); }

  // Members are built in declaration order, so the clock comes before the pump and line that take
  // it, and port before link.
  sim::Terminal terminal;
  VirtualClock clock;
  VirtualPump pump{clock};
  test::InProcessLine line{terminal, clock};
  Port port{line, pump};
  // Given to the link; AbortTest sets it from pump rounds and expects the waits to notice.
  int abortFlag = 0;
  Link link{port, pump, abortFlag};
};

TEST_F(WaitsTest, StatusThenAnswer) {
  // Both answer waits end on the 60-byte answer, whose bytes 2 and 3 carry the same digits as the
  // request code "01".
  for (const auto& w : {kAnswer, kAbortable}) {
    SendRequest();
    EXPECT_EQ(w.wait(link), kOk) << w.name;
    EXPECT_EQ(link.LastFrame().size(), 60u) << w.name << " returns with the answer frame";
    EXPECT_EQ(link.LastFrame()[2], '0');
    EXPECT_EQ(link.LastFrame()[3], '1');
  }
}

TEST_F(WaitsTest, EveryRefusalEndsEveryWait) {
  const std::pair<std::uint8_t, ResultCode> refusals[] = {
      {kNak, kRefusedNak}, {kCan, kRefusedCan}, {'B', kRefusedB}, {'F', kRefusedF}};
  // All five waits against all four refusals, twenty runs; each must return the matching code and
  // leave no frame unread.
  for (const auto& w : {kAnswer, kStatus, kConfirmation, kAbortable, kFollowUp}) {
    for (const auto& [status, code] : refusals) {
      terminal.faults().refuseNext = status;
      SendRequest();
      EXPECT_EQ(w.wait(link), code) << w.name << " status " << int(status);
      EXPECT_TRUE(LineQuiet());
    }
  }
}

TEST_F(WaitsTest, AStatusFrameAloneSatisfiesOnlyTheStatusWaits) {
  const struct {
    NamedWait w;
    ResultCode result;
  } cases[] = {{kStatus, kOk}, {kConfirmation, kOk}, {kFollowUp, kOk}, {kAnswer, kNoAnswer},
               {kAbortable, kNoAnswer}};
  for (const auto& c : cases) {
    // The terminal sends the status and drops the answer, so only the status waits succeed.
    terminal.faults().dropNextAnswer = true;
    SendRequest();
    EXPECT_EQ(c.w.wait(link), c.result) << c.w.name;
  }
}

TEST_F(WaitsTest, AnAnswerWithoutStatus) {
  terminal.faults().dropNextStatus = true;
  SendRequest();
  EXPECT_EQ(link.AwaitAnswerAbortable(), kOk) << "takes the first frame as the answer";
  EXPECT_EQ(link.LastFrame().size(), 60u);

  terminal.faults().dropNextStatus = true;
  SendRequest();
  const auto start = clock.Now();
  EXPECT_EQ(link.AwaitAnswer(), kNoAnswer) << "waits for a second frame that never comes";
  // The bound is 300 tries, each a 40 ms read timeout plus a 25 ms pause: at least 19500 ms of
  // virtual time.
  EXPECT_GE(clock.Now() - start, 300u * (40 + 25));
  EXPECT_EQ(link.LastFrame().size(), 60u) << "the earlier frame stays in the buffer";
}

// An answer frame carrying 'B' where a status byte would be.
TEST_F(WaitsTest, BInAnAnswerIsARefusalOnlyInTheFirstPhase) {
  const struct {
    NamedWait w;
    bool statusFirst;
    ResultCode result;
  } cases[] = {
      {kStatus, false, kRefusedB},
      {kConfirmation, false, kRefusedB},
      {kAnswer, false, kRefusedB},
      {kAbortable, false, kRefusedB},
      {kFollowUp, false, kOk},
      {kAnswer, true, kOk},
      {kAbortable, true, kOk},
  };
  for (const auto& c : cases) {
    // With dropNextStatus the answer is the first frame, so its leading 'B' lands where a status
    // byte would be read.
    terminal.faults().nextAnswerData = std::string("B") + std::string(52, '1');
    terminal.faults().dropNextStatus = !c.statusFirst;
    SendRequest();
    EXPECT_EQ(c.w.wait(link), c.result) << c.w.name << (c.statusFirst ? " after a status" : " first");
    while (terminal.NextDue()) link.DrainLine();
  }
}

TEST_F(WaitsTest, DamagedFramesAreSkippedAndTheGoodOneAccepted) {
  const struct {
    const char* name;
    std::function<void(sim::FrameFault&)> set;
  } faults[] = {
      {"bad check byte", [](auto& f) { f.corruptCheckByte = true; }},
      {"noise before the frame", [](auto& f) { f.noise = {0x41, 0x00, 0x03, 0xFF}; }},
      {"stray STX", [](auto& f) { f.strayStx = true; }},
      {"split with pauses", [](auto& f) { f.pieces = 4, f.pauseMs = 30; }},
  };
  for (const auto& c : faults) {
    sim::FrameFault fault;
    c.set(fault);
    terminal.faults().nextAnswer = fault;
    // The status is dropped, so the damaged answer is the only frame; a bad check byte leaves
    // nothing to accept.
    terminal.faults().dropNextStatus = true;
    SendRequest();
    const ResultCode result = link.AwaitAnswerAbortable();
    if (fault.corruptCheckByte) {
      EXPECT_EQ(result, kNoAnswer) << c.name << ": the only frame was bad";
    } else {
      EXPECT_EQ(result, kOk) << c.name;
      EXPECT_EQ(link.LastFrame().size(), 60u) << c.name;
    }
  }
}

TEST_F(WaitsTest, ABadStatusFrameIsDroppedAndTheAnswerTaken) {
  sim::FrameFault badCheckByte;
  badCheckByte.corruptCheckByte = true;
  // nextFrame damages the first frame sent, the status; the wait drops it and still takes the
  // answer.
  terminal.faults().nextFrame = badCheckByte;
  SendRequest();
  EXPECT_EQ(link.AwaitAnswerAbortable(), kOk);
  EXPECT_EQ(link.LastFrame().size(), 60u);
}

// "Прервать" pressed while the terminal says nothing.
class AbortTest : public WaitsTest {
 protected:
  void PressAbortAfter(std::uint64_t rounds) {
    // The callback sets the flag on exactly the round numbered rounds; callers pass the current
    // count plus 3 so the press lands inside the wait.
    pump.OnPump([this, rounds](std::uint64_t r) {
      if (r == rounds) abortFlag = 1;
    });
  }

  bool AckWasSent() const {
    const std::vector<std::uint8_t> ack{0x02, 0x08, 0x30, 0x30, 0x30, 0x06, 0x03, 0xC0};
    const auto& w = line.written();
    // Compares the last eight bytes written; the size check keeps w.end() - 8 inside the vector.
    return w.size() >= ack.size() && std::equal(ack.begin(), ack.end(), w.end() - 8);
  }
};

TEST_F(AbortTest, AbortEndsTheAbortableWaitsWithAckAndADrainedLine) {
  const struct {
    NamedWait w;
    ResultCode result;
  } cases[] = {{kConfirmation, kInternalError}, {kAbortable, kRefusedNak}};
  for (const auto& c : cases) {
    abortFlag = 0;
    // Silence holds only while the request is sent, so it goes unanswered but the ACK sent later
    // is still taken in.
    terminal.faults().silent = true;
    SendRequest();
    terminal.faults().silent = false;
    PressAbortAfter(pump.Rounds() + 3);
    EXPECT_EQ(c.w.wait(link), c.result) << c.w.name;
    EXPECT_TRUE(AckWasSent()) << c.w.name;
    EXPECT_TRUE(LineQuiet()) << c.w.name;
    ASSERT_FALSE(terminal.requests().empty()) << c.w.name;
    // The terminal's last request is the 8-byte ACK.
    EXPECT_EQ(terminal.requests().back().size(), 8u) << c.w.name << ": the terminal got the ACK";
  }
}

TEST_F(AbortTest, TheOtherWaitsRunToTheirEnd) {
  for (const auto& w : {kAnswer, kFollowUp}) {
    // The flag is set before the wait begins; these two waits never act on it, run out their tries
    // and write nothing.
    abortFlag = 1;
    terminal.faults().silent = true;
    SendRequest();
    const auto sent = line.written().size();
    EXPECT_EQ(w.wait(link), kNoAnswer) << w.name;
    EXPECT_EQ(line.written().size(), sent) << w.name << " sends no ACK";
  }
}

TEST_F(WaitsTest, SilenceExhaustsTheTriesOnTheVirtualClock) {
  terminal.faults().silent = true;
  const struct {
    NamedWait w;
    int tries;
    std::uint32_t pauseMs;
  } cases[] = {{kAnswer, 50, 15}, {kStatus, 2, 1}, {kConfirmation, 50, 1}, {kAbortable, 30, 15},
               {kFollowUp, 300, 25}};
  for (const auto& c : cases) {
    SendRequest();
    const auto start = clock.Now();
    const int readsBefore = line.reads();
    EXPECT_EQ(c.w.wait(link), kNoAnswer) << c.w.name;
    EXPECT_EQ(line.reads() - readsBefore, c.tries) << c.w.name << ": one silent read a try";
    // Each try: the 40 ms read timeout, then a pause of at least what was asked.
    EXPECT_GE(clock.Now() - start, static_cast<std::uint32_t>(c.tries) * (40 + c.pauseMs))
        << c.w.name;
  }
}

}  // namespace
}  // namespace lmk
