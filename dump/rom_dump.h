#pragma once

#include <cstdint>
#include <filesystem>

#include "outcome.h"
#include "session.h"

namespace lmk {

// What a ROM dump did. Its messages are all its own ("Операция прервана", "Ошибка порта",
// "Завершено", "Не могу создать файл ЭЖ"): the outcome is always `shown`. kOk: the line fell
// silent and the file holds every byte; kAborted: the AbortFlag ended it; kNotDone: the
// echo or the file failed.
struct RomDump {
  Outcome outcome;
  std::filesystem::path file;
  bool started = false;     // the terminal's start byte came
  std::uint64_t bytes = 0;  // echoed and stored
};

// What the dump tells its caller beside its progress.
class DumpWatcher {
 public:
  virtual ~DumpWatcher() = default;
  // The wait for the terminal's start byte begins; "Прервать" is offered from now on.
  virtual void AwaitingStart() {}
};

// The dump of group 12 on the session's open port into `file` (created anew; its folder
// is not created): waits for the terminal's '9' without a time limit (only the AbortFlag
// ends the wait), answers it, then echoes every byte before storing it, until the line
// has been silent for 501 reads. The count shows every 151 bytes. The port is closed before
// the last message; the AbortFlag is cleared when it ended the wait.
RomDump DumpRom(Session& session, const std::filesystem::path& file, DumpWatcher& watcher);
RomDump DumpRom(Session& session, const std::filesystem::path& file);

}  // namespace lmk
