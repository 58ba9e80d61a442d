#include "catalogue.h"
#include "form_controls.h"
#include "handlers.h"
#include "port_status.h"
#include "result_messages.h"
#include "unless_thrown.h"

namespace lmk {

void ShowEntryButtons(MainForm& form, EntryButtons buttons) {
  if (buttons == EntryButtons::kFindViewEdit) {
    Show(form, {kFindButton, kViewButton, kEditButton});
    Hide(form, {kRunButton});
  } else {
    Hide(form, {kFindButton, kViewButton, kEditButton, kStartButton});
    Show(form, {kRunButton});
  }
}

namespace {

const CatalogueGroup* ChosenGroup(const Service& service, const Catalogue& catalogue) {
  return catalogue.Group(service.state.TableGroup);
}

// The chosen entry's operation; a group that runs nothing on this port succeeds.
ResultCode RunChosenEntry(Service& service, const Catalogue& catalogue, ActionMode mode) {
  const CatalogueGroup* group = ChosenGroup(service, catalogue);
  if (group == nullptr || group->runs != GroupRuns::kOnPort) return kOk;
  const CatalogueEntry* entry = catalogue.Entry(group->number, service.state.EntryIndex);
  if (entry == nullptr || !entry->operation) return kInternalError;
  return entry->operation(service, mode);
}

void ShowChosenEntryButtons(Service& service, const Catalogue& catalogue) {
  const CatalogueEntry* entry =
      catalogue.Entry(service.state.TableGroup, service.state.EntryIndex);
  ShowEntryButtons(service.form, entry != nullptr ? entry->buttons : EntryButtons::kRun);
}

ResultCode RunOnPort(Service& service, const Catalogue& catalogue, ActionMode mode) {
  PortGuard guard(service.port);
  service.session.AbortFlag = 0;
  return RunChosenEntry(service, catalogue, mode);
}

void RunOperation(Service& service, const Catalogue& catalogue, ActionMode mode) {
  auto& form = service.form;
  Hide(form, {kExitButton, kRunButton, kFindButton, kViewButton, kEditButton, kStartButton,
              kConnectButton});
  if (OpenSelectedPort(service) != kPortOpened) {
    service.dialogs.ShowMessage(PortFailureMessage());
    Show(form, {kConnectButton});
    return;
  }
  const ResultCode result = UnlessThrown([&] { return RunOnPort(service, catalogue, mode); },
                                  kInternalError);
  Hide(form, {kAbortButton, kFindButton, kViewButton, kEditButton, kStartButton});
  ShowResultMessage(service.dialogs, result);
  Show(form, {kExitButton});
  ShowChosenEntryButtons(service, catalogue);
  Show(form, {kConnectButton});
  service.session.AbortFlag = 0;
}

ResultCode RunFileOperation(Service& service, const Catalogue& catalogue) {
  const CatalogueEntry* entry =
      catalogue.Entry(service.state.TableGroup, service.state.EntryIndex);
  if (entry == nullptr || !entry->operation) return kInternalError;
  return entry->operation(service, kModeRun);
}

void RunFileOperations(Service& service, const Catalogue& catalogue) {
  auto& form = service.form;
  // Files only, but nothing else starts meanwhile, nor does the program end.
  Hide(form, {kRunButton, kExitButton, kConnectButton});
  Show(form, {kAbortButton, kWaitLabel});
  // An abort pressed before or left over by the operation never reaches the next action.
  service.session.AbortFlag = 0;
  const ResultCode result = UnlessThrown([&] { return RunFileOperation(service, catalogue); },
                                  kInternalError);
  service.session.AbortFlag = 0;
  Hide(form, {kValueField, kAbortButton, kWaitLabel});
  if (IsOperationResult(result)) ShowResultMessage(service.dialogs, result);
  Show(form, {kExitButton, kRunButton, kConnectButton});
}

}  // namespace

void BitBtn5Click(Service& service, const Catalogue& catalogue) {
  const CatalogueGroup* group = ChosenGroup(service, catalogue);
  if (group != nullptr && group->runs == GroupRuns::kFilesOnly) {
    RunFileOperations(service, catalogue);
  } else {
    RunOperation(service, catalogue, kModeRun);
  }
}

void BitBtn6Click(Service& service) { service.session.AbortFlag = 1; }

void BitBtn7Click(Service& service, const Catalogue& catalogue) {
  RunOperation(service, catalogue, kModeFind);
}

void BitBtn8Click(Service& service, const Catalogue& catalogue) {
  RunOperation(service, catalogue, kModeView);
}

void BitBtn9Click(Service& service, const Catalogue& catalogue) {
  RunOperation(service, catalogue, kModeEdit);
}

void BitBtn10Click(Service& service, const Catalogue& catalogue) {
  const CatalogueGroup* group = ChosenGroup(service, catalogue);
  if (group == nullptr || group->runs != GroupRuns::kOwnPort) return;
  const CatalogueEntry* entry = catalogue.Entry(group->number, service.state.EntryIndex);
  if (entry != nullptr && entry->operation) entry->operation(service, kModeStart);
}

}  // namespace lmk
