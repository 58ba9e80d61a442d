#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "json_writer.h"
#include "port_options.h"
#include "port_session.h"
#include "result_codes.h"
#include "trace_file.h"
#include "tool_output.h"

namespace lmk::tools {

// What the work on one terminal came to: its exit status, the program's result code and
// message, a line of results, what was done.
struct TerminalReport {
  PortPlace place;
  int baud = 0;
  int status = 0;                   // an ExitStatus
  std::optional<ResultCode> code;   // none when the port did not open
  std::string message;              // UTF-8: the result in words
  std::string told;                 // UTF-8: a failure's line when it names the place itself
  std::string line;                 // UTF-8: the results after the place on stdout; empty: none
  JsonObject details;               // what was done, for --json
};

struct RunOptions {
  bool json = false;
  Answers answers;
  std::optional<std::filesystem::path> trace;  // one place: this file; several: FILE.comN each
};

using TerminalWork = std::function<TerminalReport(PortSession&)>;
using TerminalDone = std::function<void(const TerminalReport&)>;

// Runs `work` once for every place, side by side: each on a thread of its own with its own
// session, line, pump and trace (one place: on this thread, with a progress bar). Ctrl-C
// reaches every session's AbortFlag; a terminal that fails stops no other. `done` hears
// each report as its terminal finishes, one at a time. Returns the reports in the order of
// `places`; nullopt when a trace file cannot be created (told; nothing is run).
std::optional<std::vector<TerminalReport>> RunTerminals(const std::vector<PortPlace>& places, int baud,
                                                        ToolOutput& output, const RunOptions& options,
                                                        const TerminalWork& work, const TerminalDone& done);

// The trace files of `places` when `trace` is given (one: FILE; several: FILE.comN each),
// created before any work; nullopt when one cannot be (told). Without `trace`, nullptrs.
std::optional<std::vector<std::unique_ptr<trace::TraceFile>>> CreateTraceFiles(
    const std::vector<PortPlace>& places, ToolOutput& output, const std::optional<std::filesystem::path>& trace);

// The trace file of a place when several are traced: "FILE.comN".
std::filesystem::path TraceFileOf(const std::filesystem::path& file, const PortPlace& place, bool several);

// The report as --json prints it: port, device (and where a link leads), baud, status, code,
// message, then what was done.
JsonObject ReportObject(const TerminalReport& report);

// The usual telling of a report: with --json its object on stdout; else a success's line
// on stdout ("Com 1 (...), 9600 бод: ..."), a failure on stderr, naming the place.
void TellReport(ToolOutput& output, const RunOptions& options, const TerminalReport& report);

// The summary of several terminals on stderr, and the exit status of them all: 0 when every
// one succeeded, 5 after Ctrl-C, else the highest of their statuses.
int Summarise(ToolOutput& output, const std::vector<TerminalReport>& reports);

// Reports of the usual ends: the port did not open (6), Ctrl-C (5), a code of the program's
// with its message and the exit status given.
TerminalReport PortNotOpened(PortSession& terminal, int baud);
TerminalReport Interrupted(PortSession& terminal, int baud);
TerminalReport Ended(PortSession& terminal, int baud, ResultCode code, int status);

}  // namespace lmk::tools
