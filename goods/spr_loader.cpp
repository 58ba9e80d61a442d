#include "goods_loader.h"
#include "goods_messages.h"
#include "load_session.h"
#include "spr_line.h"

namespace lmk {

namespace {

std::string LineNumberSuffix(std::uint64_t line) {
  return goods_text::kLineSuffix + std::to_string(line);
}

ResultCode BadLine(LoadSession& load, std::uint64_t line) {
  // Builds the bad-data message with the file name and the line number within the file.
  return load.FailWithName(goods_text::kBadData, "\r" + goods_text::kRecordAt + std::to_string(line));
}

// Lines before the range: read past them, taking their tax lines (and, in the check pass,
// their clear markers) exactly the same way in both passes. The code when the load ends here.
std::optional<ResultCode> SkipToFirst(LoadSession& load, TaxGroupTable& taxes, bool checking) {
  std::string line;
  std::string image;
  for (std::uint64_t n = 1; n < load.first(); ++n) {
    const LineRead read = ReadGoodsLine(load.reader(), line);
    if (read == kLineReadError) return load.FailWithName(goods_text::kFileFault);
    // A file shorter than first, or a malformed line before the range, ends the load with a
    // message naming that line; no end-of-load record is sent on this path.
    if (read == kLineEndOfFile || read == kLineMalformed) {
      const auto prefix = read == kLineEndOfFile ? goods_text::kNoData.view()
                                                 : goods_text::kSprStructure.view();
      load.session().talk.ShowMessage(std::string(prefix) + load.shown() + LineNumberSuffix(n));
      return kNotDone;
    }
    if (line.starts_with('*')) ParseTaxLine(line, taxes);
    // Clear markers before the range are noted only in the check pass, because load.clear is acted
    // on between the passes.
    if (checking && ParseSprLine(line, taxes, image) == kSprClearMarker) load.clear = true;
  }
  return std::nullopt;
}

// One pass over the range; the load pass sends every record line. The code when the load
// ends here; `passLast` is the last line read.
std::optional<ResultCode> RangePass(LoadSession& load, TaxGroupTable& taxes, bool loading,
                                    std::uint64_t& passLast) {
  std::string line;
  std::string image;
  for (std::uint64_t n = load.first(); n <= load.last(); ++n) {
    if (const auto aborted = load.AbortIfAsked()) return aborted;
    if (!loading) {
      load.ShowRecord(n);
      load.KeepAlive(n);
    } else if ((n - load.first()) % 3 == 0) {
      load.ShowRecord(n);
    }
    const LineRead read = ReadGoodsLine(load.reader(), line);
    if (read == kLineReadError) return load.FailWithName(goods_text::kFileFault);
    if (read == kLineEndOfFile) {
      // End of file after at least one line of the range ends the pass early; at the range's first
      // line, it means the range starts past the end of the file.
      if (n != load.first()) break;
      load.session().talk.ShowMessage(goods_text::kRangeOfRecords);
      return kNotDone;
    }
    if (read == kLineMalformed) return BadLine(load, n);
    // A tax line in the range updates the table before ParseSprLine reads it, so it applies to the
    // records after it.
    if (line.starts_with('*')) ParseTaxLine(line, taxes);
    const SprLine parsed = ParseSprLine(line, taxes, image);
    // kSprNotRecord and kSprFieldCount lines are passed over without an error; only too-long or
    // bad-content lines fail the load.
    if (parsed == kSprTooLong || parsed == kSprBadContent) return BadLine(load, n);
    if (parsed == kSprClearMarker && !loading) load.clear = true;
    if (parsed == kSprRecord && loading) {
      // The first flag is true only when the range's first line is itself a record; otherwise no
      // record is sent with it set.
      if (const auto ended = load.SendRecord(image, n == load.first())) return ended;
    }
    // passLast ends as the last line actually read, which sizes the load pass's progress.
    passLast = n;
    if (n == kToEndOfFile) break;
  }
  return std::nullopt;
}

std::optional<ResultCode> CheckPass(LoadSession& load, TaxGroupTable& taxes, std::uint64_t& checkedLast) {
  // The table starts empty in each pass, so both passes rebuild it from the same lines.
  taxes.Clear();
  if (const auto ended = SkipToFirst(load, taxes, true)) return ended;
  return RangePass(load, taxes, false, checkedLast);
}

LoadResult LoadPass(LoadSession& load, TaxGroupTable& taxes, std::uint64_t checkedLast) {
  // The load pass rereads from byte 0; a failed seek is reported as a file fault with the file's
  // name.
  if (!load.reader().Seek(0)) return load.Ended(load.FailWithName(goods_text::kFileFault));
  load.StartLoad(checkedLast);
  taxes.Clear();
  if (const auto ended = SkipToFirst(load, taxes, false)) return load.Ended(*ended);
  std::uint64_t loadedLast = 0;
  if (const auto ended = RangePass(load, taxes, true, loadedLast)) return load.Ended(*ended);
  return load.Finish();
}

LoadResult LoadSpr(LoadSession& load) {
  if (const auto ended = load.OpenAndConfirm()) return load.Ended(*ended);
  load.StartCheck();
  TaxGroupTable taxes;
  std::uint64_t checkedLast = 0;
  // A bad line found in the check pass ends the load before the clear and before any record is
  // sent.
  if (const auto ended = CheckPass(load, taxes, checkedLast)) return load.Ended(*ended);
  // The clear runs only after the whole range has been checked.
  if (const auto ended = load.ClearIfAsked()) return load.Ended(*ended);
  return LoadPass(load, taxes, checkedLast);
}

}  // namespace

LoadResult LoadSprFile(Session& session, const std::filesystem::path& path, std::uint64_t first,
                       std::uint64_t last) {
  LoadSession load(session, path, first, last);
  return LoadSpr(load);
}

LoadResult LoadSprBytes(Session& session, std::string_view content, const std::filesystem::path& shownAs,
                        std::uint64_t first, std::uint64_t last) {
  // The bytes are already in memory; shownAs only names them in messages.
  LoadSession load(session, shownAs, first, last, content);
  return LoadSpr(load);
}

}  // namespace lmk
