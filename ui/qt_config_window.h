#pragma once

#include <QDialog>
#include <QTableWidget>
#include <vector>

#include "config_operations.h"

namespace lmk::ui {

// The settings where the terminal differs from a copy file: a small window with a table
// (entry, in file, in terminal), shown before the restore's question and left open beside
// the main window until closed.
class QtConfigWindow : public QDialog, public DifferenceView {
 public:
  explicit QtConfigWindow(QWidget* parent = nullptr);

  void ShowDifferences(const std::vector<ConfigDifference>& differences) override;
  void WithdrawDifferences() override;

  // Null until the window first shows.
  QTableWidget* table() const { return table_; }

 private:
  void Build();

  QTableWidget* table_ = nullptr;
};

}  // namespace lmk::ui
