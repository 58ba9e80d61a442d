/*
 * Dispatches the main window's input by control name to the handlers that ProgramEvents installs,
 * and lets one input run at a time. Click, Choose and Edit look up the handler and ignore unknown
 * names or an unset edit handler. Each then runs the handler through HandleInput, which drops the
 * input while the form is busy and otherwise marks the form busy through a BusyWindow guard for as
 * long as the handler runs. The abort button alone bypasses this, so that it can reach an
 * operation that is still running.
 */
#include "control_events.h"

#include "handlers.h"
#include "table_handlers.h"

namespace lmk {

namespace {

constexpr std::string_view kAbortControl = "BitBtn6";  // "Прервать"

// Holds the window busy while one input is handled, on every way out.
class BusyWindow {
 public:
  // Only one guard exists per handled input, because HandleInput returns before making a second
  // one while busy is set.
  explicit BusyWindow(MainForm& form) : form_(form) { form_.busy = true; }
  ~BusyWindow() { form_.busy = false; }
  BusyWindow(const BusyWindow&) = delete;
  BusyWindow& operator=(const BusyWindow&) = delete;

 private:
  MainForm& form_;
};

template <class Handler>
void HandleInput(Service& service, Handler&& handler) {
  // Input that arrives while a handler runs, for instance through events let in by its waits,
  // returns here without calling anything.
  if (service.form.busy) return;
  BusyWindow busy(service.form);
  handler();
}

}  // namespace

void ControlEvents::Click(Service& service, std::string_view control) const {
  const auto handler = clicks.find(control);
  if (handler == clicks.end()) return;
  // The abort is heard during the operation it ends.
  if (control == kAbortControl) return handler->second(service);
  // The lambda captures by reference; it runs before Click returns, so `handler` and `service` are
  // still valid.
  HandleInput(service, [&] { handler->second(service); });
}

void ControlEvents::Choose(Service& service, std::string_view control, int index) const {
  const auto handler = choices.find(control);
  if (handler == choices.end()) return;
  HandleInput(service, [&] { handler->second(service, index); });
}

void ControlEvents::Edit(Service& service, const std::string& text) const {
  // With no handler set, edits are dropped without marking the window busy.
  if (!valueEdited) return;
  HandleInput(service, [&] { valueEdited(service, text); });
}

// The lambdas hold `catalogue` and `barcodeWindow` by reference, so both must outlive the returned
// ControlEvents.
ControlEvents ProgramEvents(const Catalogue& catalogue, BarcodeWindow& barcodeWindow) {
  ControlEvents e;
  e.clicks["BitBtn1"] = BitBtn1Click;
  e.clicks["BitBtn2"] = BitBtn2Click;
  e.clicks["BitBtn3"] = [&barcodeWindow](Service& s) { BitBtn3Click(s, barcodeWindow); };
  e.clicks["BitBtn4"] = BitBtn4Click;
  e.clicks["BitBtn5"] = [&catalogue](Service& s) { BitBtn5Click(s, catalogue); };
  e.clicks["BitBtn6"] = BitBtn6Click;
  e.clicks["BitBtn7"] = [&catalogue](Service& s) { BitBtn7Click(s, catalogue); };
  e.clicks["BitBtn8"] = [&catalogue](Service& s) { BitBtn8Click(s, catalogue); };
  e.clicks["BitBtn9"] = [&catalogue](Service& s) { BitBtn9Click(s, catalogue); };
  e.clicks["BitBtn10"] = [&catalogue](Service& s) { BitBtn10Click(s, catalogue); };
  // A choice handler receives the chosen index; the typ_zag and ts_nom_kkm handlers also receive
  // the catalogue.
  e.choices["com"] = comChange;
  e.choices["speed"] = speedChange;
  e.choices["typ_zag"] = [&catalogue](Service& s, int i) { typ_zagChange(s, catalogue, i); };
  e.choices["ts_nom_kkm"] = [&catalogue](Service& s, int i) {
    ts_nom_kkmChange(s, catalogue, i);
  };
  e.choices["nastr"] = nastrChange;
  e.valueEdited = Edit1Change;
  return e;
}

}  // namespace lmk
