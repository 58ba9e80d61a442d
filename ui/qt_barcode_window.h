#pragma once

#include <array>
#include <string>
#include <vector>

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

#include "barcode_form.h"
#include "barcode_window.h"
#include "qt_dialogs.h"
#include "service.h"

namespace lmk::ui {

// The weight-barcode window TForm3: draws a BarcodeForm, puts the user's edits into it and
// hands its buttons to the core. Its messages go through `dialogs`, over this window.
class QtBarcodeWindow : public QWidget, public BarcodeWindow {
 public:
  explicit QtBarcodeWindow(QtDialogs& dialogs);

  // Opens on the service's barcode texts and returns, hidden, once the core marks it done.
  void Run(Service& service) override;
  void Render();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  static constexpr std::size_t kRows = 10;

  void Build();
  void DrawRows();
  void Handle(void (*click)(BarcodeForm&, BarcodeExchange&, Conversation&));

  QtDialogs& dialogs_;
  Service* service_ = nullptr;
  BarcodeForm form_;
  BarcodeExchange exchange_;
  std::array<QComboBox*, kRows> lists_{};
  std::array<QLineEdit*, kRows> edits_{};
  std::array<std::vector<std::string>, kRows> drawnItems_;
  std::string caption_;
  bool first_ = true;
};

}  // namespace lmk::ui
