#pragma once

namespace lmk {

// How a copy shows how far it has come and hears a request to stop: the window's labels
// and "Прервать", the command-line tool's bar and Ctrl-C.
class CopyProgress {
 public:
  virtual ~CopyProgress() = default;
  // Reading (false) or writing (true) begins, over `total` entries.
  virtual void Started(bool writing, int total) = 0;
  virtual void EntryDone(int done, int total) = 0;
  // True when the operator has asked to stop.
  virtual bool AbortRequested() = 0;
};

class SilentCopyProgress : public CopyProgress {
 public:
  void Started(bool, int) override {}
  void EntryDone(int, int) override {}
  bool AbortRequested() override { return false; }
};

}  // namespace lmk
