#include "qt_dialogs.h"

#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>

#include "qt_text.h"

namespace lmk::ui {

namespace {

// "cfg" of "*.cfg"; nothing of a filter that names no single extension, such as "*.*".
QString FilterExtension(const QString& filter) {
  if (!filter.startsWith(QStringLiteral("*."))) return {};
  const QString extension = filter.mid(2);
  const bool plain = !extension.isEmpty() && !extension.contains(QLatin1Char('*')) &&
                     !extension.contains(QLatin1Char('.')) && !extension.contains(QLatin1Char(' '));
  return plain ? extension : QString();
}

}  // namespace

QString QtDialogs::Title() const {
  if (applicationTitle_ != nullptr && !applicationTitle_->empty()) {
    return FromCp1251(*applicationTitle_);
  }
  return QGuiApplication::applicationDisplayName();
}

void QtDialogs::Redraw() const {
  if (pump_ != nullptr) pump_->Redraw();
}

void QtDialogs::ShowMessage(const std::string& text) {
  Redraw();
  QMessageBox box(QMessageBox::NoIcon, Title(), MessageText(text), QMessageBox::Ok, parent_);
  box.exec();
}

bool QtDialogs::Ask(const std::string& text, const std::string& title) {
  Redraw();
  QMessageBox box(QMessageBox::Question, MessageText(title), MessageText(text),
                  QMessageBox::Yes | QMessageBox::No, parent_);
  box.setDefaultButton(QMessageBox::Yes);
  return box.exec() == QMessageBox::Yes;
}

std::optional<std::filesystem::path> QtDialogs::ChooseFile(const FileDialogRequest& request) {
  Redraw();
  QStringList filters;
  for (const auto& filter : request.filters) filters << FromCp1251(filter);
  QFileDialog dialog(parent_, FromCp1251(request.title),
                     QFile::decodeName(request.folder.native().c_str()));
  dialog.setNameFilters(filters);
  if (request.newNameAllowed) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // A name typed without an extension gets the filter's, so that the filter shows the
    // file the next time.
    dialog.setDefaultSuffix(FilterExtension(dialog.selectedNameFilter()));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
      dialog.setDefaultSuffix(FilterExtension(filter));
    });
  } else {
    dialog.setFileMode(QFileDialog::ExistingFile);
  }
  // The program asks its own question before it overwrites anything.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  // Qt's own dialog rather than the desktop's: its buttons then speak Russian like the rest
  // of the window, whatever the desktop's language.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  const QString chosen = dialog.selectedFiles().front();
  if (chosen.isEmpty()) return std::nullopt;
  return std::filesystem::path(QFile::encodeName(chosen).toStdString());
}

}  // namespace lmk::ui
