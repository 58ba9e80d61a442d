/*
 * Gives the captions the entry list shows for a group number. The goods, journal, ROM dump, file
 * and config copy groups take them from their own entry tables. Every other number falls through
 * to TableEntries with the register model.
 */
#include "group_entries.h"

#include "config_entries.h"
#include "dump_entries.h"
#include "goods_entries.h"
#include "journal_entries.h"
#include "report_entries.h"
#include "table_entries.h"
#include "table_groups.h"

namespace lmk {

namespace {

std::vector<std::string> TableCaptions(int group, int model) {
  std::vector<std::string> captions;
  // Captions are moved out of the temporary entry list, which is discarded afterwards.
  for (auto& entry : TableEntries(group, model)) captions.push_back(std::move(entry.caption));
  return captions;
}

// The captions of a feature's entries, in the order the list shows them.
template <typename Entries>
std::vector<std::string> Captions(const Entries& entries) {
  std::vector<std::string> captions;
  // emplace_back builds a std::string from whatever caption type each entry table holds.
  for (const auto& entry : entries) captions.emplace_back(entry.caption);
  return captions;
}

}  // namespace

std::vector<std::string> GroupEntries(int group, int registerModel) {
  switch (group) {
    case kGoodsOperations: return Captions(GoodsEntries());
    case kJournalOperations: return Captions(JournalEntries());
    case kRomDump: return Captions(DumpEntries());
    case kFileOperations: return Captions(ReportEntries());
    case kConfigCopy: return Captions(ConfigCopyEntries());
    default:
      return TableCaptions(group, registerModel);
  }
}

}  // namespace lmk
