#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <sys/time.h>

#include "event_pump.h"
#include "port.h"
#include "real_time_pump.h"
#include "virtual_clock.h"

namespace lmk {
namespace {

TEST(PumpWait, LastsUntilTheTickHasMovedOnByMoreThanAsked) {
  VirtualClock clock;
  VirtualPump pump(clock);
  const auto start = clock.Now();
  PumpWait(pump, 25);
  EXPECT_GT(clock.Now() - start, 25u);
  EXPECT_LE(clock.Now() - start, 27u);

  const auto before = clock.Now();
  PumpWait(pump, 0);
  EXPECT_GT(clock.Now(), before);
}

TEST(PumpWait, EndsWhenTheTickWrapsAround) {
  VirtualClock clock;
  clock.Set(0xFFFFFFF0u);
  VirtualPump pump(clock);
  PumpWait(pump, 1000000);
  EXPECT_LT(clock.Now(), 0x10u);
  EXPECT_LT(pump.Rounds(), 20u);
}

TEST(PumpWait, RunsEventsDuringThePause) {
  VirtualClock clock;
  VirtualPump pump(clock);
  std::uint32_t pressedAt = 0;
  pump.OnPump([&](std::uint64_t round) {
    if (round == 2) pressedAt = clock.Now();
  });
  const auto start = clock.Now();
  PumpWait(pump, 25);
  EXPECT_GT(pressedAt, start + 1) << "after the pause began";
  EXPECT_LT(pressedAt, clock.Now()) << "before it ended";
}

// A clock that moves only when the pump sleeps, as a real one waking early or on time.
class SleepRecorder : public EventPump {
 public:
  void ProcessEvents() override { ++rounds; }
  std::uint32_t TickMs() override { return now; }
  void WaitUntil(std::uint32_t tick) override {
    sleeps.push_back(tick);
    now = wakeEarly > 0 ? now + wakeEarly-- : tick;
    ProcessEvents();
  }

  std::uint32_t now = 5000;
  std::uint32_t wakeEarly = 0;  // wake this many times after 1 ms, before the tick
  int rounds = 0;
  std::vector<std::uint32_t> sleeps;
};

TEST(PumpWait, SleepsUntilTheTickThatEndsIt) {
  const struct {
    std::uint32_t start;
    std::uint32_t ms;
    std::uint32_t earlyWakes;
    std::vector<std::uint32_t> sleeps;
  } cases[] = {
      {5000, 0, 0, {5001}},
      {5000, 25, 0, {5026}},
      {5000, 150, 2, {5151, 5151, 5151}},  // an event woke it: it sleeps on to the same tick
      {0xFFFFFFF0u, 1000, 0, {0}},         // the wrap comes first and ends the pause
  };
  for (const auto& c : cases) {
    SleepRecorder pump;
    pump.now = c.start;
    pump.wakeEarly = c.earlyWakes;
    PumpWait(pump, c.ms);
    EXPECT_EQ(pump.sleeps, c.sleeps) << c.ms << " ms";
    EXPECT_EQ(pump.rounds, 1 + static_cast<int>(c.sleeps.size())) << c.ms << " ms";
  }
}

void Ignore(int) {}

// The command line's sleep: Ctrl-C must not wait for the end of a long one.
TEST(SteadyPump, ACaughtSignalEndsTheSleep) {
  struct sigaction action {};
  struct sigaction old {};
  action.sa_handler = Ignore;
  sigemptyset(&action.sa_mask);
  sigaction(SIGALRM, &action, &old);
  // Again and again, in case the first one comes before the sleep has begun.
  itimerval alarm{};
  alarm.it_value.tv_usec = 5000;
  alarm.it_interval.tv_usec = 5000;
  setitimer(ITIMER_REAL, &alarm, nullptr);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  SleepUntil(deadline);
  const auto woke = std::chrono::steady_clock::now();
  const itimerval off{};
  setitimer(ITIMER_REAL, &off, nullptr);
  sigaction(SIGALRM, &old, nullptr);
  EXPECT_LT(woke, deadline) << "slept on to the deadline";
}

// With no events to run, a pause is owed rather than slept: the tick reads its end at
// once, and it is slept off before the port is next used.
TEST(SteadyPump, OwedPausesEndBeforeThePortIsUsedAgain) {
  SteadyPump pump;
  const std::uint32_t start = pump.TickMs();
  PumpWait(pump, 5);
  PumpWait(pump, 5);
  const std::uint32_t owedUntil = pump.TickMs();
  EXPECT_GE(owedUntil - start, 12u) << "each pause lasts more than asked";
  pump.Settle();
  EXPECT_GE(SteadyTickMs() - start, owedUntil - start);
  EXPECT_GE(pump.TickMs() - start, owedUntil - start);
}

// A line and a pump that write down, in order, each use of the line and each time the
// pump was told to settle its pauses.
class UseLog {
 public:
  class Line : public SerialLine {
   public:
    explicit Line(UseLog& log) : log_(log) {}
    int Open(int, int) override {
      log_.entries.push_back("open");
      open_ = true;
      return 0;
    }
    void Close() override {
      log_.entries.push_back("close");
      open_ = false;
    }
    bool IsOpen() const override { return open_; }
    void PurgeTransmit() override {}
    bool Write(std::span<const std::uint8_t>) override {
      log_.entries.push_back("write");
      return true;
    }
    bool ReadByte(std::uint8_t&) override {
      log_.entries.push_back("read");
      return false;
    }

   private:
    UseLog& log_;
    bool open_ = false;
  };
  class Pump : public VirtualPump {
   public:
    Pump(VirtualClock& clock, UseLog& log) : VirtualPump(clock), log_(log) {}
    void Settle() override { log_.entries.push_back("settle"); }
    std::optional<std::chrono::steady_clock::time_point> HandOverPause() override {
      log_.entries.push_back("hand over");
      return {};
    }

   private:
    UseLog& log_;
  };

  std::vector<std::string> entries;
};

// A read takes the pause over from the pump (SerialLine::HoldReadUntil).
TEST(PortSettle, EveryUseOfTheLineComesAfterThePausesOwedBeforeIt) {
  VirtualClock clock;
  UseLog log;
  UseLog::Line line(log);
  UseLog::Pump pump(clock, log);
  Port port(line, pump);
  port.OpenPort(1, 9600);
  const std::uint8_t byte = 0x06;
  port.WriteBytes(std::span(&byte, 1));
  port.WriteByte(byte);
  std::uint8_t read = 0;
  port.ReadByte(read);
  port.ClosePort();
  port.ClosePort();
  const std::vector<std::string> expected{
      "settle",    "close", "open",   "settle", "write", "settle",
      "write",     "hand over", "read", "settle", "close", "close"};
  EXPECT_EQ(log.entries, expected);
}

}  // namespace
}  // namespace lmk
