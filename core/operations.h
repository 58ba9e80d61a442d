#pragma once

#include "result_codes.h"

namespace lmk {

struct Service;

// The goods operation's mode, by the button that started it.
inline constexpr int kModeRun = 0;   // "Выполнить"
inline constexpr int kModeFind = 1;  // "Найти"
inline constexpr int kModeView = 2;  // "Просмотр"
inline constexpr int kModeEdit = 3;  // "Редактиров."

// The long operations behind the action buttons. Each returns a ResultCode.
class Operations {
 public:
  virtual ~Operations() = default;
  // Group 10, on the port the dispatch has opened.
  virtual ResultCode RunGoodsOperation(Service& service, int mode) = 0;
  // Group 11, on the port the dispatch has opened.
  virtual ResultCode RunJournalOperation(Service& service) = 0;
  // Group 14, files only.
  virtual ResultCode ConvertJournal(Service& service) = 0;
  virtual ResultCode BuildSummaryReport(Service& service) = 0;
  // Group 15, on the port the dispatch has opened: save, compare or restore the settings.
  virtual ResultCode RunConfigOperation(Service&) { return kNotDone; }
};

// Stands in for the goods and journal work until it exists: nothing is carried out.
class PendingOperations : public Operations {
 public:
  ResultCode RunGoodsOperation(Service&, int) override { return kNotDone; }
  ResultCode RunJournalOperation(Service&) override { return kNotDone; }
  ResultCode ConvertJournal(Service&) override { return kNotDone; }
  ResultCode BuildSummaryReport(Service&) override { return kNotDone; }
};

}  // namespace lmk
