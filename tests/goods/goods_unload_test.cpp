/*
 * Tests the unload entry, 5, run with a range text through GoodsTest: it reads slots from the
 * terminal and writes each received image plus CRLF into a chosen .tov file. The cases cover
 * deleted slots, the end of the terminal's base and a refused first slot. They also cover
 * file-name questions and refusals, declining to go on, short answers, failed writes, folders that
 * cannot be searched, and aborts.
 */
#include <gtest/gtest.h>

#include "goods_fixture.h"
#include "goods_unloader.h"
#include "result_codes.h"

namespace lmk::test {
namespace {

class UnloadTest : public GoodsTest {
 protected:
  std::filesystem::path Target(const std::string& name) const {
    return folder.path() / "bd_tovar" / name;
  }

  ResultCode Unload(const std::string& range, const std::filesystem::path& file) {
    dialogs.ChooseNextFile(file);
    return Run(5, 0, range);
  }
};

TEST_F(UnloadTest, CopiesSlotsAsReceivedDeletedOnesIncluded) {
  Fill(3);
  // A deleted slot comes back with mark 0 and is written as received, not skipped.
  base().Delete(2);
  EXPECT_EQ(Unload("1-3", Target("out.tov")), kOk);
  const std::string expected =
      TovRecord(Image("1")) + TovRecord("0" + Image("2").substr(1)) + TovRecord(Image("3"));
  EXPECT_EQ(FileBytes(Target("out.tov")), expected);
  const auto& request = dialogs.fileRequests().at(0);
  EXPECT_EQ(request.title, cp1251("Результирующий файл"));
  EXPECT_EQ(request.filters, (std::vector<std::string>{"*.tov"}));
  EXPECT_TRUE(request.newNameAllowed);
  EXPECT_FALSE(service.form.Label8.visible || service.form.BitBtn6.visible);
}

TEST_F(UnloadTest, EndOfTheTerminalsBaseEndsWell) {
  Fill(4);
  EXPECT_EQ(Unload("1-60000", Target("out.tov")), kOk);
  // Four records of 78 bytes plus CRLF give 320 bytes.
  EXPECT_EQ(FileBytes(Target("out.tov")).size(), 4u * 80u);
  EXPECT_EQ(dialogs.messages(), (std::vector<std::string>{cp1251("Достигнут конец файла БД в ЛМК")}));
}

TEST_F(UnloadTest, RefusedFirstSlotOpensNoDialog) {
  // Nothing is stored, so the first slot is refused before any file dialog opens.
  EXPECT_EQ(Unload("1-3", Target("out.tov")), kRefusedCan);
  EXPECT_TRUE(dialogs.fileRequests().empty());
}

TEST_F(UnloadTest, NameWithoutExtensionGetsTovWhenAsked) {
  Fill(1);
  // With the extension added, the data goes to base.tov and no file named base is made.
  EXPECT_EQ(Unload("1-1", Target("base")), kOk);
  EXPECT_EQ(dialogs.questions().at(0).text, cp1251("Нет расширения файла. Добавить?"));
  EXPECT_EQ(dialogs.questions().at(0).title, Target("base").string());
  EXPECT_EQ(FileBytes(Target("base.tov")), TovRecord(Image("1")));
  EXPECT_FALSE(std::filesystem::exists(Target("base")));
}

TEST_F(UnloadTest, NameDirectlyInRootIsRefused) {
  Fill(1);
  EXPECT_EQ(Unload("1-1", "/out.tov"), kNotDone);
  EXPECT_EQ(dialogs.messages(), (std::vector<std::string>{cp1251("Ошибка в имени файла")}));
}

// Declining after agreeing to overwrite leaves the old file as it was.
TEST_F(UnloadTest, DecliningToContinueKeepsTheOldFile) {
  Fill(1);
  GoodsFile("old.tov", "old contents");
  // Yes to overwriting, then no to continuing: the old file keeps its contents.
  dialogs.AnswerNext(true);
  dialogs.AnswerNext(false);
  EXPECT_EQ(Unload("1-1", Target("old.tov")), kNotDone);
  EXPECT_EQ(dialogs.questions().at(0).text,
            cp1251("Файл ") + Target("old.tov").string() + cp1251(" существует \r Переписать?"));
  EXPECT_EQ(dialogs.questions().at(1).text, cp1251("Продолжить?"));
  EXPECT_EQ(FileBytes(Target("old.tov")), "old contents");
}

TEST_F(UnloadTest, DecliningToContinueLeavesANewFileEmpty) {
  Fill(1);
  dialogs.AnswerNext(false);
  // Even after declining, the new file is in place, created empty before the question.
  EXPECT_EQ(Unload("1-1", Target("new.tov")), kNotDone);
  EXPECT_TRUE(std::filesystem::exists(Target("new.tov")));
  EXPECT_EQ(FileBytes(Target("new.tov")), "");
}

// A short answer must end the unload without writing stale bytes of an earlier frame.
TEST_F(UnloadTest, ShortAnswerEndsWithoutWritingIt) {
  Fill(3);
  base().Arm("24", 3, {sim::GoodsFaultKind::kShortAnswer, 0});  // the probe is the first read
  // The probe takes read 1 and the first slot read 2, so read 3 belongs to the second slot; only
  // one record reaches the file.
  EXPECT_EQ(Unload("1-3", Target("out.tov")), kInternalError);
  EXPECT_EQ(FileBytes(Target("out.tov")), TovRecord(Image("1")));
}

TEST_F(UnloadTest, FailedWriteIsReported) {
  Fill(3);
  // /dev/full opens but fails every write with no space left, so the failure only shows up at
  // writing.
  std::filesystem::create_symlink("/dev/full", Target("full.tov"));
  EXPECT_EQ(Unload("1-3", Target("full.tov")), kNotDone);
  EXPECT_EQ(dialogs.messages().back(),
            cp1251("Ошибка работы с файлом БД \r(") + Target("full.tov").string() + ")");
}

// A folder the system cannot search (a link to itself here; no search permission acts the
// same) is a file that cannot be created, not an exception.
TEST_F(UnloadTest, FolderThatCannotBeSearchedIsReported) {
  Fill(1);
  // The relative link points at its own name, so resolving any path through it fails.
  std::filesystem::create_directory_symlink("loop", Target("loop"));
  const auto file = Target("loop") / "out.tov";
  EXPECT_EQ(Unload("1-1", file), kNotDone);
  EXPECT_EQ(dialogs.messages(),
            (std::vector<std::string>{cp1251("Не могу создать файл \r(") + file.string() + ")"}));
  EXPECT_TRUE(dialogs.questions().empty());
}

TEST_F(UnloadTest, AbortKeepsWhatWasWritten) {
  Fill(10);
  // With the abort point on the fourth read, three records are in the file when the unload ends,
  // and the last frame sent is the acknowledgement.
  base().Arm("24", 4, {sim::GoodsFaultKind::kAbortPoint, 0});
  pump.OnPump([this](std::uint64_t) {
    if (base().abortPointReached) service.session.AbortFlag = 1;
  });
  EXPECT_EQ(Unload("1-10", Target("out.tov")), kAborted);
  EXPECT_EQ(FileBytes(Target("out.tov")).size(), 3u * 80u);
  EXPECT_EQ(terminal.requests().back(), kAckFrame);
}

}  // namespace
}  // namespace lmk::test
