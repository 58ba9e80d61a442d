/*
 * Copies goods slots first..last from the terminal into a result file, one 78-byte image and CRLF
 * per line. UnloadGoods first probes the first slot. UnloadGoodsAfterCheck checks the name and
 * asks about overwriting, then opens the file for appending to test it and asks "Продолжить?".
 * Only after that does it truncate the file and run CopySlots, which reads each slot with "24"
 * until the last slot, a CAN, an abort or a failure. ProgressGuard clears session.progress on each
 * return.
 */
#include "goods_unloader.h"

#include <optional>
#include <system_error>

#include "cp1251.h"
#include "digits.h"
#include "goods_messages.h"
#include "goods_requests.h"
#include "output_file.h"
#include "texts.h"

namespace lmk {

namespace {

// Gives the slot number as the six-wide digit field that a "24" request takes.
std::string SlotText(std::uint64_t slot) {
  return DigitField(std::to_string(slot), goods_width::kSlot);
}

// Deleted and faulty records count as read, so the unload copies their raw bytes like any live
// record.
bool IsRecordRead(ResultCode read) {
  return read == kOk || read == kRecordDeleted || read == kRecordFaulty;
}

// Clears the progress on every way out.
class ProgressGuard {
 public:
  explicit ProgressGuard(Progress& progress) : progress_(progress) {}
  ~ProgressGuard() { progress_.Clear(); }
  ProgressGuard(const ProgressGuard&) = delete;
  ProgressGuard& operator=(const ProgressGuard&) = delete;

 private:
  Progress& progress_;
};

// The result file's name, checked and with ".tov" added when asked; nullopt: not done.
std::optional<std::filesystem::path> CheckedName(Session& session, std::filesystem::path path) {
  const ResultName checked = CheckResultName(path.string());
  if (checked == kNameInvalid) {
    session.talk.ShowMessage(goods_text::kBadName);
    return std::nullopt;
  }
  if (checked == kNameWithoutExtension) {
    if (!session.talk.Ask(goods_text::kNoExtension, ShownFilePath(path))) return std::nullopt;
    // `+=` appends to the name, so "PRICE" becomes "PRICE.tov".
    path += ".tov";
  }
  return path;
}

// Whether the file may be written; a folder that cannot be searched cannot hold it.
bool ConfirmOverwrite(Session& session, const std::filesystem::path& path) {
  std::error_code error;
  // The error_code form reports a folder that cannot be searched instead of throwing, and the
  // unload stops with the cannot-create message.
  const bool exists = std::filesystem::exists(path, error);
  if (error) {
    session.talk.ShowMessage(goods_text::kCannotCreate + ShownFilePath(path) + ")");
    return false;
  }
  if (!exists) return true;
  return session.talk.Ask(goods_text::kFilePrefix + ShownFilePath(path) + goods_text::kExistsOverwrite,
                          texts::kQuestionTitle);
}

ResultCode FileFault(Session& session, const std::string& shown) {
  session.talk.ShowMessage(goods_text::kFileFault + shown + ")");
  return kNotDone;
}

ResultCode CopySlots(Session& session, OutputFile& file, const std::string& shown, std::uint32_t first,
                     std::uint32_t last, std::uint64_t& written) {
  GoodsRecord record;
  std::string raw;
  // Counted in 64 bits, so first 0 and last UINT32_MAX give 2^32 without wrapping; the 64-bit `k`
  // likewise lets the loop end after `last`.
  const std::uint64_t total = std::uint64_t{last} - first + 1;
  for (std::uint64_t k = first; k <= last; ++k) {
    // On abort the file is closed and the link acknowledged and drained; `written` keeps the lines
    // already copied.
    if (session.AbortFlag == 1) {
      file.Close();
      session.link.AcknowledgeAndDrain();
      return kAborted;
    }
    // The position counts from 1: with first 5, slot 7 shows as 3 of `total`.
    session.progress.Reached(goods_text::kRecordNumber + std::to_string(k), k - first + 1, total);
    const ResultCode read = ReadGoodsRecord(session, SlotText(k), record, &raw);
    // CAN on a read means there is no such slot, so this is the base's end; the loop breaks and
    // the close decides between kOk and a file fault.
    if (read == kRefusedCan) {
      session.talk.ShowMessage(goods_text::kEndOfBase);
      break;
    }
    if (!IsRecordRead(read)) {
      file.Close();
      return read;
    }
    // Each line is the raw 78 bytes and "\r\n", 80 bytes in all.
    if (!file.Write(raw) || !file.Write("\r\n")) {
      file.Close();
      return FileFault(session, shown);
    }
    ++written;
  }
  // A close that fails after a full copy still shows the file-fault message and returns kNotDone.
  return file.Close() ? kOk : FileFault(session, shown);
}

}  // namespace

Outcome CheckUnloadStart(Session& session, std::uint32_t first) {
  GoodsRecord record;
  // A CAN or any other failure on the first slot is returned before any file is touched.
  const ResultCode probe = ReadGoodsRecord(session, SlotText(first), record);
  return IsRecordRead(probe) ? kOk : probe;
}

UnloadResult UnloadGoodsAfterCheck(Session& session, const std::filesystem::path& path, std::uint32_t first,
                                   std::uint32_t last) {
  ProgressGuard guard(session.progress);
  UnloadResult result;
  result.outcome = Outcome(kNotDone);
  const auto checked = CheckedName(session, path);
  if (!checked || !ConfirmOverwrite(session, *checked)) return result;
  const std::string shown = ShownFilePath(*checked);
  OutputFile file;
  // Opened for appending first: nothing is emptied before the user has said go on.
  if (!file.Open(*checked, "ab") || !file.Close()) {
    session.talk.ShowMessage(goods_text::kCannotCreate + shown + ")");
    return result;
  }
  session.progress.Doing(goods_text::kChosenFile + shown);
  if (!session.talk.Ask(goods_text::kContinue, texts::kQuestionTitle)) return result;
  // "wb" truncates, and it comes only after the user said go on.
  if (!file.Open(*checked, "wb")) {
    session.talk.ShowMessage(goods_text::kCannotCreate + shown + ")");
    return result;
  }
  // `file` is set only once the file has been truncated and the copy is about to begin.
  result.file = *checked;
  session.progress.Doing(goods_text::kUnloading + shown);
  session.progress.Reached("", 0, std::uint64_t{last} - first + 1);
  // The abort offer is made just before the copy, whose loop checks AbortFlag before each slot.
  session.progress.OfferAbort(true);
  result.outcome = CopySlots(session, file, shown, first, last, result.written);
  return result;
}

UnloadResult UnloadGoods(Session& session, const std::filesystem::path& path, std::uint32_t first,
                         std::uint32_t last) {
  if (const Outcome start = CheckUnloadStart(session, first); !start.ok()) {
    UnloadResult result;
    result.outcome = start;
    return result;
  }
  return UnloadGoodsAfterCheck(session, path, first, last);
}

}  // namespace lmk
