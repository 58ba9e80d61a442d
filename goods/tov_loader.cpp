#include "goods_loader.h"
#include "goods_messages.h"
#include "load_session.h"
#include "result_codes.h"
#include "spr_line.h"
#include "tov_record.h"

namespace lmk {

namespace {

constexpr int kGoOn = -1;
constexpr int kPassEnds = -2;

// Only a live record is sent, and only one whose fields are valid: a deleted slot is left
// out whatever it holds, a faulty one (live, with fields that are not valid) is counted.
enum class Sending { kSend, kDeleted, kFaulty };

// Reads record k and judges it: kGoOn with a whole record ending in CR LF in `record` and
// whether it goes out in `sending`, kPassEnds at the end of the file or the clear marker,
// else the load's ResultCode.
int NextTovRecord(LoadSession& load, std::uint64_t k, std::string& record, Sending& sending) {
  const std::size_t got = load.reader().Read(kTovRecordSize, record);
  if (load.reader().Failed()) return load.FailWithName(goods_text::kFileFault);
  if (got == 0) {
    if (k != load.first()) return kPassEnds;
    load.service().dialogs.ShowMessage(goods_text::kRangeOfRecords);
    return kNotDone;
  }
  if (got < kTovRecordSize) {
    if (IsClearMarker(record)) {
      load.clear = true;
      return kPassEnds;
    }
    return load.FailWithName(goods_text::kStructure, "\r" + RecordPosition(k, got));
  }
  const TovCheck check = CheckTovRecord(record);
  if (check == TovCheck::kNoLineEnd) {
    return load.FailWithName(goods_text::kFormat, "\r" + RecordPosition(k, kTovRecordSize));
  }
  if (record[0] != '7') {
    sending = Sending::kDeleted;
  } else {
    sending = check == TovCheck::kGood ? Sending::kSend : Sending::kFaulty;
  }
  return kGoOn;
}

bool SeekFirst(LoadSession& load) {
  return load.reader().Seek((load.first() - 1) * kTovRecordSize);
}

int CheckPass(LoadSession& load) {
  if (!SeekFirst(load)) return load.FailWithName(goods_text::kFileFault);
  std::string record;
  Sending sending = Sending::kSend;
  for (std::uint64_t k = load.first(); k <= load.last(); ++k) {
    if (const auto aborted = load.AbortIfAsked()) return *aborted;
    load.ShowRecord(k);
    load.KeepAlive(k);
    const int judged = NextTovRecord(load, k, record, sending);
    if (judged == kPassEnds) break;
    if (judged != kGoOn) return judged;
    if (k == kToEndOfFile) break;
  }
  return kGoOn;
}

int LoadPass(LoadSession& load) {
  if (!SeekFirst(load)) return load.FailWithName(goods_text::kFileFault);
  load.StartLoad();
  std::string record;
  Sending sending = Sending::kSend;
  for (std::uint64_t k = load.first(); k <= load.last(); ++k) {
    if (const auto aborted = load.AbortIfAsked()) return *aborted;
    if ((k - load.first()) % 3 == 0) load.ShowRecord(k);
    const int judged = NextTovRecord(load, k, record, sending);
    if (judged == kPassEnds) break;
    if (judged != kGoOn) return judged;
    if (sending == Sending::kFaulty) ++load.faultySkipped;
    if (sending == Sending::kSend) {
      record.resize(78);
      if (const auto ended = load.SendRecord(record, k == load.first())) return *ended;
    }
    if (k == kToEndOfFile) break;
  }
  return load.Finish();
}

int Load(LoadSession& load) {
  if (const auto ended = load.OpenAndConfirm()) return *ended;
  load.StartCheck();
  if (const int checked = CheckPass(load); checked != kGoOn) return checked;
  if (const auto ended = load.ClearIfAsked()) return *ended;
  return LoadPass(load);
}

}  // namespace

int LoadTovFile(Service& service, const std::filesystem::path& path, std::uint64_t first,
                std::uint64_t last) {
  LoadSession load(service, path, first, last);
  return Load(load);
}

int LoadTovBytes(Service& service, std::string_view content, const std::filesystem::path& shownAs,
                 std::uint64_t first, std::uint64_t last) {
  LoadSession load(service, shownAs, first, last, content);
  return Load(load);
}

}  // namespace lmk
