#include "main_window.h"

#include <exception>

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>

#include "fonts.h"
#include "form_controls.h"
#include "port_devices.h"
#include "qt_text.h"
#include "value_edit.h"
#include "window_drawing.h"

namespace lmk::ui {

MainWindow::MainWindow(Service& service, ControlEvents events, QtEventPump& pump)
    : service_(service), events_(std::move(events)), pump_(pump) {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowMinMaxButtonsHint);
  setFixedSize(kClientWidth, kClientHeight);
  setFont(WindowFont());
  reportError_ = [this](const QString& text) {
    QMessageBox::critical(this, QGuiApplication::applicationDisplayName(), text);
  };
  for (const ControlPlace& place : MainWindowLayout()) {
    drawn_.push_back({&place, Create(place), {}, {}});
  }
  AlignRuler();
  Render();
  CenterOnScreen(*this);
  pump_.OnRound([this] { Render(); });
}

MainWindow::~MainWindow() { pump_.OnRound(nullptr); }

QWidget* MainWindow::Create(const ControlPlace& place) {
  const std::string name(place.name);
  QWidget* widget = nullptr;
  switch (place.kind) {
    case ControlKind::Edit: {
      auto* edit = new ValueEdit(this);
      // Every change, not only a typed one: a screen reader or a test robot sets the text
      // directly. The model's own redraws are made with signals blocked.
      connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) {
        // The validator lets only Windows-1251 text through.
        const auto bytes = ToCp1251(text);
        if (bytes) Run([&] { events_.Edit(service_, *bytes); });
      });
      widget = edit;
      break;
    }
    case ControlKind::List: {
      auto* list = new QComboBox(this);
      if (place.listLines > 0) list->setMaxVisibleItems(place.listLines);
      connect(list, &QComboBox::currentIndexChanged, this, [this, name](int index) {
        Run([&] { events_.Choose(service_, name, index); });
      });
      widget = list;
      break;
    }
    case ControlKind::Label: {
      auto* label = new QLabel(this);
      if (place.look == ControlLook::Highlight) {
        label->setAutoFillBackground(true);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, Qt::yellow);
        label->setPalette(palette);
      }
      if (place.look == ControlLook::Status) {
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::darkRed);
        label->setPalette(palette);
      }
      widget = label;
      break;
    }
    case ControlKind::Button: {
      auto* button = new QPushButton(this);
      button->setIconSize(kButtonIconSize);
      connect(button, &QPushButton::clicked, this,
              [this, name] { Run([&] { events_.Click(service_, name); }); });
      widget = button;
      break;
    }
  }
  widget->setObjectName(QString::fromUtf8(name));
  if (place.look == ControlLook::Value) widget->setFont(ValueFont());
  if (place.rect.width() > 0) {
    widget->setGeometry(place.rect);
  } else {
    widget->move(place.rect.topLeft());
  }
  widget->hide();
  return widget;
}

void MainWindow::AlignRuler() {
  const ValueEdit* edit = nullptr;
  for (const Drawn& drawn : drawn_) {
    if (drawn.place->kind == ControlKind::Edit) edit = static_cast<const ValueEdit*>(drawn.widget);
  }
  for (const Drawn& drawn : drawn_) {
    const bool isRuler =
        drawn.place->kind == ControlKind::Label && drawn.place->look == ControlLook::Value;
    if (!isRuler) continue;
    auto* ruler = static_cast<QLabel*>(drawn.widget);
    ruler->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ruler->setIndent(edit->x() + edit->TextLeft() - ruler->x());
  }
}

void MainWindow::Render() {
  for (Drawn& drawn : drawn_) Draw(drawn, service_.form.*(drawn.place->member));
  if (service_.form.caption != caption_) {
    caption_ = service_.form.caption;
    setWindowTitle(FromCp1251(caption_));
  }
  if (service_.form.windowVisible != windowVisible_) {
    windowVisible_ = service_.form.windowVisible;
    setVisible(windowVisible_);
  }
  if (service_.form.applicationTitle != applicationTitle_) {
    applicationTitle_ = service_.form.applicationTitle;
    // The application name, not the display name: Qt would append a display name to
    // every window title.
    QCoreApplication::setApplicationName(FromCp1251(applicationTitle_));
  }
}

// Each "Com N" of the port list names its device when hovered: the list keeps the
// window's own texts.
void MainWindow::ShowPortDevices(QComboBox& list) {
  for (int i = 0; i < list.count(); ++i) {
    const QString text = list.itemText(i);
    bool number = false;
    const int port = text.section(QLatin1Char(' '), 1).toInt(&number);
    if (!number) continue;
    const std::filesystem::path device = PortDevice(port, service_.state.WorkingFolder);
    list.setItemData(i, QString::fromStdString(device.string()), Qt::ToolTipRole);
  }
}

// A button's image is decoded when it first shows: most of them are hidden until a
// connection, and the decoding is a good part of the start.
void MainWindow::GiveIcon(const Drawn& drawn) {
  auto* button = static_cast<QPushButton*>(drawn.widget);
  if (!button->icon().isNull()) return;
  button->setIcon(style()->standardIcon(drawn.place->icon, nullptr, button));
}

// Runs on every round of a wait, so it touches a widget only where the model moved on.
void MainWindow::Draw(Drawn& drawn, const Control& control) {
  QWidget* widget = drawn.widget;
  const QSignalBlocker blocker(widget);
  const bool captionChanged = drawn.first || control.caption != drawn.caption;
  switch (drawn.place->kind) {
    case ControlKind::Edit:
      DrawEdit(*static_cast<QLineEdit*>(widget), control);
      break;
    case ControlKind::List: {
      const bool refilled = drawn.first || control.items != drawn.items;
      DrawList(*static_cast<QComboBox*>(widget), control, drawn.items, drawn.first);
      if (refilled && drawn.place->name == "com") ShowPortDevices(*static_cast<QComboBox*>(widget));
      break;
    }
    case ControlKind::Label:
      if (captionChanged) {
        auto* label = static_cast<QLabel*>(widget);
        label->setText(FromCp1251(control.caption));
        if (drawn.place->rect.width() == 0) label->adjustSize();
      }
      break;
    case ControlKind::Button:
      if (captionChanged) static_cast<QPushButton*>(widget)->setText(FromCp1251(control.caption));
      break;
  }
  drawn.caption = control.caption;
  drawn.first = false;
  if (drawn.place->kind == ControlKind::Button && control.visible) GiveIcon(drawn);
  if (widget->isHidden() == control.visible) widget->setVisible(control.visible);
  // A label takes no input; greyed it would only be harder to read.
  const bool enabled =
      drawn.place->kind == ControlKind::Label || TakesInput(service_.form, drawn.place->member);
  if (widget->isEnabled() != enabled) widget->setEnabled(enabled);
}

void MainWindow::Run(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    reportError_(QString::fromLocal8Bit(error.what()));
  } catch (...) {
    reportError_(QStringLiteral("Неизвестная ошибка"));
  }
  Render();
  if (service_.form.closed) {
    close();
    QCoreApplication::quit();
  }
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Only "Выход" ends the program: it saves the settings first.
  if (service_.form.closed) {
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace lmk::ui
