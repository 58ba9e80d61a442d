/*
 * Serves one terminal from the shell and maps its results to lmk's exit statuses. The constructor
 * builds the line (traced when asked), the dialogs, progress and session. Connect or OpenPort then
 * opens the port and tells any failure through Say. Connect also keeps the identification's code,
 * which NoConnectionStatus and Finish read afterwards. RunOnPlaces runs one work per place, on a
 * thread of its own when there are several, and folds their statuses into one.
 */
#include "session_terminal.h"

#include <algorithm>
#include <thread>

#include "cp1251.h"
#include "exit_status.h"
#include "identification.h"
#include "port.h"
#include "result_messages.h"
#include "stop_signals.h"
#include "system_line.h"
#include "terminal_text.h"
#include "unless_thrown.h"

namespace lmk::tools {

// When not alone, the place's name joins the program prefix, so every message of this terminal
// names it; the bar is drawn only for a terminal served alone.
SessionTerminal::SessionTerminal(const PortPlace& place, int baud, const std::string& program, bool yes,
                                 bool alone, trace::TraceFile* trace, bool bar)
    : place_(place), baud_(baud), program_(alone ? program : program + ": " + PlaceName(place)), alone_(alone),
      line_(place.port == 0 ? MakeDeviceLine(place.device) : MakeSystemLine()), dialogs_(program_, yes),
      progress_(pump_, alone && bar), session_(Line(trace), pump_, dialogs_, progress_) {
  if (recorder_) session_.link.SetWaitObserver(&*recorder_);
  pump_.Watch(session_.AbortFlag);
}

SerialLine& SessionTerminal::Line(trace::TraceFile* trace) {
  if (trace == nullptr) return *line_;
  recorder_.emplace(*trace);
  traced_.emplace(*line_, *recorder_, [this](int) { return PlaceDevice(place_); });
  return *traced_;
}

void SessionTerminal::Say(const std::string& utf8Text) const { PrintMessage(program_, utf8Text); }

void SessionTerminal::PortFailed(PortFailure failure) const {
  // The place is named once: alone after the window's message, else already before it.
  Say(alone_ ? PortFailureLine(failure, place_, baud_)
             : Cp1251ToUtf8(PortFailureMessage()) + ": " + PortFailureReason(failure, baud_));
}

bool SessionTerminal::Connect(const std::string& password) {
  if (!OpenPort()) return false;
  PortGuard guard(session_.port);
  ResultCode result = UnlessThrown([&] { return Identify(session_, password).result; }, kInternalError);
  // Ctrl-C cut the wait short: whatever the cut wait made of it, the connection was interrupted.
  if (result != kOk && session_.AbortFlag == 1) result = kAborted;
  // Kept for NoConnectionStatus and Finish; it stays nullopt when OpenPort failed, because Connect
  // returns before the identification then.
  connection_ = result;
  // Only an interruption or a failed exchange is told here; the other codes are left to the
  // caller.
  if (result == kAborted || IsExchangeFailure(result)) Say(TerminalText(*ResultMessage(result)));
  return result == kOk;
}

int SessionTerminal::Finish(ToolOutput* json, const std::optional<Outcome>& outcome, int status,
                            const JsonObject& done) const {
  if (json == nullptr) return status;
  TerminalReport report;
  report.place = place_;
  report.baud = baud_;
  report.status = status;
  report.code = outcome ? std::optional<ResultCode>(outcome->code) : connection_;
  if (outcome && !outcome->message.empty()) {
    report.message = TerminalText(outcome->message);
  } else if (report.code) {
    if (const auto text = ResultMessage(*report.code)) report.message = TerminalText(*text);
  } else {
    // Neither an outcome nor a connection code means Connect stopped at the port, so the port's
    // failure and its reason are reported instead.
    report.message = Cp1251ToUtf8(PortFailureMessage()) + ": " + PortFailureReason(session_.port.LastFailure(), baud_);
  }
  report.details = done;
  json->Result(ReportObject(report).Text());
  return status;
}

bool SessionTerminal::OpenPort() {
  // Port() opens a device named on the command line as kFirstPort.
  if (session_.port.OpenPort(Port(), baud_) == kPortOpened) return true;
  PortFailed(session_.port.LastFailure());
  return false;
}

int SessionTerminal::NoConnectionStatus() const {
  return connection_ == kAborted ? kExitInterrupted : kExitNoConnection;
}

int SessionTerminal::ExitStatusOf(ResultCode code, bool fileFault) const {
  // Interruption is checked first and wins even over kOk, so a Ctrl-C, including one at a
  // question, yields kExitInterrupted whatever the code.
  if (code == kAborted || dialogs_.Interrupted() || session_.AbortFlag == 1) return kExitInterrupted;
  if (code == kOk) return kExitDone;
  if (dialogs_.Declined()) return kExitDeclined;
  return fileFault ? kExitFileError : kExitEntryFailed;
}

int RunOnPlaces(const std::string& program, const std::vector<PortPlace>& places,
                const std::function<int(std::size_t index, bool alone)>& work, bool quiet) {
  // A single place runs on this thread, with no per-place line and no summary.
  if (places.size() == 1) return work(0, true);
  std::vector<int> statuses(places.size(), kExitDone);
  {
    // Leaving this block destroys the jthreads, which joins each one before statuses is read
    // below.
    std::vector<std::jthread> threads;
    for (std::size_t i = 0; i < places.size(); ++i) {
      threads.emplace_back([&, i] {
        // Each thread writes only its own slot, and i is captured by value, so the vector needs no
        // lock.
        statuses[i] = work(i, false);
        if (quiet && statuses[i] == kExitDone) return;
        PrintMessage(program, PlaceName(places[i]) + ": " +
                                  (statuses[i] == kExitDone ? "выполнено" : "код завершения " + std::to_string(statuses[i])));
      });
    }
  }
  const auto failed = static_cast<std::size_t>(std::count_if(statuses.begin(), statuses.end(), [](int s) { return s != kExitDone; }));
  if (!quiet) PrintMessage(program, "терминалов: " + std::to_string(statuses.size()) + "; выполнено: " +
                            std::to_string(statuses.size() - failed) + "; не выполнено: " + std::to_string(failed));
  if (StopRequested()) return kExitInterrupted;
  // Otherwise the highest status wins: with kExitDone as 0, statuses {0, 3, 4} give 4.
  return *std::max_element(statuses.begin(), statuses.end());
}

}  // namespace lmk::tools
