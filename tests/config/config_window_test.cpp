#include <gtest/gtest.h>

#include "config_fixture.h"
#include "window_copy.h"

namespace lmk::test {
namespace {

class WindowOperations : public PendingOperations {
 public:
  explicit WindowOperations(DifferenceView& view) : copy_(view, [] { return kDate; }) {}
  int RunConfigOperation(Service& service) override { return copy_.Run(service); }

 private:
  ConfigWindowOperation copy_;
};

class ConfigWindow : public ConfigTest {
 protected:
  void Run(int entry, const std::filesystem::path& file) {
    typ_zagChange(service, 14);
    ts_nom_kkmChange(service, entry);
    dialogs.ChooseNextFile(file);
    BitBtn5Click(service, operations);
  }

  std::filesystem::path CopyFolder() const { return service.state.WorkingFolder / "config"; }

  WindowOperations operations{view};
};

TEST_F(ConfigWindow, GroupFifteenOffersSaveCompareRestoreWithRun) {
  Connect(250);
  typ_zagChange(service, 14);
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
  EXPECT_TRUE(dialogs.fileRequests()[0].newNameAllowed);
  EXPECT_TRUE(std::filesystem::is_directory(CopyFolder()));
  ASSERT_TRUE(ReadBytes(CopyFolder() / "a.cfg"));
  ASSERT_EQ(dialogs.messages().size(), 1u);
  EXPECT_EQ(dialogs.messages()[0].find(cp1251("Успешно выполнено\rСохранено настроек: ")), 0u);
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

TEST_F(ConfigWindow, CancelledFileDialogDoesNothing) {
  Connect(250);
  const std::size_t before = terminal.requests().size();
  typ_zagChange(service, 14);
  ts_nom_kkmChange(service, 2);
  BitBtn5Click(service, operations);
  EXPECT_EQ(terminal.requests().size(), before);
  EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(ConfigWindow, AbortStopsTheReadingAndWritesNoFile) {
  Connect(250);
  // Part way through the reading: once 20 more requests have gone out.
  const std::size_t before = terminal.requests().size();
  pump.OnPump([this, before](std::uint64_t) {
    if (terminal.requests().size() == before + 20) BitBtn6Click(service);
  });
  Run(0, CopyFolder() / "a.cfg");
  EXPECT_FALSE(ReadBytes(CopyFolder() / "a.cfg"));
  ASSERT_EQ(dialogs.messages().size(), 1u);
  EXPECT_EQ(dialogs.messages()[0].find(cp1251("Не считано: ")), 0u);
  EXPECT_NE(dialogs.messages()[0].find(*ResultMessage(kAborted)), std::string::npos);
  EXPECT_EQ(service.state.AbortFlag, 0);
}

}  // namespace
}  // namespace lmk::test
