#include "terminal_copy.h"

#include "cp1251.h"
#include "entry_value.h"
#include "table_groups.h"

namespace lmk {

namespace {

ConfigGroup& GroupOf(ConfigCopy& copy, int group) {
  if (copy.groups.empty() || copy.groups.back().group != group) {
    copy.groups.push_back({group, FindTableGroup(group)->name, {}});
  }
  return copy.groups.back();
}

bool Aborted(Service& service, CopyProgress& progress) {
  if (service.session.AbortFlag != 0 || progress.AbortRequested()) {
    service.session.AbortFlag = 0;
    return true;
  }
  return false;
}

// An abortable wait that heard "Прервать" ends as a refusal; it is an abort.
ResultCode Heard(Service& service, ResultCode code) {
  return service.session.AbortFlag != 0 ? kAborted : code;
}

}  // namespace

CopyStop ReadTerminalCopy(Service& service, const std::vector<ConfigEntry>& entries,
                          CopyProgress& progress, ConfigCopy& copy) {
  copy.model = service.session.RegisterModel;
  const int total = static_cast<int>(entries.size());
  progress.Started(false, total);
  for (int i = 0; i < total; ++i) {
    const ConfigEntry& entry = entries[static_cast<std::size_t>(i)];
    if (Aborted(service, progress)) return {kAborted, entry.caption};
    ChooseConfigEntry(service.state, entry);
    std::string value;
    const ResultCode code = ReadEntryValue(service, value);
    if (code != kOk) return {Heard(service, code), entry.caption};
    ConfigGroup& group = GroupOf(copy, entry.group);
    if (const auto shown = ShownEntryText(service, value)) {
      group.values.push_back({entry.caption, *shown});
    }
    progress.EntryDone(i + 1, total);
  }
  return {};
}

CopyStop WriteDifferences(Service& service, const std::vector<ConfigDifference>& differences,
                          CopyProgress& progress, int& written) {
  written = 0;
  const int total = static_cast<int>(differences.size());
  progress.Started(true, total);
  for (const auto& difference : differences) {
    const ConfigEntry& entry = difference.entry;
    if (Aborted(service, progress)) return {kAborted, entry.caption};
    ChooseConfigEntry(service.state, entry);
    if (!PutEntryText(service, difference.inFile)) {
      service.dialogs.ShowMessage(cp1251("Недопустимое значение"));
      return {kAlreadyReported, entry.caption};
    }
    const ResultCode code = WriteEntryValue(service);
    if (code != kOk) return {code, entry.caption};
    ++written;
    progress.EntryDone(written, total);
  }
  return {};
}

}  // namespace lmk
