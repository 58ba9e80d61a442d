#include "goods_loader.h"
#include "goods_messages.h"
#include "load_session.h"
#include "result_codes.h"
#include "spr_line.h"

namespace lmk {

namespace {

constexpr int kGoOn = -1;

std::string LineNumberSuffix(std::uint64_t line) {
  return goods_text::kLineSuffix + std::to_string(line);
}

int BadLine(LoadSession& load, std::uint64_t line) {
  return load.FailWithName(goods_text::kBadData, "\r" + goods_text::kRecordAt + std::to_string(line));
}

// Lines before the range: read past them, taking their tax lines (and, in the check pass,
// their clear markers) exactly the same way in both passes.
int SkipToFirst(LoadSession& load, TaxGroupTable& taxes, bool checking) {
  std::string line;
  std::string image;
  for (std::uint64_t n = 1; n < load.first(); ++n) {
    const int read = ReadGoodsLine(load.reader(), line);
    if (read == kLineReadError) return load.FailWithName(goods_text::kFileFault);
    if (read == kLineEndOfFile || read == kLineMalformed) {
      const auto prefix = read == kLineEndOfFile ? goods_text::kNoData.view()
                                                 : goods_text::kSprStructure.view();
      load.service().dialogs.ShowMessage(std::string(prefix) + load.shown() + LineNumberSuffix(n));
      return kNotDone;
    }
    if (line.starts_with('*')) ParseTaxLine(line, taxes);
    if (checking && ParseSprLine(line, taxes, image) == kSprClearMarker) load.clear = true;
  }
  return kGoOn;
}

// One pass over the range; the load pass sends every record line.
int RangePass(LoadSession& load, TaxGroupTable& taxes, bool loading) {
  std::string line;
  std::string image;
  for (std::uint64_t n = load.first(); n <= load.last(); ++n) {
    if (const auto aborted = load.AbortIfAsked()) return *aborted;
    if (!loading) {
      load.ShowRecord(n);
      load.KeepAlive(n);
    } else if ((n - load.first()) % 3 == 0) {
      load.ShowRecord(n);
    }
    const int read = ReadGoodsLine(load.reader(), line);
    if (read == kLineReadError) return load.FailWithName(goods_text::kFileFault);
    if (read == kLineEndOfFile) {
      if (n != load.first()) break;
      load.service().dialogs.ShowMessage(goods_text::kRangeOfRecords);
      return kNotDone;
    }
    if (read == kLineMalformed) return BadLine(load, n);
    if (line.starts_with('*')) ParseTaxLine(line, taxes);
    const int parsed = ParseSprLine(line, taxes, image);
    if (parsed == kSprTooLong || parsed == kSprBadContent) return BadLine(load, n);
    if (parsed == kSprClearMarker && !loading) load.clear = true;
    if (parsed == kSprRecord && loading) {
      if (const auto ended = load.SendRecord(image, n == load.first())) return *ended;
    }
    if (n == kToEndOfFile) break;
  }
  return kGoOn;
}

int CheckPass(LoadSession& load, TaxGroupTable& taxes) {
  taxes.Clear();
  if (const int skipped = SkipToFirst(load, taxes, true); skipped != kGoOn) return skipped;
  return RangePass(load, taxes, false);
}

int LoadPass(LoadSession& load, TaxGroupTable& taxes) {
  if (!load.reader().Seek(0)) return load.FailWithName(goods_text::kFileFault);
  load.StartLoad();
  taxes.Clear();
  if (const int skipped = SkipToFirst(load, taxes, false); skipped != kGoOn) return skipped;
  if (const int passed = RangePass(load, taxes, true); passed != kGoOn) return passed;
  return load.Finish();
}

int Load(LoadSession& load) {
  if (const auto ended = load.OpenAndConfirm()) return *ended;
  load.StartCheck();
  TaxGroupTable taxes;
  if (const int checked = CheckPass(load, taxes); checked != kGoOn) return checked;
  if (const auto ended = load.ClearIfAsked()) return *ended;
  return LoadPass(load, taxes);
}

}  // namespace

int LoadSprFile(Service& service, const std::filesystem::path& path, std::uint64_t first,
                std::uint64_t last) {
  LoadSession load(service, path, first, last);
  return Load(load);
}

int LoadSprBytes(Service& service, std::string_view content, const std::filesystem::path& shownAs,
                 std::uint64_t first, std::uint64_t last) {
  LoadSession load(service, shownAs, first, last, content);
  return Load(load);
}

}  // namespace lmk
