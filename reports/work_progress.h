#pragma once

#include <cstdint>

namespace lmk {

// How the long file work shows its progress and hears "Прервать": the window pumps its
// events and reads the abort flag, the command-line tool draws a bar and hears Ctrl-C.
class WorkProgress {
 public:
  virtual ~WorkProgress() = default;
  // The output file is open and the work begins.
  virtual void Started() {}
  // Between blocks of lines: `done` of `total` input bytes.
  virtual void Advanced(std::uint64_t done, std::uint64_t total) = 0;
  // True once when the operator has asked to stop; asking consumes the request.
  virtual bool AbortRequested() = 0;
  // The summary moves on to the report of shift `shift`.
  virtual void ShiftStarted(int shift) { (void)shift; }
};

// For work nobody watches.
class SilentWorkProgress : public WorkProgress {
 public:
  void Advanced(std::uint64_t, std::uint64_t) override {}
  bool AbortRequested() override { return false; }
};

}  // namespace lmk
