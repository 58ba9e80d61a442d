// lmk-journal: the journal conversion and the summary report without the window.
#include <cstdio>
#include <string>
#include <vector>

#include "journal_file_commands.h"
#include "lmk_version.h"
#include "standard_streams.h"
#include "stop_signals.h"
#include "tool_arguments.h"

namespace lmk::tools {
namespace {

// The name is used in usage errors, in the JournalFileCommand names, and in FinishStdout's
// messages.
constexpr const char* kProgram = "lmk-journal";
// Ends with the program's own result code, as the window's.
const JournalFileCommand kNames{kProgram, kProgram, [](ResultCode code) { return CodeNumber(code); }};

// The codes listed are the program's own result codes, as CodeNumber gives them, and not lmk's
// exit table.
constexpr const char* kHelp = R"(Использование:
  lmk-journal convert JOURNAL [--output REPORT]
  lmk-journal summary --folder DIR --terminal TTTT --shift SSSS --state D
                      [--range N-M]
  lmk-journal --help | --version

convert   Преобразует полный файл ЭЖ (TTTTSSSS.lmk, как его выгружает
          программа) в отчёт в формате Стелла. Отчёт пишется рядом с ЭЖ, с
          расширением "rep" вместо прежнего, или в REPORT.
summary   Объединяет отчёты смен TTTTSSSS.rep из DIR в DIR/TTTT_lmk.rep.
          TTTT, SSSS и D - ответ ЛМК на запрос информации ЭЖ: номер
          терминала (как его даёт ЛМК), последняя закрытая смена и цифра
          состояния (не 0: последняя смена остаётся без строки закрытия).
          Объединяются смены от первого из идущих подряд отчётов перед SSSS
          до SSSS (или до SSSS-1, когда отчёта смены SSSS нет), если их не
          называет --range.

Параметр со значением пишется как --output F или --output=F; --help в
любом месте строки выводит эту справку. При успехе в stdout выводится
записанный файл и ничего больше. Сообщения выводятся в stderr в UTF-8;
когда stderr - терминал и работа длится больше секунды, рисуется индикатор
хода работы.

Код завершения - код результата программы, как в окне:
  0   успешно
  6   внутренняя ошибка
  7   операция не выполнена (файл не открыт или не создан, ошибка
      структуры, нет файлов)
  8   прервано (Ctrl-C)
  64  ошибка в командной строке
)";

// Help is checked across all arguments first, so --help anywhere wins over any other error.
// --version is recognised only as the first word.
int Run(const std::vector<std::string>& arguments) {
  if (AsksForHelp(arguments)) {
    PrintOut(kHelp);
    return 0;
  }
  if (arguments.empty()) return UsageError(kProgram, "не указана команда");
  const std::string& command = arguments[0];
  // The commands receive the arguments without their own command word.
  const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
  if (command == "--version") {
    PrintOut(std::string("lmk-journal ") + kVersion + "\n");
    return 0;
  }
  if (command == "convert") return ConvertJournal(kNames, rest);
  if (command == "summary") return SummariseShifts(kNames, rest);
  return UsageError(kProgram, "неизвестная команда " + command);
}

}  // namespace
}  // namespace lmk::tools

// The standard descriptors and the stop signals are set up before any command runs.
int main(int argc, char** argv) {
  lmk::tools::KeepStandardDescriptors();
  lmk::tools::CatchStopSignals();
  const int status = lmk::tools::Run(std::vector<std::string>(argv + 1, argv + argc));
  // The report was written; the code that says something was not done is all it has.
  return lmk::tools::FinishStdout(lmk::tools::kProgram, status, lmk::CodeNumber(lmk::kNotDone));
}
