#include "goods_loader.h"
#include "goods_messages.h"
#include "goods_record.h"
#include "load_session.h"
#include "spr_line.h"
#include "tov_record.h"

namespace lmk {

namespace {

// What reading record k gave: a record, the end of the pass (the end of the file or the
// clear marker), or the end of the load, which the user has been told (kNotDone).
enum class Next { kRecord, kPassEnds, kLoadEnds };

// Only a live record is sent, and only one whose fields are valid: a deleted slot is left
// out whatever it holds, a faulty one (live, with fields that are not valid) is counted.
enum class Sending { kSend, kDeleted, kFaulty };

// Reads record k and judges it: on kRecord a whole record ending in CR LF is in `record`
// and whether it goes out in `sending`.
Next NextTovRecord(LoadSession& load, std::uint64_t k, std::string& record, Sending& sending) {
  const std::size_t got = load.reader().Read(kTovRecordSize, record);
  if (load.reader().Failed()) {
    load.FailWithName(goods_text::kFileFault);
    return Next::kLoadEnds;
  }
  if (got == 0) {
    if (k != load.first()) return Next::kPassEnds;
    load.session().talk.ShowMessage(goods_text::kRangeOfRecords);
    return Next::kLoadEnds;
  }
  if (got < kTovRecordSize) {
    if (IsClearMarker(record)) {
      load.clear = true;
      return Next::kPassEnds;
    }
    load.FailWithName(goods_text::kStructure, "\r" + RecordPosition(k, got));
    return Next::kLoadEnds;
  }
  const TovCheck check = CheckTovRecord(record);
  if (check == TovCheck::kNoLineEnd) {
    load.FailWithName(goods_text::kFormat, "\r" + RecordPosition(k, kTovRecordSize));
    return Next::kLoadEnds;
  }
  if (record[0] != '7') {
    sending = Sending::kDeleted;
  } else {
    sending = check == TovCheck::kGood ? Sending::kSend : Sending::kFaulty;
  }
  return Next::kRecord;
}

bool SeekFirst(LoadSession& load) {
  return load.reader().Seek((load.first() - 1) * kTovRecordSize);
}

// The check pass: the code when the load ends here; `checkedLast` is the last record read.
std::optional<ResultCode> CheckPass(LoadSession& load, std::uint64_t& checkedLast) {
  if (!SeekFirst(load)) return load.FailWithName(goods_text::kFileFault);
  std::string record;
  Sending sending = Sending::kSend;
  for (std::uint64_t k = load.first(); k <= load.last(); ++k) {
    if (const auto aborted = load.AbortIfAsked()) return aborted;
    load.ShowRecord(k);
    load.KeepAlive(k);
    const Next next = NextTovRecord(load, k, record, sending);
    if (next == Next::kPassEnds) break;
    if (next == Next::kLoadEnds) return kNotDone;
    checkedLast = k;
    if (k == kToEndOfFile) break;
  }
  return std::nullopt;
}

LoadResult LoadPass(LoadSession& load, std::uint64_t checkedLast) {
  if (!SeekFirst(load)) return load.Ended(load.FailWithName(goods_text::kFileFault));
  load.StartLoad(checkedLast);
  std::string record;
  Sending sending = Sending::kSend;
  for (std::uint64_t k = load.first(); k <= load.last(); ++k) {
    if (const auto aborted = load.AbortIfAsked()) return load.Ended(*aborted);
    if ((k - load.first()) % 3 == 0) load.ShowRecord(k);
    const Next next = NextTovRecord(load, k, record, sending);
    if (next == Next::kPassEnds) break;
    if (next == Next::kLoadEnds) return load.Ended(kNotDone);
    if (sending == Sending::kFaulty) load.SkipFaulty();
    if (sending == Sending::kSend) {
      record.resize(kGoodsImageSize);
      if (const auto ended = load.SendRecord(record, k == load.first())) return load.Ended(*ended);
    }
    if (k == kToEndOfFile) break;
  }
  return load.Finish();
}

LoadResult LoadTov(LoadSession& load) {
  if (const auto ended = load.OpenAndConfirm()) return load.Ended(*ended);
  load.StartCheck();
  std::uint64_t checkedLast = 0;
  if (const auto ended = CheckPass(load, checkedLast)) return load.Ended(*ended);
  if (const auto ended = load.ClearIfAsked()) return load.Ended(*ended);
  return LoadPass(load, checkedLast);
}

}  // namespace

LoadResult LoadTovFile(Session& session, const std::filesystem::path& path, std::uint64_t first,
                       std::uint64_t last) {
  LoadSession load(session, path, first, last);
  return LoadTov(load);
}

LoadResult LoadTovBytes(Session& session, std::string_view content, const std::filesystem::path& shownAs,
                        std::uint64_t first, std::uint64_t last) {
  LoadSession load(session, shownAs, first, last, content);
  return LoadTov(load);
}

}  // namespace lmk
