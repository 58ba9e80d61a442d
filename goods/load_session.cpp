/*
 * Drives one goods load for a format-specific loader: it opens the file or in-memory bytes, asks
 * the confirmation question, shows progress for the check and load passes, runs the optional
 * clear, sends each record and ends with the end-of-load record. A loader calls OpenAndConfirm,
 * StartCheck, its check pass, ClearIfAsked, StartLoad, then its load pass, and finally Finish or
 * Ended to get the LoadResult. result_ gathers the counts and flags that every exit returns.
 * doing_ and reached_ mirror the progress display so it can be shown again after the clear
 * question empties it.
 */
#include "load_session.h"

#include "cp1251.h"
#include "goods_image.h"
#include "goods_messages.h"
#include "goods_requests.h"
#include "result_messages.h"
#include "shift.h"
#include "texts.h"

namespace lmk {

namespace {
// KeepAlive fires on every 256th record of the check pass, counted from first_: records
// first_+255, first_+511 and so on.
constexpr std::uint64_t kKeepAliveEvery = 256;
}  // namespace

std::string RecordPosition(std::uint64_t record, std::uint64_t position) {
  return goods_text::kRecordAt + std::to_string(record) + goods_text::kPositionAt +
         std::to_string(position) + " ";
}

LoadSession::LoadSession(Session& session, const std::filesystem::path& path, std::uint64_t first,
                         std::uint64_t last, std::optional<std::string_view> content)
    : session_(session),
      path_(path),
      shown_(ShownFilePath(path)),
      first_(first),
      last_(last),
      content_(content) {}

LoadSession::~LoadSession() {
  reader_.Close();
  session_.progress.Clear();
}

// Both texts are stored before they are shown so ClearIfAsked can show them again. The bar starts
// at 0 of total_, and total_ stays 0 until StartLoad sets it.
void LoadSession::Show(std::string doing, std::string reached) {
  doing_ = std::move(doing);
  reached_ = std::move(reached);
  session_.progress.Doing(doing_);
  session_.progress.Reached(reached_, 0, total_);
  session_.progress.OfferAbort(true);
}

std::optional<ResultCode> LoadSession::OpenAndConfirm() {
  // With content given, the bytes come from memory and path_ is never opened, so only a failed
  // file open can end here without the question.
  if (content_) {
    reader_.OpenBytes(*content_);
  } else if (!reader_.Open(path_)) {
    session_.talk.ShowMessage(goods_text::kCannotOpen + shown_ + ")");
    return kNotDone;
  }
  session_.progress.Doing(goods_text::kChosenFile + shown_);
  // Declining ends the load before any line is read or any record is sent.
  if (!session_.talk.Ask(goods_text::kContinue, texts::kQuestionTitle)) return kNotDone;
  return std::nullopt;
}

void LoadSession::StartCheck() {
  Show(goods_text::kChecking + shown_, goods_text::kRecordNumber + std::string(" 0"));
}

std::optional<ResultCode> LoadSession::ClearIfAsked() {
  if (!clear) return std::nullopt;
  // A clear while a shift is open is refused outright, before the clear question is asked.
  if (IsShiftOpen(session_)) {
    session_.talk.ShowMessage(goods_text::kClearWithShift);
    return kNotDone;
  }
  // Progress is emptied so the question stands alone, then restored by Show whatever the clear
  // returned.
  session_.progress.Clear();
  if (!session_.talk.Ask(goods_text::kClearQuestion, goods_text::kClearCaption)) return kNotDone;
  const ResultCode cleared = ClearGoodsBase(session_);
  Show(doing_, reached_);
  // Any failed clear becomes kNotDone; the code ClearGoodsBase returned is not passed on.
  if (cleared != kOk) return kNotDone;
  result_.cleared = true;
  return std::nullopt;
}

void LoadSession::StartLoad(std::uint64_t checkedLast) {
  // The number of records the load pass will show. For example, first_ 5 and checkedLast 12 give
  // 8; a checkedLast below first_ gives 0.
  total_ = checkedLast >= first_ ? checkedLast - first_ + 1 : 0;
  Show(goods_text::kLoading + shown_, goods_text::kRecordNumber + std::string("0"));
}

std::optional<ResultCode> LoadSession::AbortIfAsked() {
  // Only the value 1 counts as an abort request.
  if (session_.AbortFlag != 1) return std::nullopt;
  reader_.Close();
  // No end-of-load record is sent on this path, unlike Fail and SendRecord.
  session_.link.AcknowledgeAndDrain();
  return kAborted;
}

void LoadSession::ShowRecord(std::uint64_t number) {
  reached_ = goods_text::kRecordNumber + std::to_string(number);
  // The bar position is 1-based within the range: record first_ shows as 1 of total_.
  session_.progress.Reached(reached_, number - first_ + 1, total_);
}

void LoadSession::KeepAlive(std::uint64_t number) {
  if ((number - first_) % kKeepAliveEvery == kKeepAliveEvery - 1) session_.progress.KeepAlive();
}

ResultCode LoadSession::Fail(const std::string& message) {
  // This marks the result as ended by the file itself. The end-of-load record then goes out
  // without confirmation (false).
  result_.fileFault = true;
  reader_.Close();
  session_.talk.ShowMessage(message);
  SendEndOfLoad(session_, false);
  return kNotDone;
}

ResultCode LoadSession::FailWithName(std::string_view prefix, std::string_view suffix) {
  return Fail(std::string(prefix) + shown_ + ")" + std::string(suffix));
}

std::optional<ResultCode> LoadSession::SendRecord(std::string image, bool first) {
  BlankNameControls(image);
  // Only records the terminal accepted are counted, and the count is taken before the abort check,
  // so a record sent just before an abort is still counted.
  const ResultCode sent = SendLoadRecord(session_, image, first);
  if (sent == kOk) ++result_.sent;
  // The abort is checked even after a failed send, so an abort takes precedence over a send error.
  if (const auto aborted = AbortIfAsked()) return aborted;
  if (sent == kOk) return std::nullopt;
  reader_.Close();
  SendEndOfLoad(session_, false);
  // kRefusedCan for a record means the base is full and is reported as kAbortedGoodsFull; any
  // other failure passes through unchanged.
  return sent == kRefusedCan ? kAbortedGoodsFull : sent;
}

LoadResult LoadSession::Finish() {
  reader_.Close();
  session_.progress.Clear();
  // This is the only place the end-of-load record is sent with confirmation.
  const ResultCode ended = SendEndOfLoad(session_, true);
  // "Прервать" cut the confirmation wait short; the wait has acknowledged and drained.
  if (ended == kInternalError && session_.AbortFlag == 1) return Ended(kAborted);
  if (ended == kRefusedCan) return Ended(kAbortedGoodsFull);
  // A failed end, or a load with no faulty records skipped, keeps the plain outcome for its code.
  if (ended != kOk || result_.faulty == 0) return Ended(ended);
  // For example, with 3 faulty records skipped, the message is the kOk text, then kSkippedFaulty,
  // then "3".
  result_.outcome = Outcome(kOk, *ResultMessage(kOk) + goods_text::kSkippedFaulty +
                                     std::to_string(result_.faulty));
  return result_;
}

LoadResult LoadSession::Ended(ResultCode code) {
  // The counts and flags gathered so far are kept; only the outcome is replaced.
  result_.outcome = Outcome(code);
  return result_;
}

}  // namespace lmk
