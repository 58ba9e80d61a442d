#pragma once

#include <functional>

#include "barcode_window.h"
#include "catalogue.h"
#include "entry_address.h"
#include "service.h"
#include "table_groups.h"

namespace lmk {

// Change events of the group list typ_zag and the entry list ts_nom_kkm: the entry list from
// the catalogue, the selection in ServiceState, the value editor and the buttons of the choice.
void typ_zagChange(Service& service, const Catalogue& catalogue, int index);
void ts_nom_kkmChange(Service& service, const Catalogue& catalogue, int index);

// A table group of the catalogue: its list under the register model, and `chosen` for what
// choosing one of its entries shows beyond the selection (nothing when empty).
CatalogueGroup TableCatalogueGroup(TableGroupNumber number,
                                   std::function<void(Service&, int)> chosen = {});
// What choosing an entry shows in "8.Настройка ЛМК", "9.Раскладка клавиатуры" and
// "13.Настройка ФР".
void ChooseTerminalSetting(Service& service, int index);
void ChooseKey(Service& service, int index);
void ChooseRegisterSetting(Service& service, int index);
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
