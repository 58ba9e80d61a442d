#include "control_events.h"

#include "dump_handlers.h"
#include "handlers.h"
#include "table_handlers.h"

namespace lmk {

namespace {

constexpr std::string_view kAbortControl = "BitBtn6";  // "Прервать"

// Holds the window busy while one input is handled, on every way out.
class BusyWindow {
 public:
  explicit BusyWindow(MainForm& form) : form_(form) { form_.busy = true; }
  ~BusyWindow() { form_.busy = false; }
  BusyWindow(const BusyWindow&) = delete;
  BusyWindow& operator=(const BusyWindow&) = delete;

 private:
  MainForm& form_;
};

template <class Handler>
void HandleInput(Service& service, Handler&& handler) {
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
  HandleInput(service, [&] { handler->second(service); });
}

void ControlEvents::Choose(Service& service, std::string_view control, int index) const {
  const auto handler = choices.find(control);
  if (handler == choices.end()) return;
  HandleInput(service, [&] { handler->second(service, index); });
}

void ControlEvents::Edit(Service& service, const std::string& text) const {
  if (!valueEdited) return;
  HandleInput(service, [&] { valueEdited(service, text); });
}

ControlEvents ProgramEvents(Operations& operations, BarcodeWindow& barcodeWindow) {
  ControlEvents e;
  e.clicks["BitBtn1"] = BitBtn1Click;
  e.clicks["BitBtn2"] = BitBtn2Click;
  e.clicks["BitBtn3"] = [&barcodeWindow](Service& s) { BitBtn3Click(s, barcodeWindow); };
  e.clicks["BitBtn4"] = BitBtn4Click;
  e.clicks["BitBtn5"] = [&operations](Service& s) { BitBtn5Click(s, operations); };
  e.clicks["BitBtn6"] = BitBtn6Click;
  e.clicks["BitBtn7"] = [&operations](Service& s) { BitBtn7Click(s, operations); };
  e.clicks["BitBtn8"] = [&operations](Service& s) { BitBtn8Click(s, operations); };
  e.clicks["BitBtn9"] = [&operations](Service& s) { BitBtn9Click(s, operations); };
  e.clicks["BitBtn10"] = BitBtn10Click;
  e.choices["com"] = comChange;
  e.choices["speed"] = speedChange;
  e.choices["typ_zag"] = typ_zagChange;
  e.choices["ts_nom_kkm"] = ts_nom_kkmChange;
  e.choices["nastr"] = nastrChange;
  e.valueEdited = Edit1Change;
  return e;
}

}  // namespace lmk
