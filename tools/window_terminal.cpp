/*
 * Drives one terminal through the window's model from the command line, and runs such work over
 * several places at once. The constructor picks a device line or the system line, wraps it in a
 * traced line when a trace file is given, and hands the chosen line to the service, so the
 * declaration order of the members matters. Connect and OpenPort tell a port failure and name the
 * place once. RunOnPlaces gives each place a thread, waits for all of them, then prints a summary
 * and folds the statuses into one.
 */
#include "window_terminal.h"

#include <algorithm>
#include <thread>

#include "cp1251.h"
#include "exit_status.h"
#include "form_controls.h"
#include "handlers.h"
#include "result_messages.h"
#include "stop_signals.h"
#include "system_line.h"
#include "terminal_text.h"
#include "value_field.h"

namespace lmk::tools {

WindowTerminal::WindowTerminal(const PortPlace& place, int baud, const std::string& program, bool yes, bool alone,
                               trace::TraceFile* trace)
    : place_(place), baud_(baud), program_(alone ? program : program + ": " + PlaceName(place)), alone_(alone),
      line_(place.port == 0 ? MakeDeviceLine(place.device) : MakeSystemLine()), dialogs_(program_, yes),
      service_(Line(trace), pump_, dialogs_) {
  // recorder_ is filled only inside Line, which service_'s initialiser calls, so at this point it
  // tells whether tracing is on.
  if (recorder_) service_.link.SetWaitObserver(&*recorder_);
}

// Runs before service_ is built and relies on line_, recorder_ and traced_ being declared earlier.
// used_ ends as either the bare line or its traced wrapper, and line() then returns that.
SerialLine& WindowTerminal::Line(trace::TraceFile* trace) {
  used_ = line_.get();
  if (trace == nullptr) return *used_;
  recorder_.emplace(*trace);
  traced_.emplace(*line_, *recorder_, [this](int) { return PlaceDevice(place_); });
  used_ = &*traced_;
  return *used_;
}

void WindowTerminal::Say(const std::string& utf8Text) const { PrintMessage(program_, utf8Text); }

void WindowTerminal::PortFailed(PortFailure failure) const {
  // The place is named once: alone after the window's message, else already before it.
  Say(alone_ ? PortFailureLine(failure, place_, baud_)
             : Cp1251ToUtf8(PortFailureMessage()) + ": " + PortFailureReason(failure, baud_));
}

bool WindowTerminal::Connect(const std::string& password) {
  // Slot 1 of the port table is filled and selected, so the model's connect uses this terminal's
  // port.
  service_.state.PortTable[1] = static_cast<std::uint8_t>(Port());
  service_.state.PortPosition = 1;
  service_.state.BaudRate = baud_;
  Edit1Change(service_, password);
  dialogs_.Hold(true);
  BitBtn2Click(service_);
  const bool connected = (service_.form.*kGroupList).visible;
  const PortFailure failure = service_.port.LastFailure();
  if (connected || failure != PortFailure::kNone) dialogs_.Forget();
  dialogs_.Release();
  if (!connected && failure != PortFailure::kNone) PortFailed(failure);
  return connected;
}

bool WindowTerminal::OpenPort(lmk::Port& port) {
  if (port.OpenPort(Port(), baud_) == kPortOpened) return true;
  PortFailed(port.LastFailure());
  return false;
}

int RunOnPlaces(const std::string& program, const std::vector<PortPlace>& places,
                const std::function<int(std::size_t index, bool alone)>& work) {
  if (places.size() == 1) return work(0, true);
  std::vector<int> statuses(places.size(), kExitDone);
  {
    // The jthreads join as this block ends, so the counting below sees every status.
    std::vector<std::jthread> threads;
    for (std::size_t i = 0; i < places.size(); ++i) {
      threads.emplace_back([&, i] {
        statuses[i] = work(i, false);
        // Each end is printed by its own thread as it finishes, so these lines come in finishing
        // order.
        PrintMessage(program, PlaceName(places[i]) + ": " +
                                  (statuses[i] == kExitDone ? "выполнено" : "код завершения " + std::to_string(statuses[i])));
      });
    }
  }
  const auto failed = static_cast<std::size_t>(std::count_if(statuses.begin(), statuses.end(), [](int s) { return s != kExitDone; }));
  PrintMessage(program, "терминалов: " + std::to_string(statuses.size()) + "; выполнено: " +
                            std::to_string(statuses.size() - failed) + "; не выполнено: " + std::to_string(failed));
  if (StopRequested()) return kExitInterrupted;
  // For example, statuses {0, 6, 3} give 6.
  return *std::max_element(statuses.begin(), statuses.end());
}

}  // namespace lmk::tools
