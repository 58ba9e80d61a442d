#pragma once

#include "config_operations.h"
#include "journal_clock.h"
#include "program_catalogue.h"
#include "record_editor.h"

namespace lmk::test {

// Parts of the program's catalogue that a test does not reach.
class UnusedEditor : public RecordEditor {
 public:
  EditorOutcome RunRecordEditor(lmk::GoodsRecord&, EditorMode) override { return kOutcomeCancel; }
};

class UnusedDifferences : public DifferenceView {
 public:
  void ShowDifferences(const std::vector<ConfigDifference>&) override {}
};

struct UnusedCatalogueParts {
  UnusedEditor editor;
  FixedJournalClock clock{{16, 12, 2026, 9, 5, 7}};
  UnusedDifferences differences;
};

// The program's catalogue for tests that choose entries and run them without the goods
// editor or the comparison window, journal files dated 16.12.26 09:05:07.
class TestCatalogue : private UnusedCatalogueParts, public ProgramCatalogue {
 public:
  TestCatalogue() : ProgramCatalogue(editor, clock, differences) {}
};

}  // namespace lmk::test
