#pragma once

#include "barcode_window.h"
#include "entry_address.h"
#include "service.h"

namespace lmk {

// Change events of the group list typ_zag and the entry list ts_nom_kkm: the entry list,
// the selection in ServiceState, the value editor and the buttons of the choice.
void typ_zagChange(Service& service, int index);
void ts_nom_kkmChange(Service& service, int index);
// Change event of the value list nastr: the value a list write sends.
void nastrChange(Service& service, int index);

// " Считать из ЛМК": reads the chosen entry into its editor. `barcodeWindow` edits the
// weight-barcode layouts when that setting is read.
void BitBtn3Click(Service& service, BarcodeWindow& barcodeWindow);
// "Записать в ЛМК": writes the value of the chosen entry.
void BitBtn4Click(Service& service);

// The entry chosen in the window.
inline EntryAddress ChosenEntry(const ServiceState& state) {
  return {state.TableGroup, state.EntryIndex, state.SettingNumber, state.FieldNumber};
}

}  // namespace lmk
