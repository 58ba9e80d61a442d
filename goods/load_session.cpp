#include "load_session.h"

#include "file_names.h"
#include "form_controls.h"
#include "goods_image.h"
#include "goods_messages.h"
#include "goods_requests.h"
#include "result_codes.h"
#include "result_messages.h"
#include "shift.h"

namespace lmk {

namespace {
constexpr std::uint64_t kKeepAliveEvery = 256;
}  // namespace

std::string RecordPosition(std::uint64_t record, std::uint64_t position) {
  return goods_text::kRecordAt + std::to_string(record) + goods_text::kPositionAt +
         std::to_string(position) + " ";
}

LoadSession::LoadSession(Service& service, const std::filesystem::path& path, std::uint64_t first,
                         std::uint64_t last, std::optional<std::string_view> content)
    : service_(service),
      path_(path),
      shown_(DisplayName(path)),
      first_(first),
      last_(last),
      content_(content) {}

LoadSession::~LoadSession() {
  reader_.Close();
  HideProgress();
}

void LoadSession::HideProgress() {
  Hide(service_.form, {&MainForm::Label8, &MainForm::Label9, &MainForm::BitBtn6});
}

std::optional<int> LoadSession::OpenAndConfirm() {
  if (content_) {
    reader_.OpenBytes(*content_);
  } else if (!reader_.Open(path_)) {
    service_.dialogs.ShowMessage(goods_text::kCannotOpen + shown_ + ")");
    return kNotDone;
  }
  service_.form.Label8.caption = goods_text::kChosenFile + shown_;
  service_.form.Label8.visible = true;
  if (!service_.dialogs.Ask(goods_text::kContinue, goods_text::kRequestCaption)) return kNotDone;
  return std::nullopt;
}

void LoadSession::StartCheck() {
  auto& form = service_.form;
  form.Label8.caption = goods_text::kChecking + shown_;
  form.Label9.caption = goods_text::kRecordNumber + std::string(" 0");
  Show(form, {&MainForm::Label8, &MainForm::Label9, &MainForm::BitBtn6});
}

std::optional<int> LoadSession::ClearIfAsked() {
  if (!clear) return std::nullopt;
  if (IsShiftOpen(service_.session)) {
    service_.dialogs.ShowMessage(goods_text::kClearWithShift);
    return kNotDone;
  }
  HideProgress();
  if (!service_.dialogs.Ask(goods_text::kClearQuestion, goods_text::kClearCaption)) return kNotDone;
  const int cleared = ClearGoodsBase(service_);
  Show(service_.form, {&MainForm::Label8, &MainForm::Label9, &MainForm::BitBtn6});
  if (cleared != kOk) return kNotDone;
  return std::nullopt;
}

void LoadSession::StartLoad() {
  auto& form = service_.form;
  form.Label8.caption = goods_text::kLoading + shown_;
  form.Label9.caption = goods_text::kRecordNumber + std::string("0");
  Show(form, {&MainForm::Label8, &MainForm::Label9, &MainForm::BitBtn6});
}

std::optional<int> LoadSession::AbortIfAsked() {
  if (service_.session.AbortFlag != 1) return std::nullopt;
  reader_.Close();
  service_.link.AcknowledgeAndDrain();
  return kAborted;
}

void LoadSession::ShowRecord(std::uint64_t number) {
  service_.form.Label9.caption = goods_text::kRecordNumber + std::to_string(number);
}

void LoadSession::KeepAlive(std::uint64_t number) {
  if ((number - first_) % kKeepAliveEvery == kKeepAliveEvery - 1) service_.pump.ProcessEvents();
}

int LoadSession::Fail(const std::string& message) {
  reader_.Close();
  service_.dialogs.ShowMessage(message);
  SendEndOfLoad(service_, false);
  return kNotDone;
}

int LoadSession::FailWithName(std::string_view prefix, std::string_view suffix) {
  return Fail(std::string(prefix) + shown_ + ")" + std::string(suffix));
}

std::optional<int> LoadSession::SendRecord(std::string image, bool first) {
  BlankNameControls(image);
  const int sent = SendLoadRecord(service_, image, first);
  if (const auto aborted = AbortIfAsked()) return aborted;
  if (sent == kOk) return std::nullopt;
  reader_.Close();
  SendEndOfLoad(service_, false);
  return sent == kRefusedCan ? kAbortedGoodsFull : sent;
}

int LoadSession::Finish() {
  reader_.Close();
  HideProgress();
  const int ended = SendEndOfLoad(service_, true);
  // "Прервать" cut the confirmation wait short; the wait has acknowledged and drained.
  if (ended == kInternalError && service_.session.AbortFlag == 1) return kAborted;
  if (ended == kRefusedCan) return kAbortedGoodsFull;
  if (ended != kOk || faultySkipped == 0) return ended;
  service_.dialogs.ShowMessage(*ResultMessage(kOk) + goods_text::kSkippedFaulty +
                               std::to_string(faultySkipped));
  return kAlreadyReported;
}

}  // namespace lmk
