// lmk identify: "Установить связь" from a shell: who answers on the port.
#include <variant>

#include "exit_status.h"
#include "identification.h"
#include "identity_text.h"
#include "lmk_help.h"
#include "lmk_subcommand.h"
#include "port.h"
#include "port_command.h"

namespace lmk::tools {
namespace identify_command {
namespace {

// Shared by the help text and the subcommand's registration.
constexpr const char* kSynopsis =
    "lmk identify [--port LIST | --device PATH] [--baud B] [--password P | --password-file PASSFILE]\n"
    "           [--trace FILE] [--json] [--quiet]\n";

// The help shows a sample of the line IdentifyOn prints.
std::string Help() {
  return "Использование:\n" + Indented(kSynopsis) + R"(
Устанавливает связь с ЛМК, как кнопка "Установить связь": запрос опознания с
паролем, и выводит порт, устройство, скорость, модель и имя ФР, режим:
  Com 1 (/dev/ttyS0), 9600 бод: ФР 250 "Учебный ФР-250", режим 1

)" + LineOptionsHelp() + "\n" + PasswordHelp() + "\n" + OutputOptionsHelp() + "\n" + ArgumentsHelp() + "\n" +
         ExitStatusHelp();
}

// When the port does not open, a port report is returned and identification is never tried. The
// abort check comes before the result check, so an interrupted exchange is reported as interrupted
// rather than as a failed identification. Any other non-OK result maps to kExitNoConnection. Only
// success carries the identity line and its JSON details.
TerminalReport IdentifyOn(PortSession& terminal, int baud, const std::string& password) {
  if (terminal.Open(baud) != kPortOpened) return PortNotOpened(terminal, baud);
  PortGuard guard(terminal.session().port);
  const Identification id = Identify(terminal.session(), password);
  if (terminal.aborted()) return Interrupted(terminal, baud);
  if (id.result != kOk) return Ended(terminal, baud, id.result, kExitNoConnection);
  TerminalReport report = Ended(terminal, baud, kOk, kExitDone);
  report.line = IdentityLine(id);
  report.details = IdentityJson(id);
  return report;
}

// identify has no options or words of its own, so any word is an error. RunTerminals calls
// IdentifyOn for each place and passes each report to TellReport. It returns nothing when it
// cannot run, and that becomes kExitFileError. Otherwise Summarise folds the reports into a single
// status.
int Run(const std::vector<std::string>& arguments) {
  const std::string usage = UsageName(kIdentifySubcommand);
  std::string error;
  const auto command = ParsePortCommand(arguments, {}, {}, error);
  if (!command) return UsageError(usage, error);
  if (!command->arguments.words.empty()) return UsageError(usage, "лишнее слово " + command->arguments.words[0]);
  ToolOutput output(kLmk, command->quiet);
  const auto password = TakePassword(command->password, output, usage);
  if (const int* status = std::get_if<int>(&password)) return *status;
  const int baud = command->line.baud;
  const auto reports = RunTerminals(
      command->line.places, baud, output, command->run,
      [&](PortSession& terminal) { return IdentifyOn(terminal, baud, std::get<std::string>(password)); },
      [&](const TerminalReport& report) { TellReport(output, command->run, report); });
  if (!reports) return kExitFileError;
  return Summarise(output, *reports);
}

}  // namespace
}  // namespace identify_command

const Subcommand kIdentifySubcommand{"identify", identify_command::kSynopsis,
                                     "устанавливает связь с ЛМК: модель и имя ФР, режим",
                                     identify_command::Help, identify_command::Run};

}  // namespace lmk::tools
