#pragma once

namespace lmk {

// A moment of the local calendar, as header lines 4 and 5 show it.
struct JournalDateTime {
  int day = 1;
  int month = 1;
  int year = 2000;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// Where the date and time of an unload come from; tests pin it.
class JournalClock {
 public:
  virtual ~JournalClock() = default;
  virtual JournalDateTime Now() = 0;
};

// The system's local time.
class SystemJournalClock : public JournalClock {
 public:
  JournalDateTime Now() override;
};

// A clock that always reads the same moment.
class FixedJournalClock : public JournalClock {
 public:
  explicit FixedJournalClock(JournalDateTime moment) : moment_(moment) {}
  JournalDateTime Now() override { return moment_; }

 private:
  JournalDateTime moment_;
};

}  // namespace lmk
