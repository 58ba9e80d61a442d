/*
 * Routes the action buttons to the chosen catalogue entry's operation, which is picked by
 * state.TableGroup and state.EntryIndex. kOnPort groups go through RunOperation, which opens the
 * selected port, runs the entry with the button's mode under a PortGuard and reports its code.
 * kFilesOnly groups run without opening the port, and kOwnPort groups are started only by
 * BitBtn10Click and report for themselves. UnlessThrown turns exceptions from an operation into
 * kInternalError. BitBtn6Click only raises AbortFlag for operations to poll; the run paths here
 * clear it before and after running, so a press does not carry over.
 */
#include "catalogue.h"
#include "form_controls.h"
#include "handlers.h"
#include "port_status.h"
#include "result_messages.h"
#include "unless_thrown.h"

namespace lmk {

void ShowEntryButtons(MainForm& form, EntryButtons buttons) {
  // Only kFindViewEdit entries get Find, View and Edit; any other value hides those and Start and
  // shows Run.
  if (buttons == EntryButtons::kFindViewEdit) {
    Show(form, {kFindButton, kViewButton, kEditButton});
    Hide(form, {kRunButton});
  } else {
    Hide(form, {kFindButton, kViewButton, kEditButton, kStartButton});
    Show(form, {kRunButton});
  }
}

namespace {

bool ChosenGroupRuns(const Service& service, const Catalogue& catalogue, GroupRuns runs) {
  const CatalogueGroup* group = catalogue.Group(service.state.TableGroup);
  // A group missing from the catalogue never matches, so BitBtn5Click then takes RunOperation
  // (which returns kOk without running anything) and BitBtn10Click does nothing.
  return group != nullptr && group->runs == runs;
}

const CatalogueEntry* ChosenEntry(const Service& service, const Catalogue& catalogue) {
  return catalogue.Entry(service.state.TableGroup, service.state.EntryIndex);
}

// The chosen entry's operation; an entry without one is an internal error.
ResultCode RunChosenEntry(Service& service, const Catalogue& catalogue, ActionMode mode) {
  const CatalogueEntry* entry = ChosenEntry(service, catalogue);
  if (entry == nullptr || !entry->operation) return kInternalError;
  return entry->operation(service, mode);
}

void ShowChosenEntryButtons(Service& service, const Catalogue& catalogue) {
  const CatalogueEntry* entry = ChosenEntry(service, catalogue);
  // Without a chosen entry, the Run button layout is shown.
  ShowEntryButtons(service.form, entry != nullptr ? entry->buttons : EntryButtons::kRun);
}

ResultCode RunOnPort(Service& service, const Catalogue& catalogue, ActionMode mode) {
  PortGuard guard(service.port);
  // Cleared before the operation, so an abort pressed earlier does not stop it at once.
  service.session.AbortFlag = 0;
  // A group that runs nothing on this port succeeds.
  if (!ChosenGroupRuns(service, catalogue, GroupRuns::kOnPort)) return kOk;
  return RunChosenEntry(service, catalogue, mode);
}

void RunOperation(Service& service, const Catalogue& catalogue, ActionMode mode) {
  auto& form = service.form;
  Hide(form, {kExitButton, kRunButton, kFindButton, kViewButton, kEditButton, kStartButton,
              kConnectButton});
  // On a failed open only Connect returns; Exit, Run and the entry buttons stay hidden until a
  // later success.
  if (OpenSelectedPort(service) != kPortOpened) {
    service.dialogs.ShowMessage(PortFailureMessage());
    Show(form, {kConnectButton});
    return;
  }
  const ResultCode result =
      UnlessThrown([&] { return RunOnPort(service, catalogue, mode); }, kInternalError);
  // The entry buttons are hidden again first, so ShowChosenEntryButtons alone decides which of
  // them come back.
  Hide(form, {kAbortButton, kFindButton, kViewButton, kEditButton, kStartButton});
  ShowResultMessage(service.dialogs, result);
  Show(form, {kExitButton});
  ShowChosenEntryButtons(service, catalogue);
  Show(form, {kConnectButton});
  service.session.AbortFlag = 0;
}

void RunFileOperations(Service& service, const Catalogue& catalogue) {
  auto& form = service.form;
  // Files only, but nothing else starts meanwhile, nor does the program end.
  Hide(form, {kRunButton, kExitButton, kConnectButton});
  Show(form, {kAbortButton, kWaitLabel});
  // An abort pressed before or left over by the operation never reaches the next action.
  service.session.AbortFlag = 0;
  const ResultCode result = UnlessThrown(
      [&] { return RunChosenEntry(service, catalogue, kModeRun); }, kInternalError);
  service.session.AbortFlag = 0;
  // Unlike RunOperation, this path leaves the value field hidden afterwards.
  Hide(form, {kValueField, kAbortButton, kWaitLabel});
  if (IsOperationResult(result)) ShowResultMessage(service.dialogs, result);
  Show(form, {kExitButton, kRunButton, kConnectButton});
}

}  // namespace

void BitBtn5Click(Service& service, const Catalogue& catalogue) {
  if (ChosenGroupRuns(service, catalogue, GroupRuns::kFilesOnly)) {
    RunFileOperations(service, catalogue);
  } else {
    RunOperation(service, catalogue, kModeRun);
  }
}

// Only sets the flag; the running operation has to poll AbortFlag, as the record loop does before
// each pass.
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
  // The dump opens its port and tells how it ended itself.
  if (ChosenGroupRuns(service, catalogue, GroupRuns::kOwnPort)) {
    // The returned code is dropped; RunRomDump's entries return kAlreadyReported after their own
    // messages.
    RunChosenEntry(service, catalogue, kModeStart);
  }
}

}  // namespace lmk
