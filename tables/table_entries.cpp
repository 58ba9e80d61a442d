/*
 * Builds the entry list the window offers for each group. Plain groups get one field-edited entry
 * per caption, with the first and last keyboard entries turned into print and factory commands.
 * Terminal settings come from the TerminalSettingEntries table, with their editor, command, read
 * and write flags and list names for the model. Register settings are shaped by each entry's kind.
 * Every lookup rebuilds the whole list for the group and model, then matches captions with blanks
 * and tabs around them ignored.
 */
#include "table_entries.h"

#include <algorithm>
#include <initializer_list>

#include "cp1251.h"
#include "register_settings.h"
#include "table_groups.h"
#include "terminal_setting_parts.h"
#include "terminal_settings.h"

namespace lmk {

namespace {

// "1.Кассир 1" .. "n.Кассир n": the number, a full stop, the word, the number again.
std::vector<std::string> Numbered(int count, const std::string& word) {
  std::vector<std::string> entries;
  for (int n = 1; n <= count; ++n) {
    entries.push_back(std::to_string(n) + "." + word + std::to_string(n));
  }
  return entries;
}

// Takes the list by value and appends the fixed captions after the numbered ones.
std::vector<std::string> FollowedBy(std::vector<std::string> entries,
                                    std::initializer_list<std::string> more) {
  entries.insert(entries.end(), more);
  return entries;
}

std::vector<std::string> PlainCaptions(int group, int model) {
  switch (group) {
    case kOperatorNames:
      // The 28 numbered cashiers plus the two administrator captions make 30 entries, numbered
      // 1..30 without a gap.
      return FollowedBy(Numbered(28, cp1251("Кассир ")),
                        {cp1251("29.Администратор"), cp1251("30.Системный администратор")});
    case kDepartmentNames: return Numbered(16, cp1251("Отдел "));
    case kTaxNames: return Numbered(4, cp1251("Налог "));
    case kReceiptTexts: return ReceiptTextEntries(model);
    case kPaymentNames: return Numbered(4, cp1251("Тип оплаты "));
    case kTaxRates: return Numbered(4, cp1251("Ставка налога "));
    case kPasswords:
      return FollowedBy(
          Numbered(28, cp1251("Пароль кассира ")),
          {cp1251("29.Пароль администратора"), cp1251("30.Пароль сист.администрат.")});
    case kKeyboardLayout: return KeyboardEntries();
    default: return {};
  }
}

// The index fills both the second and third places of the address, and the last is 1; terminal
// entries put their setting and field in those places instead.
TableEntry Entry(std::string caption, int group, int index) {
  TableEntry entry;
  entry.caption = std::move(caption);
  entry.address = {group, index, index, 1};
  return entry;
}

// A command is neither read nor edited; writable keeps its default of true, so only the write is
// offered.
void MakeCommand(TableEntry& entry, EntryCommand command) {
  entry.command = command;
  entry.editor = EntryEditor::None;
  entry.readable = false;
}

// Groups 1..7 and 9: every value in the edit field; the keyboard begins with print and ends
// with its factory layout.
std::vector<TableEntry> PlainEntries(int group, int model) {
  const auto captions = PlainCaptions(group, model);
  std::vector<TableEntry> entries;
  for (std::size_t i = 0; i < captions.size(); ++i) {
    entries.push_back(Entry(captions[i], group, static_cast<int>(i)));
  }
  // On the keyboard, the front is the print entry (index 0) and the back is the factory entry
  // (index kKeyboardFactoryEntry).
  if (group == kKeyboardLayout && !entries.empty()) {
    MakeCommand(entries.front(), EntryCommand::Print);
    MakeCommand(entries.back(), EntryCommand::Factory);
  }
  return entries;
}

EntryEditor EditorOf(const TerminalSettingEntry& setting) {
  // The barcode setting always gets the barcode window, whatever editor its table row names.
  if (setting.setting == kBarcodeSetting) return EntryEditor::Barcodes;
  switch (setting.editor) {
    case SettingEditor::Edit: return EntryEditor::Field;
    case SettingEditor::List: return EntryEditor::List;
    case SettingEditor::None: break;
  }
  // Reached for None and for any editor value outside the three cases.
  return EntryEditor::None;
}

EntryCommand CommandOf(int setting) {
  if (setting == kPrintSetting) return EntryCommand::Print;
  if (setting == kFactorySetting) return EntryCommand::Factory;
  return EntryCommand::None;
}

std::vector<TableEntry> TerminalEntries(int model) {
  std::vector<TableEntry> entries;
  const auto& settings = TerminalSettingEntries();
  for (std::size_t i = 0; i < settings.size(); ++i) {
    const TerminalSettingEntry& setting = settings[i];
    TableEntry entry;
    entry.caption = setting.name;
    entry.address = {kTerminalSettings, static_cast<int>(i), setting.setting, setting.field};
    entry.editor = EditorOf(setting);
    entry.command = CommandOf(setting.setting);
    entry.readable = setting.readable;
    entry.writable = setting.writable;
    // An entry is a reserve only when it is not a command and is neither readable nor writable.
    entry.reserve = entry.command == EntryCommand::None && !setting.readable && !setting.writable;
    // Names are filled only when a part is found and the editor is a list, so a list setting
    // without a part keeps no names.
    if (const SettingPart* part = FindSettingPart(setting.setting, setting.field);
        part != nullptr && entry.editor == EntryEditor::List) {
      entry.names = PartNames(*part, model);
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::vector<TableEntry> RegisterEntries(int model) {
  const auto captions = RegisterSettingEntries(model);
  std::vector<TableEntry> entries;
  for (std::size_t i = 0; i < captions.size(); ++i) {
    const int index = static_cast<int>(i);
    TableEntry entry = Entry(captions[i], kRegisterSettings, index);
    switch (RegisterEntryKindOf(model, index)) {
      case RegisterEntryKind::Command:
        // A command entry is factory when its index is the model's factory entry and print
        // otherwise.
        MakeCommand(entry, index == RegisterFactoryEntry(model) ? EntryCommand::Factory
                                                                : EntryCommand::Print);
        break;
      case RegisterEntryKind::Number: break;
      case RegisterEntryKind::Choice:
        entry.editor = EntryEditor::List;
        // RegisterChoiceValues has to give values for every Choice entry, because the result is
        // dereferenced without a check.
        entry.names = *RegisterChoiceValues(model, index);
        break;
      case RegisterEntryKind::Reserved:
        // Reserved entries show the list editor but keep an empty names list.
        entry.editor = EntryEditor::List;
        entry.reserve = true;
        break;
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::string_view Unpadded(std::string_view text) {
  constexpr std::string_view kBlanks = " \t";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  // Returns the span from the first to the last non-blank character: "  ab \t" gives "ab", and an
  // all-blank text gives empty.
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

std::vector<TableEntry> TableEntries(int group, int registerModel) {
  if (group == kTerminalSettings) return TerminalEntries(registerModel);
  if (group == kRegisterSettings) return RegisterEntries(registerModel);
  return PlainEntries(group, registerModel);
}

std::optional<TableEntry> FindTableEntry(int group, int registerModel, std::string_view caption) {
  // The list is rebuilt on every call; when captions repeat, the first match wins.
  for (auto& entry : TableEntries(group, registerModel)) {
    if (SameCaption(entry.caption, caption)) return std::move(entry);
  }
  return std::nullopt;
}

bool SameCaption(std::string_view caption, std::string_view other) {
  return Unpadded(caption) == Unpadded(other);
}

bool IsCommandEntry(int group, int registerModel, int entryIndex) {
  const auto entries = TableEntries(group, registerModel);
  // An index outside the list is not a command entry, so this returns false instead of indexing.
  if (entryIndex < 0 || entryIndex >= static_cast<int>(entries.size())) return false;
  return entries[static_cast<std::size_t>(entryIndex)].command != EntryCommand::None;
}

}  // namespace lmk
