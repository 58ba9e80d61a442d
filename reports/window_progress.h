#pragma once

#include <cstdint>
#include <string>

#include "service.h"
#include "work_progress.h"

namespace lmk {

// The window stays alive during file work: events run between blocks, though at most
// every few tens of milliseconds so that a large file is not slowed down by the event
// loop. "Прервать" is heard through the `AbortFlag`, which is cleared when noticed.
class ReportWindowProgress : public WorkProgress {
 public:
  static constexpr std::uint32_t kPumpIntervalMs = 25;

  explicit ReportWindowProgress(Service& service) : service_(service) {}
  void Advanced(std::uint64_t done, std::uint64_t total) override;
  bool AbortRequested() override;

 protected:
  void Pump();
  Service& service_;

 private:
  bool pumped_ = false;
  std::uint32_t lastPump_ = 0;
};

// The summary's progress labels: the terminal, then the shift being joined.
class SummaryWindowProgress : public ReportWindowProgress {
 public:
  SummaryWindowProgress(Service& service, std::string terminal)
      : ReportWindowProgress(service), terminal_(std::move(terminal)) {}
  void Started() override;
  void ShiftStarted(int shift) override;

 private:
  std::string terminal_;
};

}  // namespace lmk
