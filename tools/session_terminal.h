#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "console_dialogs.h"
#include "console_progress.h"
#include "port_options.h"
#include "serial_line.h"
#include "session.h"
#include "stop_pump.h"
#include "terminal_runner.h"
#include "tool_output.h"
#include "trace_file.h"
#include "trace_recorder.h"
#include "traced_line.h"

namespace lmk::tools {

// One terminal served from a shell: the system's line on the place (traced when asked), a
// pump that sleeps and hears Ctrl-C as "Прервать", the boxes on the command line, the bar
// (for a terminal served alone), and the session the features work on.
class SessionTerminal {
 public:
  // `program` goes before every message: the terminal's name follows it when not `alone`.
  // `trace`: where its exchange is traced, the waits' tries too; nullptr: nowhere.
  // `bar`: a progress bar on stderr (only for a terminal served alone).
  SessionTerminal(const PortPlace& place, int baud, const std::string& program, bool yes, bool alone,
                  trace::TraceFile* trace = nullptr, bool bar = true);
  SessionTerminal(const SessionTerminal&) = delete;
  SessionTerminal& operator=(const SessionTerminal&) = delete;

  // The identification with the password, as "Установить связь" makes it; a failed exchange
  // is told, a port's failure with its device and reason.
  bool Connect(const std::string& password);
  // Opens the port for an action; closed by PortGuard.
  bool OpenPort();
  // lmk's exit status when Connect or OpenPort failed: no connection, or interrupted.
  int NoConnectionStatus() const;
  // lmk's exit status for an operation that ended with `code`: interrupted (Ctrl-C, at a
  // question too), done, declined at a question, or failed (a file failure when the
  // operation ended on its file: `fileFault`).
  int ExitStatusOf(ResultCode code, bool fileFault = false) const;
  // Returns `status`; with `json` first prints this terminal's object there: an operation's
  // end with what was `done`, or the connection's failure (`outcome` nullopt: the code of the
  // identification, none when the port did not open).
  int Finish(ToolOutput* json, const std::optional<Outcome>& outcome, int status, const JsonObject& done = {}) const;

  Session& session() { return session_; }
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
  StopPump pump_;
  ConsoleDialogs dialogs_;
  ConsoleProgress progress_;
  Session session_;
  std::optional<ResultCode> connection_;
};

// Runs `work` for each place: alone on this thread, or each on a thread of its own, its end
// told after its name, then a summary. The exit status: 0 only when each ended 0; else 5
// after Ctrl-C, else the highest of theirs. `quiet`: only the failures are told.
// `work` hears the place's index in `places`.
int RunOnPlaces(const std::string& program, const std::vector<PortPlace>& places,
                const std::function<int(std::size_t index, bool alone)>& work, bool quiet = false);

}  // namespace lmk::tools
