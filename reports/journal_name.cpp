/*
 * Validates a journal file name and derives its report path. The name needs a dot followed by
 * three final characters, and the report sits in the same directory with those three replaced by
 * "rep". A refusal returns kNotDone with a file message.
 */
#include "journal_name.h"

#include "report_texts.h"

namespace lmk {

namespace {

constexpr std::size_t kExtensionLength = 3;

bool OneOf(char c, char lower) { return c == lower || c == lower - 'a' + 'A'; }

}  // namespace

Outcome CheckJournalName(const std::filesystem::path& journal, std::filesystem::path& report) {
  const std::string name = journal.filename().string();
  if (name.size() < kExtensionLength + 1 || name[name.size() - kExtensionLength - 1] != '.') {
    return {kNotDone, FileMessage(kWrongNameText, journal)};
  }
  const std::string_view extension = std::string_view(name).substr(name.size() - kExtensionLength);
  if (!OneOf(extension[0], 'l') && !OneOf(extension[1], 'm') && !OneOf(extension[2], 'k')) {
    return {kNotDone, FileMessage(kWrongStructureText, journal)};
  }
  report = journal;
  // "day.lmk" keeps "day." and becomes "day.rep".
  report.replace_filename(name.substr(0, name.size() - kExtensionLength) + "rep");
  return {};
}

}  // namespace lmk
