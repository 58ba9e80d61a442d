/*
 * Runs the configuration-copy operations of group kConfigCopy. A file is chosen under the working
 * folder's "config" folder, which is created if needed. The file is then saved, compared or
 * restored through the session. ConfigCopyGroup turns each item of ConfigCopyEntries into a
 * catalogue entry whose operation calls the given ConfigWindowOperation. Run returns
 * kAlreadyReported on every path.
 */
#include "config_handlers.h"

#include <optional>
#include <system_error>

#include "config_entries.h"
#include "cp1251.h"
#include "table_groups.h"
#include "texts.h"

namespace lmk {

namespace {

std::filesystem::path CopyFolder(const Service& service) {
  return service.state.WorkingFolder / "config";
}

std::optional<std::filesystem::path> ChooseCopyFile(Service& service, bool saving) {
  const auto folder = CopyFolder(service);
  std::error_code error;
  // The folder is created before the dialog opens in it. If that fails, a message is shown and the
  // operation ends as if it were cancelled.
  std::filesystem::create_directories(folder, error);
  if (error) {
    service.dialogs.ShowMessage(cp1251("Не создана папка ") + ShownFilePath(folder));
    return std::nullopt;
  }
  FileDialogRequest request;
  request.title =
      saving ? cp1251("Сохранить настройки в файл").str() : cp1251("Файл настроек").str();
  request.folder = folder;
  request.filters = {"*.cfg"};
  // Saving allows a new file name. Compare and restore accept only an existing file.
  request.newNameAllowed = saving;
  return service.dialogs.ChooseFile(request);
}

// The copy holds group 7 in clear text: the engineer may leave it out.
Passwords AskPasswords(Service& service) {
  const bool saved =
      service.dialogs.Ask(cp1251("Сохранить пароли (группа 7) в файл?"), texts::kQuestionTitle);
  return saved ? Passwords::Saved : Passwords::LeftOut;
}

}  // namespace

ResultCode ConfigWindowOperation::Run(Service& service, ConfigOperation operation) {
  const auto file = ChooseCopyFile(service, operation == ConfigOperation::Save);
  // A cancelled dialog also returns kAlreadyReported, so the window reports nothing more.
  if (!file) return kAlreadyReported;
  switch (operation) {
    case ConfigOperation::Save: {
      // The password question is asked only when saving, after a file has been chosen.
      const Passwords passwords = AskPasswords(service);
      SaveConfig(service.session, *file, date_(), passwords);
      break;
    }
    case ConfigOperation::Compare: CompareConfig(service.session, *file, view_); break;
    case ConfigOperation::Restore: RestoreConfig(service.session, *file, view_); break;
  }
  return kAlreadyReported;
}

CatalogueGroup ConfigCopyGroup(ConfigWindowOperation& copy) {
  CatalogueGroup group;
  group.number = kConfigCopy;
  group.runs = GroupRuns::kOnPort;
  for (const ConfigCopyEntry& entry : ConfigCopyEntries()) {
    const ConfigOperation operation = entry.operation;
    group.entries.push_back({entry.caption, false, std::nullopt, EntryButtons::kRun,
                             [&copy, operation](Service& service, ActionMode) {
                               return copy.Run(service, operation);
                             }});
  }
  return group;
}

}  // namespace lmk
