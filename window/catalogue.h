#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "service.h"

namespace lmk {

// The action button that started an entry's operation.
enum ActionMode : int {
  kModeRun = 0,    // "Выполнить"
  kModeFind = 1,   // "Найти"
  kModeView = 2,   // "Просмотр"
  kModeEdit = 3,   // "Редактиров."
  kModeStart = 4,  // "Начать"
};

// The action buttons an entry offers.
enum class EntryButtons {
  kRun,           // "Выполнить"
  kFindViewEdit,  // "Найти", "Просмотр", "Редактиров."
  kStart,         // "Начать"
};

// Where the operations of a group work.
enum class GroupRuns {
  kNothing,    // a table group: its entries are read and written, not run
  kOnPort,     // on the port the window opens for it
  kFilesOnly,  // on files, the port left closed
  kOwnPort,    // opens and closes its port itself, under "Начать"
};

// An entry's operation as the window runs it: a ResultCode for the window to report, or a
// code it reports nothing for (the operation has told the engineer itself).
using EntryOperation = std::function<ResultCode(Service&, ActionMode)>;

// One entry of a group as the window lists, chooses and runs it.
struct CatalogueEntry {
  std::string caption;  // Windows-1251, as the list shows it
  bool takesArgument = false;  // Edit1 shows for it
  // Edit1's text once the entry is chosen; none: the text stays as it was.
  std::optional<std::string> preset;
  EntryButtons buttons = EntryButtons::kRun;
  EntryOperation operation;
};

// What choosing an entry of the group changes besides the selection.
struct EntryChoice {
  bool valueField = false;  // Edit1 shown for an argument, hidden otherwise, and the preset
  bool buttons = false;     // the entry's action buttons
};

// One group of typ_zag: its entries and how they are chosen and run.
struct CatalogueGroup {
  int number = 0;
  std::vector<CatalogueEntry> entries;
  // A table group's list, which depends on the register model.
  std::function<std::vector<std::string>(int registerModel)> tableCaptions;
  // A table group's own choice of an entry: the setting addressed, its editor, its buttons.
  std::function<void(Service&, int index)> chosen;
  EntryChoice choice;
  GroupRuns runs = GroupRuns::kNothing;
};

// The groups and entries the main window offers, in typ_zag order.
class Catalogue {
 public:
  Catalogue() = default;
  explicit Catalogue(std::vector<CatalogueGroup> groups) : groups_(std::move(groups)) {}

  const std::vector<CatalogueGroup>& Groups() const { return groups_; }
  const CatalogueGroup* Group(int number) const;
  CatalogueGroup* Group(int number);
  // The entry at a position of the group's list; nullptr outside it.
  const CatalogueEntry* Entry(int group, int index) const;
  // The list ts_nom_kkm shows for the group under the register model; empty for no group.
  std::vector<std::string> Captions(int group, int registerModel) const;

 private:
  std::vector<CatalogueGroup> groups_;
};

// An entry's buttons once chosen or run: "Найти", "Просмотр", "Редактиров." for an entry that
// offers them, "Выполнить" for any other; "Начать" hidden with the ones not shown.
void ShowEntryButtons(MainForm& form, EntryButtons buttons);

}  // namespace lmk
