/*
 * Runs the ROM dump group's entries. RunRomDump opens the selected port and hands DumpRom the
 * session, the dump file path in the working folder and a watcher that hides Start, Connect and
 * Exit once the dump starts waiting. It then restores those buttons however the dump ended. An
 * exception from DumpRom is the only case reported here, as kInternalError. DumpGroup builds one
 * catalogue entry per DumpEntries item, each with the Start button and each running the same dump.
 */
#include "dump_handlers.h"

#include "dump_entries.h"
#include "dump_file.h"
#include "form_controls.h"
#include "port_status.h"
#include "result_messages.h"
#include "rom_dump.h"
#include "unless_thrown.h"

namespace lmk {

namespace {

// Once the wait begins, nothing but "Прервать" starts or ends anything.
class ButtonsAway : public DumpWatcher {
 public:
  explicit ButtonsAway(MainForm& form) : form_(form) {}
  // Called by DumpRom through the DumpWatcher interface at the moment it begins waiting.
  void AwaitingStart() override { Hide(form_, {kStartButton, kConnectButton, kExitButton}); }

 private:
  MainForm& form_;
};

}  // namespace

void RunRomDump(Service& service) {
  auto& form = service.form;
  service.session.AbortFlag = 0;
  if (OpenSelectedPort(service) != kPortOpened) {
    // A failed open returns before the watcher exists, so no button has been hidden and none needs
    // restoring.
    service.dialogs.ShowMessage(PortFailureMessage());
    return;
  }
  PortGuard guard(service.port);
  ButtonsAway watcher(form);
  const bool dumped = UnlessThrown(
      [&] {
        DumpRom(service.session, DumpFilePath(service.state.WorkingFolder), watcher);
        return true;
      },
      false);
  // Its own messages have told how it ended.
  if (!dumped) ShowResultMessage(service.dialogs, kInternalError);
  service.port.ClosePort();
  // Reached after an exception too, since UnlessThrown caught it, so progress and Abort never stay
  // on screen.
  Hide(form, {kProgressLabel, kProgressCount, kAbortButton});
  Show(form, {kStartButton, kExitButton, kConnectButton});
  service.session.AbortFlag = 0;
}

CatalogueGroup DumpGroup() {
  CatalogueGroup group;
  group.number = kRomDump;
  group.runs = GroupRuns::kOwnPort;
  for (const DumpEntry& entry : DumpEntries()) {
    group.entries.push_back({entry.caption, entry.takesValue, std::nullopt, EntryButtons::kStart,
                             [](Service& service, ActionMode) {
                               RunRomDump(service);
                               // Its own messages have told how it ended.
                               return kAlreadyReported;
                             }});
  }
  return group;
}

}  // namespace lmk
