/*
 * Maps the program's control names to the core handlers the window binds.
 */
#include "bindings.h"

#include "handlers.h"
#include "rom_dump.h"
#include "table_handlers.h"

namespace lmk::ui {

Bindings ProgramBindings(Operations& operations, BarcodeWindow& barcodeWindow) {
  Bindings b;
  b.clicks["BitBtn1"] = BitBtn1Click;
  b.clicks["BitBtn2"] = BitBtn2Click;
  // These lambdas hold references, so operations and barcodeWindow must outlive the returned
  // Bindings and every copy of its handlers.
  b.clicks["BitBtn3"] = [&barcodeWindow](Service& s) { BitBtn3Click(s, barcodeWindow); };
  b.clicks["BitBtn4"] = BitBtn4Click;
  b.clicks["BitBtn5"] = [&operations](Service& s) { BitBtn5Click(s, operations); };
  b.clicks["BitBtn6"] = BitBtn6Click;
  b.clicks["BitBtn7"] = [&operations](Service& s) { BitBtn7Click(s, operations); };
  b.clicks["BitBtn8"] = [&operations](Service& s) { BitBtn8Click(s, operations); };
  b.clicks["BitBtn9"] = [&operations](Service& s) { BitBtn9Click(s, operations); };
  b.clicks["BitBtn10"] = BitBtn10Click;
  // Drop-down lists are bound by name to handlers that take the chosen index.
  b.choices["com"] = comChange;
  b.choices["speed"] = speedChange;
  b.choices["typ_zag"] = typ_zagChange;
  b.choices["ts_nom_kkm"] = ts_nom_kkmChange;
  b.choices["nastr"] = nastrChange;
  b.valueEdited = Edit1Change;
  return b;
}

}  // namespace lmk::ui
