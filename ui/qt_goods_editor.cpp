/*
 * Builds the goods editor window from the editor layout the first time it is shown, creating one
 * widget for each place and keeping each place with its widget in drawn_. Edits and buttons pass
 * typing and clicks to the model by control name, then redraw. Render copies the model's form into
 * every widget, the title and the window's visibility, and changes only what differs. While the
 * window is shown, the shared dialogs use it as their parent; Hide gives the parent back to the
 * previous owner. A close from the title bar is refused.
 */
#include "qt_goods_editor.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>

#include "qt_text.h"
#include "value_edit.h"
#include "window_drawing.h"

namespace lmk::ui {
namespace {

constexpr QSize kEditorButtonIconSize{16, 16};

struct ButtonIcon {
  std::string_view name;
  QStyle::StandardPixmap icon;
};
// Buttons named here get a standard style icon. IconOf gives SP_CustomBase for any other name.
constexpr ButtonIcon kIcons[] = {
    {"BitBtn1", QStyle::SP_DialogSaveButton},   {"BitBtn2", QStyle::SP_DialogResetButton},
    {"BitBtn3", QStyle::SP_DialogCancelButton}, {"BitBtn4", QStyle::SP_TrashIcon},
    {"BitBtn5", QStyle::SP_DialogCloseButton},  {"BitBtn6", QStyle::SP_ArrowRight},
    {"BitBtn7", QStyle::SP_ArrowLeft},
};

// Each ruler counts the columns of the field above it.
struct RulerOf {
  std::string_view ruler;
  std::string_view edit;
};
// Each pair links a ruler label to the value field below it. AlignRulers finds both by object
// name.
constexpr RulerOf kRulers[] = {
    {"Label8", "Edit1"}, {"Label10", "Edit2"}, {"Label11", "Edit3"}, {"Label9", "Edit4"}};

// kWindow gets a serif family list. Every other kind gets a fixed-pitch monospace list, and only
// kField is also bold. All kinds share kEditorFontPixels.
QFont FontOf(EditorFont kind) {
  QFont font;
  if (kind == EditorFont::kWindow) {
    font.setFamilies({"Times New Roman", "Liberation Serif", "DejaVu Serif"});
    font.setStyleHint(QFont::Serif);
  } else {
    font.setFamilies({"Courier New", "Liberation Mono", "DejaVu Sans Mono"});
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
  }
  font.setPixelSize(kEditorFontPixels);
  font.setBold(kind == EditorFont::kField);
  return font;
}

// The size is passed explicitly because a string_view need not end in a null character.
QString Name(std::string_view name) {
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// Linear search of kIcons.
QStyle::StandardPixmap IconOf(std::string_view button) {
  for (const auto& icon : kIcons) {
    if (icon.name == button) return icon.icon;
  }
  return QStyle::SP_CustomBase;
}

}  // namespace

QtGoodsEditorWindow::QtGoodsEditorWindow(QtDialogs& dialogs) : dialogs_(dialogs) {
  setObjectName(QStringLiteral("TForm2"));
  // CustomizeWindowHint keeps only the listed title-bar hints, and none of them is a close button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowMinMaxButtonsHint);
  setFixedSize(kEditorClientWidth, kEditorClientHeight);
  setFont(FontOf(EditorFont::kWindow));
}

// AlignRulers runs only after every widget exists, because it looks up both the labels and the
// fields by object name.
void QtGoodsEditorWindow::Build() {
  for (const EditorControlPlace& place : GoodsEditorLayout()) {
    drawn_.push_back({&place, Create(place)});
  }
  AlignRulers();
}

QWidget* QtGoodsEditorWindow::Create(const EditorControlPlace& place) {
  // The name is copied into a std::string so the lambdas below can capture it by value.
  const std::string name(place.name);
  QWidget* widget = nullptr;
  switch (place.kind) {
    case EditorControlKind::kEdit: {
      auto* edit = new ValueEdit(this);  // refuses text outside Windows-1251
      // textEdited fires only on user edits, not on setText, so Render's own updates do not come
      // back here. Text that does not convert is not passed on, but Render still runs, and
      // DrawEdit then restores the model's text.
      connect(edit, &QLineEdit::textEdited, this, [this, name](const QString& text) {
        const auto bytes = ToCp1251(text);
        if (bytes && model_ != nullptr) model_->Type(name, *bytes);
        Render();
      });
      widget = edit;
      break;
    }
    case EditorControlKind::kButton: {
      auto* button = new QPushButton(this);
      button->setIcon(style()->standardIcon(IconOf(place.name), nullptr, button));
      button->setIconSize(kEditorButtonIconSize);
      connect(button, &QPushButton::clicked, this, [this, name] {
        if (model_ != nullptr) model_->Click(name);
        Render();
      });
      widget = button;
      break;
    }
    case EditorControlKind::kLabel:
      widget = new QLabel(this);
      break;
  }
  widget->setObjectName(Name(place.name));
  widget->setFont(FontOf(place.font));
  // A width of zero or less only moves the widget. A label placed this way is sized to its text by
  // adjustSize in Draw.
  if (place.width > 0) {
    widget->setGeometry(place.x, place.y, place.width, place.height);
  } else {
    widget->move(place.x, place.y);
  }
  return widget;
}

void QtGoodsEditorWindow::AlignRulers() {
  for (const RulerOf& pair : kRulers) {
    auto* ruler = findChild<QLabel*>(Name(pair.ruler));
    const auto* edit = findChild<ValueEdit*>(Name(pair.edit));
    if (ruler == nullptr || edit == nullptr) continue;
    // The indent is the field's x, plus its first-character offset, minus the ruler's x. For
    // example, a field at 20 with text 5 in and a ruler at 18 gives an indent of 7, so the ruler's
    // text starts above the field's first column.
    ruler->setIndent(edit->x() + edit->TextLeft() - ruler->x());
  }
}

void QtGoodsEditorWindow::Show(GoodsEditorModel& model) {
  // Built when it first opens, so that it costs the program's start nothing.
  if (drawn_.empty()) Build();
  model_ = &model;
  // The previous parent is saved before the dialogs are pointed at this window, so Hide can hand
  // it back.
  owner_ = dialogs_.Parent();
  dialogs_.SetParent(this);
  Render();
  CenterOnScreen(*this);
}

void QtGoodsEditorWindow::Hide() {
  // One last render is done while the model is still set, so the window shows the form's final
  // state before it hides.
  if (model_ != nullptr) Render();
  hide();
  dialogs_.SetParent(owner_);
  // Once model_ is cleared, Render and the edit and button handlers leave the core alone.
  model_ = nullptr;
}

void QtGoodsEditorWindow::Render() {
  if (model_ == nullptr) return;
  const GoodsEditorForm& form = model_->form();
  for (const Drawn& drawn : drawn_) Draw(drawn, form);
  const QString title = FromCp1251(form.caption);
  if (windowTitle() != title) setWindowTitle(title);
  // isHidden() equal to form.visible means the two disagree, so setVisible runs only on a change.
  // This lets the core show or hide the window through its form.
  if (isHidden() == form.visible) setVisible(form.visible);
}

// Runs after every keystroke and press, so it touches a widget only where the form moved on.
void QtGoodsEditorWindow::Draw(const Drawn& drawn, const GoodsEditorForm& form) {
  // The place's member pointer picks out this control's field of the form.
  const Control& control = form.*(drawn.place->member);
  QWidget* widget = drawn.widget;
  // Blocking signals stops the setText calls below from reaching textEdited or clicked handlers.
  const QSignalBlocker blocker(widget);
  const QString caption = FromCp1251(control.caption);
  switch (drawn.place->kind) {
    case EditorControlKind::kEdit:
      DrawEdit(*static_cast<QLineEdit*>(widget), control);
      // Fields are enabled or disabled together by the form-wide flag, not by each control.
      if (widget->isEnabled() != form.fieldsEnabled) widget->setEnabled(form.fieldsEnabled);
      break;
    case EditorControlKind::kButton: {
      auto* button = static_cast<QPushButton*>(widget);
      if (button->text() != caption) button->setText(caption);
      break;
    }
    case EditorControlKind::kLabel: {
      auto* label = static_cast<QLabel*>(widget);
      if (label->text() != caption) {
        label->setText(caption);
        // The label is resized only when its text changes, which keeps zero-width labels fitted to
        // their captions.
        label->adjustSize();
      }
      break;
    }
  }
  if (widget->isHidden() == control.visible) widget->setVisible(control.visible);
}

void QtGoodsEditorWindow::closeEvent(QCloseEvent* event) {
  // It ends through its buttons only: the goods operation waits for an outcome.
  event->ignore();
}

}  // namespace lmk::ui
