// lmk find: which port a terminal is on, and at which rate.
#include <algorithm>
#include <array>
#include <variant>

#include "baud_rates.h"
#include "exit_status.h"
#include "identification_probe.h"
#include "identity_text.h"
#include "lmk_help.h"
#include "lmk_subcommand.h"
#include "port.h"
#include "port_command.h"
#include "result_messages.h"
#include "stop_signals.h"
#include "terminal_text.h"

namespace lmk::tools {
namespace find_command {
namespace {

// The baud list in the order a terminal is most likely set to: the window's default first,
// then the fast rates adapters are set to, the slow ones last.
constexpr std::array<int, 9> kSearchOrder{9600, 115200, 19200, 57600, 38400, 4800, 2400, 1200, 230400};
// Compilation fails unless kSearchOrder holds exactly the rates of kBaudRates, each once, so a new
// rate must be placed here too.
static_assert(std::ranges::is_permutation(kSearchOrder, kBaudRates), "every rate of the list, each once");

constexpr const char* kSynopsis =
    "lmk find [--ports LIST | --device PATH] [--password P | --password-file PASSFILE] [--trace FILE]\n"
    "           [--json] [--quiet]\n";

std::string Help() {
  return "Использование:\n" + Indented(kSynopsis) + R"(
Ищет ЛМК: на каждом порту списка (по умолчанию - на всех портах, устройство
которых есть) пробует каждую скорость, начиная с самых частых (9600 115200
19200 57600 38400 4800 2400 1200 230400), запросом опознания, и выводит
каждый найденный ЛМК: порт, устройство, скорость, модель и имя ФР, режим.
Отказ ('B' - неверный пароль или состояние ФР) тоже значит, что ЛМК есть:
он выводится с этим отказом. Порты проверяются одновременно; порт, который
не открывается, пропускается сразу (с причиной в stderr); ответ на каждой
скорости ждётся столько, сколько ЛМК отвечает (около 250 мс).

  --ports LIST     порты, например 1,3,5-8
  --device PATH    одно устройство по имени, например /dev/ttyUSB0

Без пароля, когда stdin не терминал, запрос идёт с пустым паролем: ЛМК с
паролем отвечает отказом и тоже находится.

)" + PasswordHelp() + "\n" + OutputOptionsHelp() + "\n" + ArgumentsHelp() + "\n" + ExitStatusHelp() +
         "find: 0 - найден хотя бы один ЛМК, 6 - ни одного.\n";
}

// A report of what the port holds: a terminal that answered or refused (0), nothing (6),
// a port skipped (6, told), Ctrl-C (5).
TerminalReport Found(PortSession& terminal, int baud, const ProbeResult& probe) {
  // Starts as found at `baud` with kOk and exit status 0; no branch below changes the status, so
  // refusals and unreadable answers also count as found.
  TerminalReport report = Ended(terminal, baud, kOk, kExitDone);
  // A refusal still proves a terminal is there: its code, for example kRefusedB, and its text are
  // kept.
  if (probe.end == ProbeEnd::kRefused) {
    report.code = probe.refusal;
    // ResultMessage is dereferenced unchecked, so every refusal code and identification result
    // reaching here must have a text.
    report.message = TerminalText(*ResultMessage(probe.refusal));
    report.line = "ЛМК отвечает отказом: " + report.message;
    report.details.Add("found", "refused");
  } else if (probe.id.result != kOk) {
    report.code = probe.id.result;
    report.message = TerminalText(*ResultMessage(probe.id.result));
    report.line = "ЛМК отвечает, но ответ не разобран: " + report.message;
    report.details.Add("found", "unreadable");
  } else {
    // Only a readable answer gets the model, name and mode, as a line and merged into the JSON
    // details after "found".
    report.line = IdentityLine(probe.id);
    report.details.Add("found", "identified").Append(IdentityJson(probe.id));
  }
  return report;
}

// Tries each rate in kSearchOrder on one port; the first answer or refusal ends the search, so
// later rates are never probed.
TerminalReport Search(PortSession& terminal, const std::string& password) {
  for (const int baud : kSearchOrder) {
    // Checked before each rate, so Ctrl-C or a stop of this terminal ends the search between
    // probes at the rate about to be tried.
    if (terminal.aborted() || StopRequested()) return Interrupted(terminal, baud);
    if (terminal.Open(baud) != kPortOpened) {
      // A rate the driver lacks says nothing of the others.
      if (terminal.LastFailure() == PortFailure::kUnsupportedSpeed) continue;
      // Any other failure to open ends this port's search at once.
      return PortNotOpened(terminal, baud);
    }
    // Its scope is one pass of the loop, so it covers just this rate's probe.
    PortGuard guard(terminal.session().port);
    const ProbeResult probe = ProbeIdentification(terminal.session(), password, baud);
    if (probe.end == ProbeEnd::kAborted) return Interrupted(terminal, baud);
    // kSilent moves on to the next rate; both kIdentified and kRefused end here.
    if (probe.end != ProbeEnd::kSilent) return Found(terminal, baud, probe);
  }
  // Reached when every rate was silent or unsupported by the driver.
  TerminalReport report;
  report.status = kExitNoConnection;
  report.message = "ЛМК не найден";
  return report;
}

// Only terminals found are results; a port skipped is told, a silent one is not.
void Tell(ToolOutput& output, const RunOptions& options, const TerminalReport& report) {
  if (report.status == kExitDone) return TellReport(output, options, report);
  // A report with `told` set is named as a skipped port; any other report that is not found stays
  // unmentioned.
  if (!report.told.empty()) output.Say(report.told + " - порт пропущен");
}

// --device gives one place with port 0 and its path, --ports one place per listed number, and
// neither gives each port ExistingPorts returns; both together only set `error`.
std::vector<PortPlace> Places(const PortCommand& command, std::string& error) {
  std::vector<PortPlace> places;
  if (const auto device = command.arguments.Option("--device")) {
    if (command.arguments.Option("--ports")) error = "--ports и --device вместе не указываются";
    else places.push_back({0, *device});
  } else if (const auto list = command.arguments.Option("--ports")) {
    if (const auto ports = PortList("--ports", *list, error)) {
      for (const int port : *ports) places.push_back({port, {}});
    }
  } else {
    for (const int port : ExistingPorts()) places.push_back({port, {}});
  }
  return places;
}

int Run(const std::vector<std::string>& arguments) {
  const std::string usage = UsageName(kFindSubcommand);
  std::string error;
  const auto command = ParseCommandOptions(arguments, {"--ports"}, {}, PasswordNeed::kOptional, error);
  // These checks run only on a parsed command and stop at the first error: --baud together with a
  // stray word reports only --baud.
  if (command && command->arguments.Option("--port")) error = "порты поиска задаёт --ports LIST";
  else if (command && command->arguments.Option("--baud")) error = "find пробует все скорости: --baud не нужен";
  else if (command && !command->arguments.words.empty()) error = "лишнее слово " + command->arguments.words[0];
  // Places is called only when there is no error so far, since it can set its own error.
  const auto places = command && error.empty() ? Places(*command, error) : std::vector<PortPlace>{};
  if (!command || !error.empty()) return UsageError(usage, error);
  ToolOutput output(kLmk, command->quiet);
  // With nothing to search, the run ends as not found before any password is asked.
  if (places.empty()) {
    output.Say("ЛМК не найден: нет ни одного порта (ни ports/comN, ни встроенных устройств)");
    return kExitNoConnection;
  }
  const auto password = TakePassword(command->password, output, usage);
  // TakePassword gives either the password or an exit status, which is returned as it is.
  if (const int* status = std::get_if<int>(&password)) return *status;
  // RunTerminals runs Search for each place and hands each report to Tell.
  const auto reports = RunTerminals(
      places, 0, output, command->run,
      [&](PortSession& terminal) { return Search(terminal, std::get<std::string>(password)); },
      [&](const TerminalReport& report) { Tell(output, command->run, report); });
  if (!reports) return kExitFileError;
  // Any report with status 0, refused or unreadable terminals included, counts as found.
  const bool found = std::ranges::any_of(*reports, [](const TerminalReport& r) { return r.status == kExitDone; });
  // Ctrl-C outweighs results: even with terminals found, the run ends with kExitInterrupted after
  // the abort text.
  if (StopRequested()) {
    output.Say(TerminalText(*ResultMessage(kAborted)));
    return kExitInterrupted;
  }
  if (found) return kExitDone;
  output.Say("ЛМК не найден");
  return kExitNoConnection;
}

}  // namespace
}  // namespace find_command

const Subcommand kFindSubcommand{"find", find_command::kSynopsis, "ищет ЛМК на портах и скоростях",
                                 find_command::Help, find_command::Run};

}  // namespace lmk::tools
