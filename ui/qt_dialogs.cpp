#include "qt_dialogs.h"

#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>

#include "qt_text.h"

namespace lmk::ui {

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
  shown_.push_back(text);
  if (!answers_.empty()) {
    answers_.pop_front();
    return;
  }
  QMessageBox box(QMessageBox::NoIcon, Title(), MessageText(text), QMessageBox::Ok, parent_);
  box.exec();
}

bool QtDialogs::Ask(const std::string& text, const std::string& title) {
  Redraw();
  shown_.push_back(text);
  if (!answers_.empty()) {
    const bool yes = answers_.front();
    answers_.pop_front();
    return yes;
  }
  QMessageBox box(QMessageBox::Question, MessageText(title), MessageText(text),
                  QMessageBox::Yes | QMessageBox::No, parent_);
  box.setDefaultButton(QMessageBox::Yes);
  return box.exec() == QMessageBox::Yes;
}

std::optional<std::filesystem::path> QtDialogs::ChooseFile(const FileDialogRequest& request) {
  Redraw();
  if (!files_.empty()) {
    auto file = std::move(files_.front());
    files_.pop_front();
    return file;
  }
  QStringList filters;
  for (const auto& filter : request.filters) filters << FromCp1251(filter);
  QFileDialog dialog(parent_, FromCp1251(request.title),
                     QFile::decodeName(request.folder.native().c_str()));
  dialog.setNameFilters(filters);
  dialog.setFileMode(request.newNameAllowed ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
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
