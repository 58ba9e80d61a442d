#include "form_controls.h"
#include "goods_entries.h"
#include "handlers.h"
#include "port_status.h"
#include "result_messages.h"
#include "table_groups.h"
#include "unless_thrown.h"

namespace lmk {

namespace {

ResultCode RunForGroup(Service& service, Operations& operations, int mode) {
  switch (service.state.TableGroup) {
    case kGoodsOperations: return operations.RunGoodsOperation(service, mode);
    case kJournalOperations: return operations.RunJournalOperation(service);
    case kConfigCopy: return operations.RunConfigOperation(service);
    default: return kOk;
  }
}

// "4.Запись по коду" and "5.Запись по номеру" work on one record: find, view, edit.
bool IsSingleRecordEntry(const ServiceState& state) {
  if (state.TableGroup != kGoodsOperations) return false;
  const auto entry = GoodsEntryAt(state.EntryIndex);
  return entry && entry->buttons == GoodsButtons::kFindViewEdit;
}

void ShowGroupButtons(Service& service) {
  auto& form = service.form;
  if (IsSingleRecordEntry(service.state)) {
    Show(form, {kFindButton, kViewButton, kEditButton});
    Hide(form, {kRunButton});
  } else {
    Hide(form, {kFindButton, kViewButton, kEditButton, kStartButton});
    Show(form, {kRunButton});
  }
}

ResultCode RunOnPort(Service& service, Operations& operations, int mode) {
  PortGuard guard(service.port);
  service.session.AbortFlag = 0;
  return RunForGroup(service, operations, mode);
}

void RunOperation(Service& service, Operations& operations, int mode) {
  auto& form = service.form;
  Hide(form, {kExitButton, kRunButton, kFindButton, kViewButton, kEditButton, kStartButton,
              kConnectButton});
  if (OpenSelectedPort(service) != kPortOpened) {
    service.dialogs.ShowMessage(PortFailureMessage());
    Show(form, {kConnectButton});
    return;
  }
  const ResultCode result =
      UnlessThrown([&] { return RunOnPort(service, operations, mode); }, kInternalError);
  Hide(form, {kAbortButton, kFindButton, kViewButton, kEditButton, kStartButton});
  ShowResultMessage(service.dialogs, result);
  Show(form, {kExitButton});
  ShowGroupButtons(service);
  Show(form, {kConnectButton});
  service.session.AbortFlag = 0;
}

ResultCode RunFileOperation(Service& service, Operations& operations) {
  switch (service.form.ts_nom_kkm.selected) {
    case 0: return operations.ConvertJournal(service);
    case 1: return operations.BuildSummaryReport(service);
    default: return kInternalError;
  }
}

void RunFileOperations(Service& service, Operations& operations) {
  auto& form = service.form;
  // Files only, but nothing else starts meanwhile, nor does the program end.
  Hide(form, {kRunButton, kExitButton, kConnectButton});
  Show(form, {kAbortButton, kWaitLabel});
  // An abort pressed before or left over by the operation never reaches the next action.
  service.session.AbortFlag = 0;
  const ResultCode result =
      UnlessThrown([&] { return RunFileOperation(service, operations); }, kInternalError);
  service.session.AbortFlag = 0;
  Hide(form, {kValueField, kAbortButton, kWaitLabel});
  if (IsOperationResult(result)) ShowResultMessage(service.dialogs, result);
  Show(form, {kExitButton, kRunButton, kConnectButton});
}

}  // namespace

void BitBtn5Click(Service& service, Operations& operations) {
  if (service.state.TableGroup == kFileOperations) {
    RunFileOperations(service, operations);
  } else {
    RunOperation(service, operations, kModeRun);
  }
}

void BitBtn6Click(Service& service) { service.session.AbortFlag = 1; }

void BitBtn7Click(Service& service, Operations& operations) {
  RunOperation(service, operations, kModeFind);
}

void BitBtn8Click(Service& service, Operations& operations) {
  RunOperation(service, operations, kModeView);
}

void BitBtn9Click(Service& service, Operations& operations) {
  RunOperation(service, operations, kModeEdit);
}

}  // namespace lmk
