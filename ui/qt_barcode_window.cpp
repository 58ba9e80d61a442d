/*
 * Builds and runs the weight-barcode window: ten rows of a prefix label, a list and an edit, above
 * three buttons. Run builds the widgets on first use, loads the form and exchange from the service
 * state and pumps events until the core sets BarcodeDone, then writes the exchange back and hides.
 * Edits and list choices write straight into the form and redraw, while buttons reach the core
 * through Handle. During Run the shared dialogs take this window as parent and get the earlier one
 * back afterwards.
 */
#include "qt_barcode_window.h"

#include <algorithm>

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "barcode_captions.h"
#include "cp1251_validator.h"
#include "fonts.h"
#include "qt_text.h"
#include "window_drawing.h"

namespace lmk::ui {
namespace {

constexpr int kButtonHeight = 44;
constexpr int kLengthWidth = 56;

struct Heading {
  std::string_view name;
  int column;
};
constexpr Heading kHeadings[] = {{"Label4", 0}, {"Label1", 1}, {"Label2", 2}};

// The prefix label of each row, 20 to 29.
constexpr std::string_view kPrefixLabels[] = {"Label3", "Label5",  "Label6",  "Label7",
                                              "Label8", "Label9",  "Label10", "Label11",
                                              "Label12", "Label13"};

struct ButtonPlace {
  std::string_view name;
  QStyle::StandardPixmap icon;
  void (*click)(BarcodeForm&, BarcodeExchange&, Conversation&);
};
// Captureless lambdas adapt each core call to one function-pointer signature, ignoring the
// arguments it does not use.
const ButtonPlace kButtons[] = {
    {"BitBtn1", QStyle::SP_DialogSaveButton,
     [](BarcodeForm& form, BarcodeExchange& exchange, Conversation& dialogs) {
       BarcodeSaveClick(form, exchange, dialogs);
     }},
    {"BitBtn2", QStyle::SP_DialogDiscardButton,
     [](BarcodeForm& form, BarcodeExchange& exchange, Conversation&) {
       BarcodeDiscardClick(form, exchange);
     }},
    {"BitBtn3", QStyle::SP_DialogResetButton,
     [](BarcodeForm& form, BarcodeExchange&, Conversation&) { BarcodeResetClick(form); }},
};

// Looks the control up in the form's caption table; a name with no entry gets an empty caption.
QString Caption(std::string_view control) {
  for (const auto& caption : BarcodeFormCaptions()) {
    if (caption.control == control) return FromCp1251(caption.caption);
  }
  return {};
}

QString Name(std::string_view name) {
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

QLabel* NamedLabel(std::string_view name, QWidget* parent) {
  auto* label = new QLabel(Caption(name), parent);
  label->setObjectName(Name(name));
  return label;
}

}  // namespace

QtBarcodeWindow::QtBarcodeWindow(QtDialogs& dialogs) : dialogs_(dialogs) {
  setObjectName(QStringLiteral("TForm3"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowMinMaxButtonsHint);
  setFont(WindowFont());
}

void QtBarcodeWindow::Build() {
  auto* rows = new QGridLayout;
  rows->setHorizontalSpacing(24);
  rows->setVerticalSpacing(6);
  for (const Heading& heading : kHeadings) {
    rows->addWidget(NamedLabel(heading.name, this), 0, heading.column, Qt::AlignHCenter);
  }
  for (std::size_t row = 0; row < kRows; ++row) {
    // Grid row 0 holds the headings, so form row r sits on grid row r + 1, named "ComboBox1" and
    // "Edit1" for r = 0.
    const int line = static_cast<int>(row) + 1;
    const QString number = QString::number(line);
    rows->addWidget(NamedLabel(kPrefixLabels[row], this), line, 0, Qt::AlignHCenter);

    auto* list = new QComboBox(this);
    list->setObjectName(QStringLiteral("ComboBox") + number);
    // A choice goes into the form at once; `row` is captured by value, so each list writes only
    // its own row.
    connect(list, &QComboBox::currentIndexChanged, this, [this, row](int index) {
      form_.ComboBox[row].selected = index;
      Render();
    });
    rows->addWidget(list, line, 1);
    lists_[row] = list;

    auto* edit = new QLineEdit(this);
    edit->setObjectName(QStringLiteral("Edit") + number);
    edit->setValidator(new Cp1251Validator(edit));
    edit->setFixedWidth(kLengthWidth);
    edit->setAlignment(Qt::AlignCenter);
    // textEdited fires on the user's typing only, not on the redraw's own setText, so a redraw
    // does not loop back into the form.
    connect(edit, &QLineEdit::textEdited, this, [this, row](const QString& text) {
      // Text the code page cannot hold never reaches the model; the redraw puts its back.
      if (const auto bytes = ToCp1251(text)) form_.Edit[row].caption = *bytes;
      Render();
    });
    rows->addWidget(edit, line, 2, Qt::AlignHCenter);
    edits_[row] = edit;
  }

  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(16);
  std::vector<QPushButton*> made;
  // All three buttons get the widest size hint as their minimum width: with hints of 120, 140 and
  // 110 pixels each becomes at least 140.
  int widest = 0;
  for (const ButtonPlace& place : kButtons) {
    auto* button = new QPushButton(Caption(place.name), this);
    button->setObjectName(Name(place.name));
    button->setIcon(style()->standardIcon(place.icon, nullptr, button));
    button->setIconSize(kButtonIconSize);
    button->setMinimumHeight(kButtonHeight);
    connect(button, &QPushButton::clicked, this, [this, click = place.click] { Handle(click); });
    buttons->addWidget(button);
    made.push_back(button);
    widest = std::max(widest, button->sizeHint().width());
  }
  for (QPushButton* button : made) button->setMinimumWidth(widest);

  auto* window = new QVBoxLayout(this);
  window->setContentsMargins(20, 16, 20, 16);
  window->setSpacing(20);
  window->setSizeConstraint(QLayout::SetFixedSize);
  window->addLayout(rows);
  window->addLayout(buttons);
}

void QtBarcodeWindow::Handle(void (*click)(BarcodeForm&, BarcodeExchange&, Conversation&)) {
  // Once it is done the read goes on with its write: a late press changes nothing.
  if (service_ == nullptr || exchange_.BarcodeDone != 0) return;
  // The core sees the form, the exchange and the service's dialogs; the redraw then shows whatever
  // it changed.
  click(form_, exchange_, service_->dialogs);
  Render();
}

void QtBarcodeWindow::Run(Service& service) {
  // Built when it first opens, so that it costs the program's start nothing.
  if (layout() == nullptr) Build();
  service_ = &service;
  // The dialogs' current parent is kept so it can be restored at the end, while their boxes open
  // over this window meanwhile.
  QWidget* const owner = dialogs_.Parent();
  dialogs_.SetParent(this);
  exchange_ = BarcodeExchangeOf(service.state);
  OpenBarcodeForm(form_, exchange_);
  // Sized to the drawn rows before it shows, so that it opens centred.
  DrawRows();
  layout()->activate();
  CenterOnScreen(*this);
  Render();
  while (exchange_.BarcodeDone == 0) PumpWait(service.pump, 1);
  // The exchange, with the user's result, goes back to the service state before the window hides.
  KeepBarcodeExchange(service.state, exchange_);
  hide();
  dialogs_.SetParent(owner);
  service_ = nullptr;
}

void QtBarcodeWindow::Render() {
  DrawRows();
  // Visibility changes only when it differs from the form's, so repeated renders leave the window
  // alone.
  if (isHidden() == form_.visible) setVisible(form_.visible);
}

void QtBarcodeWindow::DrawRows() {
  // The title is set on the first draw and afterwards only when the caption changed.
  if (first_ || form_.caption != caption_) {
    caption_ = form_.caption;
    setWindowTitle(FromCp1251(caption_));
  }
  for (std::size_t row = 0; row < kRows; ++row) {
    DrawList(*lists_[row], form_.ComboBox[row], drawnItems_[row], first_);
    DrawEdit(*edits_[row], form_.Edit[row]);
  }
  first_ = false;
}

void QtBarcodeWindow::closeEvent(QCloseEvent* event) {
  // It ends through its buttons only: the core must learn whether to save.
  event->ignore();
}

}  // namespace lmk::ui
