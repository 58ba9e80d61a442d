/*
 * Drives group 15 of the window through its handlers, in the order a user's clicks would call
 * them. Each action selects the group, picks an entry in ts_nom_kkm, queues the file the dialog
 * will return, and presses BitBtn5. The tests cover the offered actions and buttons, a save into
 * the working folder's config subfolder followed by an equal compare, and the password question.
 * They also cover a compare that counts a skipped line, a cancelled file dialog, and an abort
 * during the reading.
 */
#include <gtest/gtest.h>

#include "config_fixture.h"
#include "config_handlers.h"

namespace lmk::test {
namespace {

class ConfigWindow : public ConfigTest {
 protected:
  // Group index 14 is the window's group 15, as TableGroup shows after a run; the entry index
  // picks 0 save, 1 compare, 2 restore.
  void Run(int entry, const std::filesystem::path& file) {
    typ_zagChange(service, catalogue, 14);
    ts_nom_kkmChange(service, catalogue, entry);
    // The file has to be queued before the click, because the click is what asks the dialog for a
    // file.
    dialogs.ChooseNextFile(file);
    BitBtn5Click(service, catalogue);
  }

  std::filesystem::path CopyFolder() const { return service.state.WorkingFolder / "config"; }
};

TEST_F(ConfigWindow, GroupFifteenOffersSaveCompareRestoreWithRun) {
  Connect(250);
  typ_zagChange(service, catalogue, 14);
  EXPECT_EQ(
      service.form.ts_nom_kkm.items,
      (std::vector<std::string>{cp1251("1.Сохранить настройки в файл"),
                                cp1251("2.Сравнить с файлом"), cp1251("3.Восстановить из файла")}));
  EXPECT_TRUE(service.form.BitBtn5.visible);
  EXPECT_FALSE(service.form.BitBtn3.visible || service.form.BitBtn4.visible);
}

TEST_F(ConfigWindow, SavesInTheConfigFolderThenComparesEqual) {
  Connect(250);
  Run(0, CopyFolder() / "a.cfg");
  ASSERT_EQ(dialogs.fileRequests().size(), 1u);
  EXPECT_EQ(dialogs.fileRequests()[0].folder, CopyFolder());
  // Saving may name a file that does not exist yet; the compare below must not.
  EXPECT_TRUE(dialogs.fileRequests()[0].newNameAllowed);
  EXPECT_TRUE(std::filesystem::is_directory(CopyFolder()));
  ASSERT_TRUE(ReadBytes(CopyFolder() / "a.cfg"));
  ASSERT_EQ(dialogs.messages().size(), 1u);
  EXPECT_EQ(dialogs.messages()[0].find(cp1251("Успешно выполнено\rСохранено настроек: ")), 0u);
  // Once the save ends, BitBtn6 (the button the abort test clicks) is hidden again and the group's
  // own buttons are back.
  EXPECT_EQ(service.form.Label8.caption, cp1251("Считывание настроек"));
  EXPECT_TRUE(service.form.Label8.visible && service.form.Label9.visible);
  EXPECT_FALSE(service.form.BitBtn6.visible);
  EXPECT_TRUE(service.form.BitBtn5.visible && service.form.BitBtn1.visible);
  EXPECT_EQ(service.state.TableGroup, 15);

  dialogs.Clear();
  Run(1, CopyFolder() / "a.cfg");
  EXPECT_FALSE(dialogs.fileRequests()[0].newNameAllowed);
  EXPECT_EQ(dialogs.messages(),
            (std::vector<std::string>{cp1251("Настройки ЛМК совпадают с файлом")}));
}

// The save asks whether the passwords go into the file; No leaves group 7 out.
TEST_F(ConfigWindow, SaveAsksForThePasswords) {
  Connect(250);
  // The queued No answers the password question, so group 7 is left out; the second save, with
  // nothing queued, keeps group 7 in its file.
  dialogs.AnswerNext(false);
  Run(0, CopyFolder() / "open.cfg");
  ASSERT_EQ(dialogs.questions().size(), 1u);
  EXPECT_EQ(dialogs.questions()[0].text, cp1251("Сохранить пароли (группа 7) в файл?"));
  EXPECT_EQ(dialogs.questions()[0].title, cp1251("Запрос выполнения"));
  const std::string text = *ReadBytes(CopyFolder() / "open.cfg");
  EXPECT_EQ(text.find("[7."), std::string::npos);
  EXPECT_NE(text.find("[8."), std::string::npos);
  ASSERT_EQ(dialogs.messages().size(), 1u);
  EXPECT_NE(dialogs.messages()[0].find(cp1251("\rПароли (группа 7) не сохранены")),
            std::string::npos);

  dialogs.Clear();
  Run(0, CopyFolder() / "all.cfg");
  EXPECT_NE(ReadBytes(CopyFolder() / "all.cfg")->find("[7.Пароли операторов]\r\n"),
            std::string::npos);
}

// The window's compare counts a line the terminal cannot take as a difference, as
// lmk-config does.
TEST_F(ConfigWindow, CompareCountsASkippedLine) {
  Connect(250);
  Run(0, CopyFolder() / "a.cfg");
  std::string text = *ReadBytes(CopyFolder() / "a.cfg");
  const std::string caption = "2.Кассир 2 = ";
  // The misspelled caption names no entry the terminal has, so the compare reports the line as
  // skipped and counts it as one difference.
  text.replace(text.find(caption), caption.size(), "2.Касир 2 = ");
  WriteBytes(CopyFolder() / "a.cfg", text);
  dialogs.Clear();
  Run(1, CopyFolder() / "a.cfg");
  EXPECT_EQ(dialogs.messages(),
            (std::vector<std::string>{
                cp1251("1.Реквизиты операторов: 2.Касир 2 - нет в этом ЛМК, пропущено"),
                cp1251("Различий с файлом: 1")}));
  EXPECT_TRUE(view.shown.empty());
}

TEST_F(ConfigWindow, CancelledFileDialogDoesNothing) {
  Connect(250);
  // Entry 2 is the restore; with no file queued the dialog returns none, so no request may reach
  // the terminal and no message may appear.
  const std::size_t before = terminal.requests().size();
  typ_zagChange(service, catalogue, 14);
  ts_nom_kkmChange(service, catalogue, 2);
  BitBtn5Click(service, catalogue);
  EXPECT_EQ(terminal.requests().size(), before);
  EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(ConfigWindow, AbortStopsTheReadingAndWritesNoFile) {
  Connect(250);
  // Part way through the reading: once 20 more requests have gone out.
  const std::size_t before = terminal.requests().size();
  // The hook runs on each pump round, and it fires only when exactly 20 new requests have gone
  // out, so the abort lands in the middle of the reading.
  pump.OnPump([this, before](std::uint64_t) {
    if (terminal.requests().size() == before + 20) BitBtn6Click(service);
  });
  Run(0, CopyFolder() / "a.cfg");
  EXPECT_FALSE(ReadBytes(CopyFolder() / "a.cfg"));
  ASSERT_EQ(dialogs.messages().size(), 1u);
  EXPECT_EQ(dialogs.messages()[0].find(cp1251("Не считано: ")), 0u);
  EXPECT_NE(dialogs.messages()[0].find(*ResultMessage(kAborted)), std::string::npos);
  // The flag is back at 0 after the stop, so it does not carry over into the next operation.
  EXPECT_EQ(service.session.AbortFlag, 0);
}

}  // namespace
}  // namespace lmk::test
