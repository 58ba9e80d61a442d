/*
 * Runs the lmk-config tool as a separate process in a temporary folder, against two simulator
 * processes reached through that folder's ports. It saves one simulated terminal without its
 * passwords, then restores that file onto the other terminal. The checks cover the exit status,
 * the messages on stderr, the escaping of a quoted text in the file, the file's 0600 mode, and
 * that the restore prints one stdout line for each setting it writes.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <optional>

#include "file_bytes.h"
#include "simulator_process.h"
#include "temp_dir.h"
#include "tool_run.h"

namespace lmk::test {
namespace {

// Counts newline characters only, so a final line without '\n' is not counted.
int CountLines(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// lmk-config run in `folder`, where ports/comN lead to the simulators.
ToolRun RunConfigTool(const std::filesystem::path& folder, const std::vector<std::string>& arguments) {
  return RunTool(LMK_CONFIG_TOOL, arguments, folder);
}

// One simulated terminal cloned onto another from a shell, its passwords left out.
TEST(LmkConfigEndToEnd, SavesOneTerminalAndRestoresItOntoAnother) {
  TempDir folder;
  // Only the source gets extra options, so its entries differ from the target's and the restore
  // has differences to write.
  SimulatorProcess source(folder.path(), 1, {"--variant", "4"});
  SimulatorProcess target(folder.path(), 2);
  const std::vector<std::string> line = {"--baud", "9600", "--password", "1234"};

  std::vector<std::string> save = {"save", "copy.cfg", "--port", "1", "--no-passwords"};
  save.insert(save.end(), line.begin(), line.end());
  const ToolRun saved = RunConfigTool(folder.path(), save);
  ASSERT_EQ(saved.status, 0) << saved.err;
  EXPECT_EQ(saved.err.find("lmk-config: Успешно выполнено\nСохранено настроек: "), 0u) << saved.err;
  EXPECT_TRUE(saved.err.ends_with("\nПароли (группа 7) не сохранены\n")) << saved.err;
  const std::string copy = FileBytes(folder.path() / "copy.cfg");
  // The cashier text keeps its leading and trailing spaces inside the quotes, and each quote
  // inside it is escaped with a backslash.
  EXPECT_NE(copy.find("1.Кассир 1 = \" Кассир;=\\\"4\\\" \"\r\n"), std::string::npos);
  EXPECT_EQ(copy.find("[7."), std::string::npos);
  struct stat status {};
  ASSERT_EQ(stat((folder.path() / "copy.cfg").c_str(), &status), 0);
  // Only the owner may read or write the saved copy.
  EXPECT_EQ(status.st_mode & 0777, 0600u);

  std::vector<std::string> restore = {"restore", "copy.cfg", "--port", "2", "--yes"};
  restore.insert(restore.end(), line.begin(), line.end());
  const ToolRun restored = RunConfigTool(folder.path(), restore);
  ASSERT_EQ(restored.status, 0) << restored.err;
  // Each stdout line of the restore is one difference, and that count must equal the number stderr
  // reports as written.
  const int differences = CountLines(restored.out);
  EXPECT_GT(differences, 100);
  EXPECT_NE(restored.out.find("[1.Реквизиты операторов] 2.Кассир 2: file \" Оператор 4.2 \", "
                              "terminal \"Кассир 2\""),
            std::string::npos)
      << restored.out;
  // The file was saved with --no-passwords, so the restore first says group 7 is missing and
  // leaves the terminal's passwords unchanged.
  EXPECT_EQ(restored.err.find("lmk-config: В файле нет группы '7.Пароли операторов': "
                              "пароли ЛМК остаются как есть\n"),
            0u)
      << restored.err;
  EXPECT_NE(restored.err.find("Записано настроек: " + std::to_string(differences)),
            std::string::npos)
      << restored.err;
}

}  // namespace
}  // namespace lmk::test
