#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "entry_address.h"

namespace lmk {

// Where the window edits an entry's value.
enum class EntryEditor {
  None,      // print, factory, a reserve of the terminal
  Field,     // the edit field Edit1
  List,      // the value list nastr
  Barcodes,  // the weight-barcode window, opened by the read
};

// The commands among the entries: they are written, never read; the factory entries ask first.
enum class EntryCommand { None, Print, Factory };

// One entry of groups 1..9 and 13 as the window offers it.
struct TableEntry {
  std::string caption;  // as the entry list shows it, Windows-1251
  EntryAddress address;
  EntryEditor editor = EntryEditor::Field;
  EntryCommand command = EntryCommand::None;
  bool readable = true;  // " Считать из ЛМК" offered
  // "Записать в ЛМК" offered: for group 13 only once a read of it has been tried. The weight
  // barcodes are written back by their window, not by this button.
  bool writable = true;
  bool reserve = false;  // a reserved entry: nothing to keep, its write is not done
  // List: the value names under the register model, the first for value 0; empty for a
  // paper cut the register lacks.
  std::vector<std::string> names;
};

// The entries of group 1..9 or 13 under the register `model`, in list order (groups 4 and
// 13 follow the model); empty for any other group.
std::vector<TableEntry> TableEntries(int group, int registerModel);

// The entry of the group whose caption is `caption`, blanks around either not counting.
std::optional<TableEntry> FindTableEntry(int group, int registerModel, std::string_view caption);

// Captions are the same whatever the blanks and tabs around them: the window pads some
// ("1.Клавиша '0'         "), a text typed by hand may not.
bool SameCaption(std::string_view caption, std::string_view other);

// True for the print and factory entries: the first and the last entry of groups 8, 9 and 13.
bool IsCommandEntry(int group, int registerModel, int entryIndex);

// Group 4 for the register model.
std::vector<std::string> ReceiptTextEntries(int registerModel);

// Group 9: print, the keys, factory layout.
std::vector<std::string> KeyboardEntries();

// The keys of the keyboard, and so the places of its print and factory entries.
inline constexpr int kKeyCount = 32;
inline constexpr int kKeyboardPrintEntry = 0;
inline constexpr int kKeyboardFactoryEntry = kKeyCount + 1;

}  // namespace lmk
