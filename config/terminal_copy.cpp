/*
 * Does the terminal side of a copy, one entry at a time on the session's open port: reading listed
 * entries into a ConfigCopy, and writing differences back. Both loops run the same steps. They
 * announce the total, check the abort flag before each entry, act on the entry, then report
 * done/total. The first failure ends the loop with an outcome that names the entry.
 */
#include "terminal_copy.h"

#include "cp1251.h"
#include "entry_read.h"
#include "entry_write.h"
#include "result_messages.h"
#include "table_groups.h"

namespace lmk {

namespace {

ConfigGroup& GroupOf(ConfigCopy& copy, int group) {
  // Only the last group is compared, so each group's entries must be contiguous, as
  // AllConfigEntries gives them.
  if (copy.groups.empty() || copy.groups.back().group != group) {
    copy.groups.push_back({group, FindTableGroup(group)->name, {}});
  }
  return copy.groups.back();
}

// "Прервать" is heard between two entries; the window's events run first.
bool Aborted(Session& session) {
  // KeepAlive runs the window's events, which may set AbortFlag, so the flag is tested again after
  // it. Once heard, the flag is cleared.
  if (session.AbortFlag == 0) session.progress.KeepAlive();
  if (session.AbortFlag == 0) return false;
  session.AbortFlag = 0;
  return true;
}

// An abortable wait that heard "Прервать" ends as a refusal; it is an abort.
ResultCode Heard(const Session& session, ResultCode code) {
  // Does not clear the flag: a code returned while AbortFlag is set is reported as kAborted.
  return session.AbortFlag != 0 ? kAborted : code;
}

// The stop at an entry: `lead` and its caption, then the code's message, if it has one.
Outcome Stopped(std::string_view lead, const ConfigEntry& entry, ResultCode code) {
  std::string message = std::string(lead) + entry.caption;
  if (const auto text = ResultMessage(code)) message += "\r" + *text;
  return {code, std::move(message)};
}

void Started(Session& session, std::string_view what, int total) {
  session.progress.Doing(what);
  session.progress.Reached("0 / " + std::to_string(total), 0, static_cast<std::uint64_t>(total));
  session.progress.OfferAbort(true);
}

void EntryDone(Session& session, int done, int total) {
  session.progress.Reached(std::to_string(done) + " / " + std::to_string(total),
                           static_cast<std::uint64_t>(done), static_cast<std::uint64_t>(total));
  session.progress.KeepAlive();
}

}  // namespace

Outcome ReadTerminalCopy(Session& session, const std::vector<ConfigEntry>& entries,
                         ConfigCopy& copy) {
  static constexpr auto kNotRead = cp1251("Не считано: ");
  copy.model = session.RegisterModel;
  const int total = static_cast<int>(entries.size());
  Started(session, cp1251("Считывание настроек"), total);
  for (int i = 0; i < total; ++i) {
    const ConfigEntry& entry = entries[static_cast<std::size_t>(i)];
    if (Aborted(session)) return Stopped(kNotRead, entry, kAborted);
    const EntryRead read = ReadEntry(session, entry.address());
    if (!read.answered) return Stopped(kNotRead, entry, Heard(session, read.outcome.code));
    ConfigGroup& group = GroupOf(copy, entry.group);
    // An answered entry without text still creates its group but adds no value.
    if (read.text) group.values.push_back({entry.caption, *read.text});
    EntryDone(session, i + 1, total);
  }
  return kOk;
}

Outcome WriteDifferences(Session& session, const std::vector<ConfigDifference>& differences,
                         int& written) {
  static constexpr auto kNotWritten = cp1251("Не записано: ");
  written = 0;
  const int total = static_cast<int>(differences.size());
  Started(session, cp1251("Запись настроек"), total);
  for (const auto& difference : differences) {
    const ConfigEntry& entry = difference.entry;
    if (Aborted(session)) return Stopped(kNotWritten, entry, kAborted);
    const EntryWrite write = WriteEntry(session, entry.address(), difference.inFile);
    if (!write.outcome.ok()) {
      // If the write has already shown its refusal, kAlreadyReported keeps Stopped from adding the
      // code's message again.
      const ResultCode code = write.outcome.shown ? kAlreadyReported : write.outcome.code;
      return Stopped(kNotWritten, entry, code);
    }
    ++written;
    EntryDone(session, written, total);
  }
  return kOk;
}

}  // namespace lmk
