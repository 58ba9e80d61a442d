/*
 * Connects the goods group's catalogue entries to the goods operations. RunGoodsEntry drains the
 * line, then dispatches by GoodsOperation. Loads and unloads take a range from the value field and
 * a file chosen under the working folder's bd_tovar. The record entries check a code or slot
 * number and hand over to the record loop. Outcomes pass through Told, which shows an operation's
 * own message at once and turns it into kAlreadyReported, and through ForDispatch, which reduces
 * an outcome to the dispatch's code.
 */
#include "goods_handlers.h"

#include <optional>

#include "digits.h"
#include "form_controls.h"
#include "goods_arguments.h"
#include "goods_messages.h"
#include "goods_entries.h"
#include "goods_loader.h"
#include "goods_range.h"
#include "goods_record_loop.h"
#include "goods_unloader.h"
#include "table_groups.h"
#include "texts.h"

namespace lmk {

namespace {

// An operation's own message is shown as soon as it ends, in place of the code's: the
// dispatch then reports nothing.
Outcome Told(Service& service, const Outcome& outcome) {
  // An empty message leaves the outcome untouched, code and shown flag included, for ForDispatch
  // to read.
  if (outcome.message.empty()) return outcome;
  service.dialogs.ShowMessage(outcome.message);
  return kAlreadyReported;
}

// The code the dispatch reports.
ResultCode ForDispatch(const Outcome& outcome) {
  // A shown outcome, such as the record loop's finish, has nothing more to tell, so its code gives
  // way to kAlreadyReported.
  if (outcome.shown) return kAlreadyReported;
  return outcome.code;
}

// Edit1 is hidden while a range is loaded or unloaded.
class ValueFieldHidden {
 public:
  // The destructor shows the field again on every return and when an exception leaves, which the
  // dispatch's UnlessThrown then catches.
  explicit ValueFieldHidden(MainForm& form) : form_(form) { Hide(form_, {kValueField}); }
  ~ValueFieldHidden() { Show(form_, {kValueField}); }
  ValueFieldHidden(const ValueFieldHidden&) = delete;
  ValueFieldHidden& operator=(const ValueFieldHidden&) = delete;

 private:
  MainForm& form_;
};

// A range of Edit1; a refused one is told.
std::optional<GoodsRange> RangeOf(Service& service) {
  // Refused text yields no range; callers then end with kNotDone without opening a file dialog.
  const auto range = ParseGoodsRange(service.state.ValueText);
  if (!range) service.dialogs.ShowMessage(texts::kBadRange);
  return range;
}

Outcome Load(Service& service, std::uint64_t first, std::uint64_t last) {
  FileDialogRequest request;
  request.folder = service.state.WorkingFolder / "bd_tovar";
  request.filters = {"*.tov", "*.spr"};
  const auto chosen = service.dialogs.ChooseFile(request);
  // A cancelled dialog ends the entry before LoadGoodsFile is called.
  if (!chosen) return kNotDone;
  return Told(service, LoadGoodsFile(service.session, *chosen, first, last).outcome);
}

Outcome LoadRange(Service& service) {
  const auto range = RangeOf(service);
  if (!range) return kNotDone;
  // Hidden only after the range is accepted, so a refused range leaves the field visible for
  // correction.
  const ValueFieldHidden hidden(service.form);
  return Load(service, range->first, range->last);
}

Outcome Unload(Service& service) {
  const auto range = RangeOf(service);
  if (!range) return kNotDone;
  const ValueFieldHidden hidden(service.form);
  // The start slot is checked with the terminal before the file dialog, so a bad start never asks
  // for a file.
  if (const Outcome start = CheckUnloadStart(service.session, range->first); !start.ok()) return start;
  FileDialogRequest request;
  request.title = goods_text::kResultFile;
  request.folder = service.state.WorkingFolder / "bd_tovar";
  request.filters = {"*.tov"};
  request.newNameAllowed = true;
  const auto chosen = service.dialogs.ChooseFile(request);
  if (!chosen) {
    service.progress.Clear();
    return kNotDone;
  }
  return Told(service, UnloadGoodsAfterCheck(service.session, *chosen, range->first, range->last).outcome);
}

Outcome Add(Service& service, GoodsOperations& goods, RecordEditor& editor) {
  GoodsRecord& working = goods.WorkingGoodsRecord();
  const EditorOutcome edited = editor.RunRecordEditor(working, EditorMode::kAdd);
  // The code is looked up even when the editor was cancelled.
  const FoundSlot found = FindGoodsSlot(service.session, working.code);
  // The editor's working record and the slot found above are what goods.Add uses; any outcome but
  // save ends with kNotDone.
  if (edited != kOutcomeSave) return kNotDone;
  return goods.Add(service.session, found);
}

// The code or number of Edit1, checked; a refusal is told and ends the entry with kRefusedCan.
std::optional<Outcome> Refused(Service& service, std::string_view refusal) {
  // An empty refusal means the text passed its check.
  if (refusal.empty()) return std::nullopt;
  service.dialogs.ShowMessage(std::string(refusal));
  return Outcome(kRefusedCan);
}

Outcome RecordByCode(Service& service, GoodsOperations& goods, RecordEditor& editor,
                     ActionMode mode) {
  // Taken as a copy, since the record loop later changes the value field through Edit1Change.
  const std::string text = service.state.ValueText;
  if (const auto refused = Refused(service, CodeTextRefusal(text))) return *refused;
  FoundSlot found = FindGoodsSlot(service.session, text);
  // A failed lookup ends the entry with the lookup's own outcome, before any record is shown.
  if (!found.outcome.ok()) return found.outcome;
  StripLeadingZeros(found.slot, '0');
  return RunRecordLoop(service, goods, editor, RecordStart::kByCode, mode, found.slot);
}

Outcome RecordByNumber(Service& service, GoodsOperations& goods, RecordEditor& editor,
                       ActionMode mode) {
  const std::string text = service.state.ValueText;
  if (const auto refused = Refused(service, NumberTextRefusal(text))) return *refused;
  // Padded to goods_width::kSlot digits, the same width Move uses when it steps to a neighbour
  // slot.
  return RunRecordLoop(service, goods, editor, RecordStart::kByNumber, mode,
                       DigitField(text, goods_width::kSlot));
}

Outcome Run(Service& service, GoodsOperations& goods, RecordEditor& editor,
            GoodsOperation operation, ActionMode mode) {
  switch (operation) {
    // A full load asks for slots 1 through kToEndOfFile.
    case GoodsOperation::kFullLoad: return Load(service, 1, kToEndOfFile);
    case GoodsOperation::kPartialLoad: return LoadRange(service);
    case GoodsOperation::kAddRecord: return Add(service, goods, editor);
    case GoodsOperation::kRecordByCode: return RecordByCode(service, goods, editor, mode);
    case GoodsOperation::kRecordByNumber: return RecordByNumber(service, goods, editor, mode);
    case GoodsOperation::kUnload: return Unload(service);
    case GoodsOperation::kClear: return ClearGoods(service.session);
  }
  // Reached only for a value outside the enumeration.
  return kInternalError;
}

}  // namespace

ResultCode RunGoodsEntry(Service& service, GoodsOperations& goods, RecordEditor& editor,
                         GoodsOperation operation, ActionMode mode) {
  // A late reply of an earlier exchange must not pair with this entry's first request.
  service.link.DrainLine();
  return ForDispatch(Run(service, goods, editor, operation, mode));
}

CatalogueGroup GoodsGroup(GoodsOperations& goods, RecordEditor& editor) {
  CatalogueGroup group;
  group.number = kGoodsOperations;
  group.choice = {.valueField = true, .buttons = true};
  group.runs = GroupRuns::kOnPort;
  for (const GoodsEntry& entry : GoodsEntries()) {
    // The operation is copied so the lambda holds it by value; goods and editor are captured by
    // reference and must outlive the catalogue.
    const GoodsOperation operation = entry.operation;
    group.entries.push_back(
        {std::string(entry.caption), entry.takesArgument,
         // Without an argument Edit1 is hidden and keeps what was typed.
         entry.takesArgument ? std::optional<std::string>(entry.preset) : std::nullopt,
         entry.buttons == GoodsButtons::kFindViewEdit ? EntryButtons::kFindViewEdit
                                                      : EntryButtons::kRun,
         [&goods, &editor, operation](Service& service, ActionMode mode) {
           return RunGoodsEntry(service, goods, editor, operation, mode);
         }});
  }
  return group;
}

}  // namespace lmk
