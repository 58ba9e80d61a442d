/*
 * Shows, in a non-modal dialog, a read-only table of the settings where a copy file and the
 * terminal disagree. The table and close button are built on the first ShowDifferences; each call
 * refills the rows and shows the window, and WithdrawDifferences hides it and empties the table.
 * Closing only hides it, so the built table is reused.
 */
#include "qt_config_window.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

#include "cp1251.h"
#include "fonts.h"
#include "qt_text.h"

namespace lmk::ui {

namespace {

constexpr int kColumns = 3;

QTableWidgetItem* Cell(std::string_view text) {
  auto* item = new QTableWidgetItem(FromCp1251(text));
  // Enabled and selectable without ItemIsEditable, so the user cannot change a cell.
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return item;
}

// The group's number before the caption, since captions repeat across groups.
std::string EntryName(const ConfigEntry& entry) {
  // Group 3 with caption "Port" gives "3: Port".
  return std::to_string(entry.group) + ": " + entry.caption;
}

}  // namespace

QtConfigWindow::QtConfigWindow(QWidget* parent) : QDialog(parent) {
  setObjectName("ConfigDifferences");
  setWindowTitle(FromCp1251(cp1251("Различия с файлом настроек")));
  setModal(false);
}

void QtConfigWindow::Build() {
  table_ = new QTableWidget(this);
  table_->setObjectName("differences");
  table_->setColumnCount(kColumns);
  table_->setHorizontalHeaderLabels({FromCp1251(cp1251("Настройка")), FromCp1251(cp1251("В файле")),
                                     FromCp1251(cp1251("В ЛМК"))});
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->verticalHeader()->setVisible(false);
  table_->setFont(ValueFont());
  auto* close = new QPushButton(FromCp1251(cp1251("Закрыть")), this);
  close->setObjectName("close");
  // Close hides rather than deletes, keeping the dialog and its table for the next call.
  connect(close, &QPushButton::clicked, this, &QDialog::hide);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(table_);
  layout->addWidget(close, 0, Qt::AlignRight);
  resize(640, 360);
}

void QtConfigWindow::ShowDifferences(const std::vector<ConfigDifference>& differences) {
  // Built when it first opens, so that it costs the program's start nothing.
  if (table_ == nullptr) Build();
  // The row count follows the list; an empty list leaves the table empty, but the window still
  // shows.
  table_->setRowCount(static_cast<int>(differences.size()));
  for (int row = 0; row < static_cast<int>(differences.size()); ++row) {
    const auto& d = differences[static_cast<std::size_t>(row)];
    table_->setItem(row, 0, Cell(EntryName(d.entry)));
    table_->setItem(row, 1, Cell(d.inFile));
    table_->setItem(row, 2, Cell(d.inTerminal));
  }
  table_->resizeColumnsToContents();
  show();
  raise();
  // Drawn before the question box takes over.
  QCoreApplication::processEvents();
}

void QtConfigWindow::WithdrawDifferences() {
  hide();
  // A window that never showed has no table to empty.
  if (table_ != nullptr) table_->setRowCount(0);
}

}  // namespace lmk::ui
