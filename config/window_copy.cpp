/*
 * Joins the group 15 copy operations to the main window. WindowCopyProgress puts the operation in
 * Label8 and the count in Label9. It runs window events after each entry and at each abort check,
 * so "Прервать" can set the session's AbortFlag. ConfigWindowOperation::Run picks a file in the
 * "config" folder of the working folder. It then passes that file to SaveConfig, CompareConfig or
 * RestoreConfig, according to the selected entry.
 */
#include "window_copy.h"

#include <system_error>

#include "cp1251.h"
#include "form_controls.h"
#include "result_codes.h"

namespace lmk {

namespace {

std::filesystem::path CopyFolder(const Service& service) {
  return service.state.WorkingFolder / "config";
}

std::optional<std::filesystem::path> ChooseCopyFile(Service& service, bool saving) {
  const auto folder = CopyFolder(service);
  std::error_code error;
  // The folder is created before the dialog so the dialog can open there; a failure is shown, and
  // Run then returns kAlreadyReported.
  std::filesystem::create_directories(folder, error);
  if (error) {
    service.dialogs.ShowMessage(cp1251("Не создана папка ") +
                                Utf8ToCp1251(folder.string()).value_or(folder.string()));
    return std::nullopt;
  }
  FileDialogRequest request;
  request.title =
      saving ? cp1251("Сохранить настройки в файл").str() : cp1251("Файл настроек").str();
  request.folder = folder;
  request.filters = {"*.cfg"};
  // Only saving allows a file name that does not exist yet.
  request.newNameAllowed = saving;
  return service.dialogs.ChooseFile(request);
}

// The copy holds group 7 in clear text: the engineer may leave it out.
Passwords AskPasswords(Service& service) {
  const bool saved = service.dialogs.Ask(cp1251("Сохранить пароли (группа 7) в файл?"),
                                         cp1251("Запрос выполнения"));
  return saved ? Passwords::Saved : Passwords::LeftOut;
}

}  // namespace

void WindowCopyProgress::Started(bool writing, int total) {
  auto& form = service_.form;
  form.Label8.caption =
      writing ? cp1251("Запись настроек").str() : cp1251("Считывание настроек").str();
  form.Label9.caption = "0 / " + std::to_string(total);
  Show(form, {kProgressLabel, kProgressCount, kAbortButton});
}

void WindowCopyProgress::EntryDone(int done, int total) {
  service_.form.Label9.caption = std::to_string(done) + " / " + std::to_string(total);
  service_.pump.ProcessEvents();
}

bool WindowCopyProgress::AbortRequested() {
  service_.pump.ProcessEvents();
  return service_.session.AbortFlag != 0;
}

int ConfigWindowOperation::Run(Service& service) {
  const int entry = service.state.EntryIndex;
  // Entries outside kSaveConfigEntry..kRestoreConfigEntry are not operations of this group.
  if (entry < kSaveConfigEntry || entry > kRestoreConfigEntry) return kInternalError;
  const auto file = ChooseCopyFile(service, entry == kSaveConfigEntry);
  if (!file) return kAlreadyReported;
  WindowCopyProgress progress(service);
  switch (entry) {
    // The password question comes after the file is chosen, so a cancelled dialog asks nothing.
    // Each branch shows its own outcome, so Run returns kAlreadyReported.
    case kSaveConfigEntry: SaveConfig(service, *file, date_(), progress, AskPasswords(service)); break;
    case kCompareConfigEntry: CompareConfig(service, *file, progress, view_); break;
    default: RestoreConfig(service, *file, progress, view_); break;
  }
  return kAlreadyReported;
}

}  // namespace lmk
