#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "console_dialogs.h"
#include "port_options.h"
#include "serial_line.h"
#include "service.h"
#include "stop_pump.h"
#include "trace_file.h"
#include "trace_recorder.h"
#include "traced_line.h"

namespace lmk::tools {

// One terminal served through the window's model, as lmk-config does and the features that
// still work on it need: the system's line on the place, a pump that sleeps, the boxes on the
// command line, "Установить связь" with the password.
class WindowTerminal {
 public:
  // `program` goes before every message: the terminal's name follows it when not `alone`.
  // `trace`: where its exchange is traced, the waits' tries too; nullptr: nowhere.
  WindowTerminal(const PortPlace& place, int baud, const std::string& program, bool yes, bool alone,
                 trace::TraceFile* trace = nullptr);
  WindowTerminal(const WindowTerminal&) = delete;
  WindowTerminal& operator=(const WindowTerminal&) = delete;

  // Connects with the password; a failure is told (a port's with its device and reason).
  bool Connect(const std::string& password);
  // Opens the port for an action; closed by PortGuard.
  bool OpenPort() { return OpenPort(service_.port); }
  // The same for `port`, a session of its own on this terminal's line.
  bool OpenPort(Port& port);
  // The line and pump, for a session of the terminal's own beside the window's model; its
  // waits traced as the model's are.
  SerialLine& line() { return *used_; }
  StopPump& pump() { return pump_; }
  void Trace(Link& link) {
    if (recorder_) link.SetWaitObserver(&*recorder_);
  }
  // Ctrl-C raises the session's AbortFlag as "Прервать" does.
  void HearCtrlC() { pump_.Watch(service_.session.AbortFlag); }

  Service& service() { return service_; }
  ConsoleDialogs& dialogs() { return dialogs_; }
  const PortPlace& place() const { return place_; }
  bool alone() const { return alone_; }
  void Say(const std::string& utf8Text) const;

 private:
  int Port() const { return place_.port == 0 ? kFirstPort : place_.port; }
  void PortFailed(PortFailure failure) const;
  SerialLine& Line(trace::TraceFile* trace);

  PortPlace place_;
  int baud_;
  std::string program_;
  bool alone_;
  std::unique_ptr<SerialLine> line_;
  std::optional<trace::TraceRecorder> recorder_;
  std::optional<trace::TracedLine> traced_;
  SerialLine* used_ = nullptr;
  StopPump pump_;
  ConsoleDialogs dialogs_;
  Service service_;
};

// Runs `work` for each place: alone on this thread, or each on a thread of its own, its end
// told after its name, then a summary. The exit status: 0 only when each ended 0; else 5
// after Ctrl-C, else the highest of theirs.
// `work` hears the place's index in `places`.
int RunOnPlaces(const std::string& program, const std::vector<PortPlace>& places,
                const std::function<int(std::size_t index, bool alone)>& work);

}  // namespace lmk::tools
