#pragma once

#include <memory>
#include <optional>
#include <string>

#include "console_progress.h"
#include "port_conversation.h"
#include "port_options.h"
#include "serial_line.h"
#include "session.h"
#include "stop_pump.h"
#include "trace_file.h"
#include "trace_recorder.h"
#include "traced_line.h"

namespace lmk::tools {

// How one terminal is served, besides its place.
struct PortSetup {
  std::string prefix;  // put before its messages: its name when several are served
  Answers answers;
  bool bar = false;                     // a progress bar on stderr
  trace::TraceFile* trace = nullptr;    // where its exchange is traced; nullptr: nowhere
};

// One terminal as a command works on it: the system's line on its port or device (traced
// when asked, the waits' tries too), a pump that hears Ctrl-C, its conversation and
// progress, and the session over them. Nothing is shared with another terminal's.
class PortSession {
 public:
  PortSession(const PortPlace& place, ToolOutput& output, const PortSetup& setup);
  PortSession(const PortSession&) = delete;
  PortSession& operator=(const PortSession&) = delete;

  const PortPlace& place() const { return place_; }
  Session& session() { return session_; }
  PortConversation& talk() { return talk_; }
  // Whether Ctrl-C has reached this session.
  bool aborted() const { return session_.AbortFlag == 1; }

  // Opens the place's port at `baud`; closed by PortGuard or the next open.
  PortOpening Open(int baud);
  PortFailure LastFailure() const { return session_.port.LastFailure(); }

 private:
  SerialLine& Line(trace::TraceFile* trace);

  PortPlace place_;
  std::unique_ptr<SerialLine> system_;
  std::optional<trace::TraceRecorder> recorder_;
  std::optional<trace::TracedLine> traced_;
  StopPump pump_;
  PortConversation talk_;
  ConsoleProgress progress_;
  Session session_;
};

}  // namespace lmk::tools
