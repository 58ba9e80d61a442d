/*
 * Builds the main window's first state. The form is designed, the rate list is filled with the
 * default rate chosen, each port from kFirstPort to kLastPort is probed into the port list and
 * PortTable, and the selection is reset. The saved settings are read only after the working folder
 * is chosen and can override the reset port and rate. With no port found, the position becomes 0
 * and a message tells the user to quit.
 */
#include "baud_rates.h"
#include "cp1251.h"
#include "form_controls.h"
#include "form_design.h"
#include "group_one_entries.h"
#include "handlers.h"
#include "settings_file.h"
#include "working_folder.h"

namespace lmk {

namespace {

// Lists every port that opens at the default rate in `com` and in PortTable slots 1 upwards.
void ScanPorts(Service& service) {
  PortGuard guard(service.port);
  std::size_t slot = 1;
  for (int n = kFirstPort; n <= kLastPort; ++n) {
    // A port that fails to open is left out, and one that opens is closed at once, so the scan
    // holds no port afterwards.
    if (service.port.OpenPort(n, kDefaultBaudRate) != 0) continue;
    service.port.ClosePort();
    service.form.com.items.push_back("Com " + std::to_string(n));
    // Slots fill consecutively from 1, so the n-th listed port sits in slot n and PortPosition n
    // selects list item n-1.
    service.state.PortTable[slot++] = static_cast<std::uint8_t>(n);
  }
  service.form.com.selected = service.form.com.items.empty() ? -1 : 0;
}

// PortTable is zeroed before the scan and slot 1 takes the first port found, so this slot alone
// tells whether any was found.
bool AnyPortFound(const ServiceState& state) { return state.PortTable[1] != 0; }

void SelectPosition(Service& service, int position) {
  service.state.PortPosition = position;
  service.form.com.selected = position - 1;
}

void SelectSavedPort(Service& service, int port) {
  if (!AnyPortFound(service.state)) return SelectPosition(service, 0);
  const auto& table = service.state.PortTable;
  if (port >= kFirstPort && port <= kLastPort) {
    for (int slot = 1; slot <= kLastPort; ++slot) {
      if (table[static_cast<std::size_t>(slot)] == port) return SelectPosition(service, slot);
    }
  }
  // A saved port that was not found, or lies outside the range, falls back to the first listed
  // port.
  SelectPosition(service, 1);
}

void RestoreSettings(Service& service) {
  const auto saved = ReadSettingsFile(service.state.WorkingFolder);
  if (!saved) return;
  SelectSavedPort(service, saved->port);
  // ParseSettings has already checked baudCode against kBaudRates, so the index is in range.
  service.state.BaudRate = kBaudRates[static_cast<std::size_t>(saved->baudCode)];
  service.form.speed.selected = saved->baudCode;
}

void ResetSelection(ServiceState& state) {
  state.BaudRate = kDefaultBaudRate;
  state.PortPosition = 1;
  state.TableGroup = 1;
  state.EntryIndex = 0;
  state.SettingNumber = 0;
  state.FieldNumber = 1;
}

void HideUntilConnected(MainForm& form) {
  Show(form, {kValueField});
  Hide(form, {kRulerLabel, kValueList, kGroupList, kEntryList, kRunButton, kAbortButton,
              kFindButton, kViewButton, kEditButton, kStartButton, kProgressLabel,
              kProgressCount});
}

}  // namespace

void BuildMainWindow(Service& service, const StartupOptions& options) {
  auto& state = service.state;
  auto& form = service.form;
  DesignMainForm(form);
  state.PortTable.fill(0);
  state.WorkingFolder = options.currentFolder;
  FillList(form.speed, BaudRateLines());
  form.speed.selected = *BaudIndex(kDefaultBaudRate);
  state.BaudRate = kDefaultBaudRate;
  ScanPorts(service);
  FillList(form.typ_zag, TableGroupNames());
  FillList(form.ts_nom_kkm, GroupOneEntries());
  Edit1Change(service, "");
  ResetSelection(state);
  HideUntilConnected(form);
  service.session.AbortFlag = 0;
  // Settings are restored after this line, so they come from the chosen folder.
  state.WorkingFolder = ChooseWorkingFolder(state.WorkingFolder, options.probeFolder);
  RestoreSettings(service);
  if (!AnyPortFound(state)) {
    // Every exchange then fails on the port; only "Выход" stays useful.
    state.PortPosition = 0;
    service.dialogs.ShowMessage(
        cp1251("Не найдено ни одного свободного COM-порта.\rЗавершите работу программы"));
  }
}

void FormCreate(Service& service) { service.form.Label4.caption = NoRegisterCaption(); }

}  // namespace lmk
