#pragma once

#include <QPointer>
#include <QWidget>
#include <string>
#include <vector>

#include "editor_view.h"
#include "qt_dialogs.h"

namespace lmk::ui {

// The goods record editor TForm2: draws the core's editor form at the places of its layout,
// hands typing and buttons to the core, and opens its messages over itself. The program
// makes one and gives it to a FormRecordEditor.
class QtGoodsEditorWindow : public QWidget, public GoodsEditorView {
 public:
  explicit QtGoodsEditorWindow(QtDialogs& dialogs);

  void Show(GoodsEditorModel& model) override;
  void Hide() override;
  // Copies the form to the widgets; nothing it changes is reported back to the core.
  void Render();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  struct Drawn {
    const EditorControlPlace* place;
    QWidget* widget;
  };

  void Build();
  QWidget* Create(const EditorControlPlace& place);
  void AlignRulers();
  void Draw(const Drawn& drawn, const GoodsEditorForm& form);

  QtDialogs& dialogs_;
  QPointer<QWidget> owner_;
  GoodsEditorModel* model_ = nullptr;
  std::vector<Drawn> drawn_;
};

}  // namespace lmk::ui
