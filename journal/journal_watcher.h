#pragma once

namespace lmk {

// What a journal operation tells its caller beside its progress: the window hides its value
// field while a file is written and shows there what a receipt search has found.
class JournalWatcher {
 public:
  virtual ~JournalWatcher() = default;
  // The file is open: records are read into it from now on.
  virtual void WritingStarted() {}
  // "32" has named the receipt's first record.
  virtual void ReceiptStartFound(int /*firstRecord*/) {}
  // The receipt's end is found: its records are firstRecord..lastRecord.
  virtual void ReceiptFound(int /*firstRecord*/, int /*lastRecord*/) {}
};

// For a caller that needs none of it.
JournalWatcher& NoJournalWatcher();

}  // namespace lmk
