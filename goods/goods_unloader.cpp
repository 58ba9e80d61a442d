#include "goods_unloader.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "digits.h"
#include "file_names.h"
#include "form_controls.h"
#include "goods_messages.h"
#include "goods_requests.h"
#include "output_file.h"
#include "result_codes.h"

namespace lmk {

namespace {

std::string SlotText(std::uint32_t slot) {
  return DigitField(std::to_string(slot), 6);
}

// Hides the progress on every way out.
class ProgressGuard {
 public:
  explicit ProgressGuard(MainForm& form) : form_(form) {}
  ~ProgressGuard() { Hide(form_, {&MainForm::Label8, &MainForm::Label9, &MainForm::BitBtn6}); }
  ProgressGuard(const ProgressGuard&) = delete;
  ProgressGuard& operator=(const ProgressGuard&) = delete;

 private:
  MainForm& form_;
};

// The result file's name, checked and with ".tov" added when asked; nullopt: not done.
std::optional<std::filesystem::path> ChooseResultFile(Service& service) {
  FileDialogRequest request;
  request.title = goods_text::kResultFile;
  request.folder = service.state.WorkingFolder / "bd_tovar";
  request.filters = {"*.tov"};
  request.newNameAllowed = true;
  auto chosen = service.dialogs.ChooseFile(request);
  if (!chosen) return std::nullopt;
  const int checked = CheckResultName(chosen->string());
  if (checked == kNameInvalid) {
    service.dialogs.ShowMessage(goods_text::kBadName);
    return std::nullopt;
  }
  if (checked == kNameWithoutExtension) {
    if (!service.dialogs.Ask(goods_text::kNoExtension, DisplayName(*chosen))) return std::nullopt;
    *chosen += ".tov";
  }
  return chosen;
}

// Whether the file may be written; a folder that cannot be searched cannot hold it.
bool ConfirmOverwrite(Service& service, const std::filesystem::path& path) {
  std::error_code error;
  const bool exists = std::filesystem::exists(path, error);
  if (error) {
    service.dialogs.ShowMessage(goods_text::kCannotCreate + DisplayName(path) + ")");
    return false;
  }
  if (!exists) return true;
  return service.dialogs.Ask(goods_text::kFilePrefix + DisplayName(path) + goods_text::kExistsOverwrite,
                             goods_text::kRequestCaption);
}

int FileFault(Service& service, const std::string& shown) {
  service.dialogs.ShowMessage(goods_text::kFileFault + shown + ")");
  return kNotDone;
}

int CopySlots(Service& service, OutputFile& file, const std::string& shown, std::uint32_t first,
              std::uint32_t last) {
  GoodsRecord record;
  std::string raw;
  for (std::uint64_t k = first; k <= last; ++k) {
    if (service.session.AbortFlag == 1) {
      file.Close();
      service.link.AcknowledgeAndDrain();
      return kAborted;
    }
    service.form.Label9.caption = goods_text::kRecordNumber + std::to_string(k);
    const int read = ReadGoodsRecord(service, SlotText(static_cast<std::uint32_t>(k)), record, &raw);
    if (read == kRefusedCan) {
      service.dialogs.ShowMessage(goods_text::kEndOfBase);
      break;
    }
    if (read != kOk && read != kRecordDeleted && read != kRecordFaulty) {
      file.Close();
      return read;
    }
    if (!file.Write(raw) || !file.Write("\r\n")) {
      file.Close();
      return FileFault(service, shown);
    }
  }
  return file.Close() ? kOk : FileFault(service, shown);
}

}  // namespace

int UnloadGoods(Service& service, std::uint32_t first, std::uint32_t last) {
  GoodsRecord record;
  const int probe = ReadGoodsRecord(service, SlotText(first), record);
  if (probe != kOk && probe != kRecordDeleted && probe != kRecordFaulty) return probe;
  ProgressGuard progress(service.form);
  const auto path = ChooseResultFile(service);
  if (!path || !ConfirmOverwrite(service, *path)) return kNotDone;
  const std::string shown = DisplayName(*path);
  OutputFile file;
  // Opened for appending first: nothing is emptied before the user has said go on.
  if (!file.Open(*path, "ab") || !file.Close()) {
    service.dialogs.ShowMessage(goods_text::kCannotCreate + shown + ")");
    return kNotDone;
  }
  auto& form = service.form;
  form.Label8.caption = goods_text::kChosenFile + shown;
  form.Label8.visible = true;
  if (!service.dialogs.Ask(goods_text::kContinue, goods_text::kRequestCaption)) return kNotDone;
  if (!file.Open(*path, "wb")) {
    service.dialogs.ShowMessage(goods_text::kCannotCreate + shown + ")");
    return kNotDone;
  }
  form.Label8.caption = goods_text::kUnloading + shown;
  form.Label9.caption.clear();
  Show(form, {&MainForm::Label8, &MainForm::Label9, &MainForm::BitBtn6});
  return CopySlots(service, file, shown, first, last);
}

}  // namespace lmk
