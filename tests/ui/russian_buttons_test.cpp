#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QStringList>
#include <QTimer>

#include "cp1251.h"
#include "modal_box.h"
#include "qt_dialogs.h"
#include "temp_dir.h"

namespace lmk::test {
namespace {

// Qt's standard texts, without the keyboard-accelerator marks.
QStringList Plain(QStringList texts) {
  for (QString& text : texts) text.remove(QLatin1Char('&'));
  return texts;
}

TEST(RussianButtonsTest, QuestionBoxSaysDaAndNet) {
  ui::QtDialogs dialogs;
  ModalBoxAnswerer box(QMessageBox::No);

  EXPECT_FALSE(dialogs.Ask(cp1251("Очистить БД товаров?"), cp1251("Запрос выполнения")));

  ASSERT_TRUE(box.seen);
  EXPECT_EQ(Plain(box.buttonTexts), (QStringList{"Да", "Нет"}));
}

// Records the buttons of the first file dialog that opens, then cancels it, or types
// `name` into it and accepts it.
class FileDialogWatcher {
 public:
  explicit FileDialogWatcher(QString name = {}) : name_(std::move(name)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start(5);
  }
  bool seen = false;
  QStringList buttonTexts;

 private:
  void Poll() {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || seen) return;
    seen = true;
    if (const auto* buttons = dialog->findChild<QDialogButtonBox*>()) {
      for (const QAbstractButton* button : buttons->buttons()) buttonTexts << button->text();
    }
    auto* typed = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (name_.isEmpty() || typed == nullptr) return dialog->reject();
    typed->setText(name_);
    static_cast<QDialog*>(dialog)->accept();  // as its own button does
  }
  QString name_;
  QTimer timer_;
};

TEST(RussianButtonsTest, FileDialogSaysOtkrytAndOtmena) {
  TempDir folder;
  ui::QtDialogs dialogs;
  FileDialogWatcher watcher;

  const auto chosen = dialogs.ChooseFile(
      {.title = cp1251("Файл БД товаров"), .folder = folder.path(), .filters = {"*.tov"}});

  EXPECT_EQ(chosen, std::nullopt);
  ASSERT_TRUE(watcher.seen);
  EXPECT_TRUE(Plain(watcher.buttonTexts).contains("Открыть")) << watcher.buttonTexts.join('|').toStdString();
  EXPECT_TRUE(Plain(watcher.buttonTexts).contains("Отмена")) << watcher.buttonTexts.join('|').toStdString();
}

// A save dialog, as for a settings copy or a goods unload: its button says so, and a name
// typed without an extension gets the filter's, so that the filter shows the file later.
TEST(RussianButtonsTest, SaveDialogSaysSokhranitAndAddsTheFiltersExtension) {
  TempDir folder;
  ui::QtDialogs dialogs;
  FileDialogWatcher watcher("copy");

  const auto chosen =
      dialogs.ChooseFile({.title = cp1251("Сохранить настройки в файл"), .folder = folder.path(),
                          .filters = {"*.cfg"}, .newNameAllowed = true});

  ASSERT_TRUE(watcher.seen);
  EXPECT_TRUE(Plain(watcher.buttonTexts).contains("Сохранить")) << watcher.buttonTexts.join('|').toStdString();
  EXPECT_FALSE(Plain(watcher.buttonTexts).contains("Открыть"));
  EXPECT_EQ(chosen, folder.path() / "copy.cfg");
}

}  // namespace
}  // namespace lmk::test
