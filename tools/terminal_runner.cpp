/*
 * Runs one work per terminal place and turns what each work returns into reports. CreateTraceFiles
 * opens every trace before any port is opened. RunTerminals then gives each place a PortSession:
 * on the caller's thread for one place, or on a thread each for several. It passes each finished
 * report to `done` under a mutex. ReportObject, TellReport and Summarise print the reports and
 * fold them into one exit status. PortNotOpened, Interrupted and Ended build the usual reports a
 * work returns.
 */
#include "terminal_runner.h"

#include <algorithm>
#include <cerrno>
#include <memory>
#include <mutex>
#include <thread>

#include "cp1251.h"
#include "exit_status.h"
#include "file_problem.h"
#include "result_messages.h"
#include "stop_signals.h"
#include "terminal_text.h"

namespace lmk::tools {

namespace {

std::string Reason(int error) {
  // O_NOFOLLOW refuses a link with ELOOP.
  return error == ELOOP ? "это символическая ссылка" : SystemReason(error);
}

}  // namespace

std::optional<std::vector<std::unique_ptr<trace::TraceFile>>> CreateTraceFiles(
    const std::vector<PortPlace>& places, ToolOutput& output, const std::optional<std::filesystem::path>& trace) {
  // Without a trace path every place gets a null file, so no session traces anything.
  std::vector<std::unique_ptr<trace::TraceFile>> files(places.size());
  if (!trace) return files;
  for (std::size_t i = 0; i < places.size(); ++i) {
    const std::filesystem::path path = TraceFileOf(*trace, places[i], places.size() > 1);
    // The file tells of its own failed write; the exchange goes on without it.
    auto file = std::make_shared<trace::TraceFile*>(nullptr);
    const auto onWriteError = [&output, file, path](const std::string&) {
      output.Say("Трассировка не записана: " + path.string() + ": " + Reason((*file)->writeError()) +
                 "; обмен продолжается без неё");
    };
    int error = 0;
    files[i] = trace::TraceFile::Create(path, error, onWriteError);
    if (!files[i]) {
      output.Say("Файл трассировки не создан: " + path.string() + ": " + Reason(error));
      // One failure stops the whole run: the files already created for earlier places are
      // destroyed with the vector.
      return std::nullopt;
    }
    *file = files[i].get();
  }
  return files;
}

std::filesystem::path TraceFileOf(const std::filesystem::path& file, const PortPlace& place, bool several) {
  if (!several) return file;
  std::filesystem::path named = file;
  // With several places each trace gets the port as a suffix: trace.log for Com 3 becomes
  // trace.log.com3.
  named += ".com" + std::to_string(place.port);
  return named;
}

std::optional<std::vector<TerminalReport>> RunTerminals(const std::vector<PortPlace>& places, int baud,
                                                        ToolOutput& output, const RunOptions& options,
                                                        const TerminalWork& work, const TerminalDone& done) {
  auto traces = CreateTraceFiles(places, output, options.trace);
  if (!traces) return std::nullopt;
  const bool several = places.size() > 1;
  std::vector<TerminalReport> reports(places.size());
  std::mutex doneMutex;
  const auto serve = [&](std::size_t i) {
    // The name prefix is used only when several terminals share the output, and the bar only for a
    // single terminal when the output is not quiet.
    const PortSetup setup{several ? PlaceName(places[i]) + ": " : std::string(), options.answers,
                          !several && !output.quiet(), (*traces)[i].get()};
    TerminalReport report;
    {
      // The session lives only in this block, so its line is released before the report reaches
      // `done`.
      PortSession terminal(places[i], output, setup);
      report = work(terminal);
    }
    report.place = places[i];
    // A work that leaves baud at 0 gets the run's rate.
    if (report.baud == 0) report.baud = baud;
    // Serialises the calls to `done` across the threads, so they never overlap.
    const std::lock_guard hold(doneMutex);
    if (done) done(report);
    reports[i] = std::move(report);
  };
  if (!several) {
    // No places give an empty list of reports.
    if (!places.empty()) serve(0);
    return reports;
  }
  std::vector<std::jthread> threads;
  threads.reserve(places.size());
  for (std::size_t i = 0; i < places.size(); ++i) threads.emplace_back(serve, i);
  threads.clear();  // joins them all
  return reports;
}

JsonObject ReportObject(const TerminalReport& report) {
  JsonObject object;
  // A device place has port 0 and is written with a null port.
  if (report.place.port == 0) {
    object.AddNull("port");
  } else {
    object.Add("port", report.place.port);
  }
  object.Add("device", PlacePath(report.place).string());
  const std::filesystem::path target = PlaceTarget(report.place);
  if (!target.empty()) object.Add("target", target.string());
  object.Add("baud", report.baud).Add("status", report.status);
  if (report.code) {
    object.Add("code", static_cast<int>(*report.code));
  } else {
    object.AddNull("code");
  }
  object.Add("message", report.message).Append(report.details);
  return object;
}

void TellReport(ToolOutput& output, const RunOptions& options, const TerminalReport& report) {
  if (options.json) {
    output.Result(ReportObject(report).Text());
  } else if (report.status == kExitDone && !report.line.empty()) {
    output.Result(PlaceName(report.place) + ", " + std::to_string(report.baud) + " бод: " + report.line);
  }
  if (report.status != kExitDone) {
    // `told` takes precedence when it is set, as PortNotOpened sets it with the place's device and
    // reason.
    output.Say(report.told.empty() ? PlaceName(report.place) + ": " + report.message : report.told);
  }
}

int Summarise(ToolOutput& output, const std::vector<TerminalReport>& reports) {
  const auto failed = static_cast<std::size_t>(
      std::count_if(reports.begin(), reports.end(), [](const TerminalReport& r) { return r.status != kExitDone; }));
  if (reports.size() > 1) {
    output.Note("терминалов: " + std::to_string(reports.size()) + "; выполнено: " +
               std::to_string(reports.size() - failed) + "; не выполнено: " + std::to_string(failed));
  }
  // A stop request overrides every status; otherwise the highest one wins.
  if (StopRequested()) return kExitInterrupted;
  int status = kExitDone;
  for (const auto& report : reports) status = std::max(status, report.status);
  return status;
}

TerminalReport PortNotOpened(PortSession& terminal, int baud) {
  TerminalReport report;
  report.baud = baud;
  report.status = kExitNoConnection;
  // message leaves the place out for the JSON object, which has its own port and device fields;
  // told names the place for the shell.
  report.message = Cp1251ToUtf8(PortFailureMessage()) + ": " + PortFailureReason(terminal.LastFailure(), baud);
  report.told = PortFailureLine(terminal.LastFailure(), terminal.place(), baud);
  return report;
}

TerminalReport Interrupted(PortSession&, int baud) {
  TerminalReport report;
  report.baud = baud;
  report.status = kExitInterrupted;
  report.code = kAborted;
  report.message = TerminalText(*ResultMessage(kAborted));
  return report;
}

TerminalReport Ended(PortSession&, int baud, ResultCode code, int status) {
  TerminalReport report;
  report.baud = baud;
  report.status = status;
  report.code = code;
  if (const auto text = ResultMessage(code)) report.message = TerminalText(*text);
  return report;
}

}  // namespace lmk::tools
