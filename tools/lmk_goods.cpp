// lmk goods: the goods base of group 10 from a shell, on one terminal or several at once.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <variant>

#include "cp1251.h"
#include "digits.h"
#include "exit_status.h"
#include "file_problem.h"
#include "console_progress.h"
#include "goods_loader.h"
#include "goods_operations.h"
#include "goods_messages.h"
#include "goods_range.h"
#include "goods_record.h"
#include "goods_requests.h"
#include "goods_unloader.h"
#include "json_writer.h"
#include "lmk_help.h"
#include "lmk_subcommand.h"
#include "password_source.h"
#include "port_command.h"
#include "port.h"
#include "result_messages.h"
#include "session.h"
#include "terminal_progress.h"
#include "terminal_text.h"
#include "terminal_runner.h"
#include "tool_arguments.h"
#include "tool_output.h"
#include "session_terminal.h"

namespace lmk::tools {
namespace goods_command {
namespace {

// The same text opens the help and is registered with the subcommand at the bottom of the file, so
// a change to the options shows in both places.
constexpr const char* kSynopsis =
    "lmk goods load FILE [--range N-M] [--port LIST | --device PATH] [--baud B] [--password P | --password-file PASSFILE]\n"
    "           [--trace FILE] [--json] [--quiet] [--yes]\n"
    "lmk goods unload FILE [--range N-M] --port N [--baud B] [--password P | --password-file PASSFILE]\n"
    "           [--trace FILE] [--json] [--quiet] [--yes]\n"
    "lmk goods find [--code C | --number N] [--port LIST | --device PATH] [--baud B]\n"
    "           [--password P | --password-file PASSFILE] [--trace FILE] [--json] [--quiet]\n"
    "lmk goods clear [--port LIST | --device PATH] [--baud B] [--password P | --password-file PASSFILE]\n"
    "           [--trace FILE] [--json] [--quiet] [--yes]\n";

// Builds the help from four parts in order: the indented synopsis, the actions' own descriptions,
// and then the option sections shared with the other subcommands.
std::string Help() {
  return "Использование:\n" + Indented(kSynopsis) + R"(
load      Загружает в БД товаров ЛМК файл .tov (записи) или .spr (строки)
          целиком или записи N-M, как "Загрузить" группы 10: проверка файла,
          вопрос "Продолжить?", вопрос об очистке, загрузка.
unload    Выгружает записи N-M (по умолчанию 1-999999 до конца базы) в FILE
          (.tov); существующий FILE переписывается после вопроса.
find      Выводит в stdout запись БД товаров по коду (--code, до 8 цифр) или
          по номеру (--number, до 6 цифр).
clear     Очищает БД товаров после вопроса "Очистить БД товаров?"; при
          открытой смене запрещено.

На вопросы отвечает оператор на терминале (один ЛМК) или --yes; без того и
другого load, unload и clear ничего не делают (код 4), не трогая ни порт,
ни файл. Со списком портов каждый ЛМК обслуживается одновременно со всеми.

)" + LineOptionsHelp() + "\n" + PasswordHelp() + "\n" + OutputOptionsHelp() + "\n" + ArgumentsHelp() + "\n" +
         ExitStatusHelp();
}

// The command line after ParseJob has checked it. The range defaults to 1-999999, and ranged
// records whether --range was given: load reads to the end of the file when it was not, while
// unload always passes the range bounds. For find, exactly one of code and number is set; for
// every other action both stay empty.
struct GoodsJob {
  std::string action;
  std::filesystem::path file;
  GoodsRange range{1, 999999};
  bool ranged = false;
  std::optional<std::string> code;
  std::optional<std::string> number;
  std::vector<PortPlace> places;
  int baud = 0;
  PasswordSource password;
  bool yes = false;
  bool json = false;
  bool quiet = false;
  std::optional<std::filesystem::path> trace;
};

// The feature, one call per action, on the terminal's session.
Outcome LoadGoods(Session& session, const GoodsJob& job, JsonObject& done, bool& fileFault) {
  // Without --range the last bound is kToEndOfFile rather than the default 999999, so the whole
  // file is sent however many records it holds.
  const std::uint64_t last = job.ranged ? job.range.last : kToEndOfFile;
  const LoadResult result = LoadGoodsFile(session, job.file, job.range.first, last);
  // The flag goes back to RunOn, where ExitStatusOf uses it to tell a fault of the file from other
  // failures.
  fileFault = result.fileFault;
  done.Add("file", job.file.string())
      .Add("sent", static_cast<std::int64_t>(result.sent))
      .Add("faulty", static_cast<std::int64_t>(result.faulty))
      .Add("cleared", result.cleared);
  return result.outcome;
}

Outcome UnloadGoodsFile(Session& session, const GoodsJob& job, JsonObject& done) {
  // The target is made absolute before the unload. The JSON gets a "file" member only when the
  // result names a file, and it always gets "written".
  const UnloadResult result = UnloadGoods(session, std::filesystem::absolute(job.file), job.range.first, job.range.last);
  if (!result.file.empty()) done.Add("file", result.file.string());
  done.Add("written", static_cast<std::int64_t>(result.written));
  return result.outcome;
}

// With --code the slot is first looked up by FindGoodsSlot, and a failed lookup returns before any
// read. With --number the digits are put into a six-wide field by DigitField. In both cases the
// slot is then read, and its number goes back to the caller.
Outcome FindGoods(Session& session, const GoodsJob& job, GoodsRecord& record, std::string& number) {
  if (job.code) {
    const FoundSlot found = FindGoodsSlot(session, *job.code);
    if (!found.outcome.ok()) return found.outcome;
    number = found.slot;
  } else {
    number = DigitField(*job.number, 6);
  }
  ReadSlot read = ReadGoodsSlot(session, number);
  // The record is moved out even when the read fails; RunOn decides by the result code whether it
  // is shown.
  record = std::move(read.record);
  return read.outcome;
}

// The outcome as the window shows it: its own message, else the code's.
void Tell(Conversation& talk, const Outcome& outcome) {
  // An outcome already marked as shown is not repeated. Otherwise its own message wins over the
  // code's text, and when neither exists nothing is shown.
  if (outcome.shown) return;
  if (!outcome.message.empty()) {
    talk.ShowMessage(outcome.message);
  } else if (const auto text = ResultMessage(outcome.code)) {
    talk.ShowMessage(*text);
  }
}

// The name without the blanks that fill its field, in UTF-8.
std::string ShownName(const GoodsRecord& record) {
  std::string name = record.name;
  // Trailing blanks are removed: "SALT   " becomes "SALT". For an all-blank name find_last_not_of
  // gives npos, npos + 1 wraps to 0, and erase(0) leaves an empty string.
  name.erase(name.find_last_not_of(' ') + 1);
  return Cp1251ToUtf8(name);
}

std::string RecordLine(const std::string& number, const GoodsRecord& record) {
  return number + ": код " + record.code + ", штрих-код " + record.barcode + ", \"" + ShownName(record) +
         "\", цена " + record.price + ", отдел " + record.department + ", налоги " + record.taxes;
}

// Every action except find may ask the operator a question. This decides both whether --yes is
// allowed and whether Run declines without a terminal.
bool NeedsAnswers(const GoodsJob& job) { return job.action != "find"; }

// The checks run as one else-if chain, so only the first error is reported. Later steps fill the
// job only after the words and options are known to fit the action.
std::optional<GoodsJob> ParseJob(const std::vector<std::string>& arguments, std::string& error) {
  std::set<std::string> options = kPortOptionNames;
  options.insert({"--device", "--range", "--code", "--number", "--trace"});
  const auto parsed = ParseToolArguments(arguments, options, {"--yes", "--json", "--quiet"}, error);
  if (!parsed) return std::nullopt;
  GoodsJob job;
  const auto& words = parsed->words;
  // An empty word list leaves the action empty, which the first check reports as a missing
  // command.
  job.action = words.empty() ? std::string() : words[0];
  const bool withFile = job.action == "load" || job.action == "unload";
  const auto range = parsed->Option("--range");
  if (job.action.empty()) error = "не указана команда: load, unload, find или clear";
  else if (!withFile && job.action != "find" && job.action != "clear") error = "неизвестная команда " + job.action;
  else if (words.size() != (withFile ? 2u : 1u)) error = withFile ? job.action + ": нужен один файл FILE" : job.action + ": лишнее слово " + words.back();
  else if (range && !withFile) error = "--range - только для load и unload";
  else if (range && !ParseGoodsRange(*range)) error = "--range: нужно N-M, 1 <= N <= M <= 999999";
  else if (parsed->Flag("--yes") && !NeedsAnswers(job)) error = "--yes - не для find";
  else if (job.action == "find" && parsed->Option("--code").has_value() == parsed->Option("--number").has_value()) error = "find: нужен --code C или --number N";
  else if ((parsed->Option("--code") || parsed->Option("--number")) && job.action != "find") error = "--code и --number - только для find";
  if (!error.empty()) return std::nullopt;
  if (withFile) job.file = words[1];
  // Only load checks the kind of file; unload writes to whatever path is given.
  if (job.action == "load" && !IsGoodsFile(job.file)) {
    error = "load: нужен файл .tov или .spr";
    return std::nullopt;
  }
  job.code = parsed->Option("--code");
  job.number = parsed->Option("--number");
  if ((job.code && (job.code->empty() || job.code->size() > 8 || !AllDigits(*job.code))) ||
      (job.number && (job.number->empty() || job.number->size() > 6 || !AllDigits(*job.number)))) {
    // The message names --code whenever a code is present. Earlier checks rule out both options
    // being set at once.
    error = job.code ? "--code: нужно до 8 цифр" : "--number: нужно до 6 цифр";
    return std::nullopt;
  }
  if (range) {
    job.range = *ParseGoodsRange(*range);
    job.ranged = true;
  }
  const auto line = LineChoiceOf(*parsed, error);
  if (!line) return std::nullopt;
  job.places = line->places;
  job.baud = line->baud;
  // Several ports would all write the one FILE, so unload accepts a single port.
  if (job.action == "unload" && job.places.size() > 1) {
    error = "unload пишет один файл: нужен один порт";
    return std::nullopt;
  }
  // The password source is chosen from the options, the environment variable, and whether stdin is
  // a terminal.
  const auto password = ChoosePasswordSource(*parsed, std::getenv(kPasswordVariable), isatty(STDIN_FILENO) == 1, error);
  if (!password) return std::nullopt;
  job.password = *password;
  job.yes = parsed->Flag("--yes");
  job.json = parsed->Flag("--json");
  job.quiet = parsed->Flag("--quiet");
  if (const auto trace = parsed->Option("--trace")) job.trace = *trace;
  // An empty value such as "--trace=" is rejected here rather than at file creation.
  if (job.trace && job.trace->empty()) {
    error = "--trace: не указан файл";
    return std::nullopt;
  }
  return job;
}

// The record found, as a line and as members of the JSON object.
void TellRecord(const GoodsJob& job, ToolOutput& output, const PortPlace& place, bool alone, const std::string& number,
                const GoodsRecord& record, JsonObject& done) {
  // The JSON members are always filled. The text line is printed only without --json, and it is
  // prefixed with the port's name when several terminals run.
  done.Add("number", number).Add("code", record.code).Add("barcode", record.barcode).Add("name", ShownName(record))
      .Add("price", record.price).Add("department", record.department).Add("taxes", record.taxes);
  if (!job.json) output.Result((alone ? std::string() : PlaceName(place) + ": ") + RecordLine(number, record));
}

int RunOn(const GoodsJob& job, ToolOutput& output, const PortPlace& place, const std::string& password, bool alone,
          trace::TraceFile* trace) {
  // Progress is drawn unless --quiet is given. The terminal object carries --yes and whether this
  // port runs alone.
  SessionTerminal terminal(place, job.baud, kLmk, job.yes, alone, trace, !job.quiet);
  ToolOutput* json = job.json ? &output : nullptr;
  // Connect runs before OpenPort. If either fails, the run ends with no outcome and the
  // no-connection exit status.
  if (!terminal.Connect(password) || !terminal.OpenPort()) return terminal.Finish(json, std::nullopt, terminal.NoConnectionStatus());
  Session& session = terminal.session();
  PortGuard guard(session.port);
  // A late reply of an earlier exchange must not pair with this operation's first request.
  session.link.DrainLine();
  Outcome outcome;
  JsonObject done;
  bool fileFault = false;
  // ParseJob leaves only four actions, so the final branch is find.
  if (job.action == "load") {
    outcome = LoadGoods(session, job, done, fileFault);
  } else if (job.action == "unload") {
    outcome = UnloadGoodsFile(session, job, done);
  } else if (job.action == "clear") {
    outcome = ClearGoods(session);
  } else {
    GoodsRecord record;
    std::string number;
    outcome = FindGoods(session, job, record, number);
    const ResultCode code = outcome.code;
    // A deleted or faulty record is still printed, so its content can be seen along with the
    // code's message.
    if (code == kOk || code == kRecordDeleted || code == kRecordFaulty) {
      TellRecord(job, output, place, alone, number, record, done);
    }
  }
  // Under --quiet a successful outcome stays silent; a failure is always told.
  if (!(job.quiet && outcome.ok())) Tell(session.talk, outcome);
  // Only load ever sets fileFault; for the other actions the status depends on the code alone.
  return terminal.Finish(json, outcome, terminal.ExitStatusOf(outcome.code, fileFault), done);
}

// Every check that can refuse runs before any port is opened: whether questions can be answered,
// then the file, then the password and trace files. As the help promises, a declined run touches
// neither port nor file.
int Run(const std::vector<std::string>& arguments) {
  const std::string usage = UsageName(kGoodsSubcommand);
  std::string error;
  const auto job = ParseJob(arguments, error);
  if (!job) return UsageError(usage, error);
  // Several ports or a stdin that is not a terminal leave no one to answer, so without --yes the
  // run ends with kExitDeclined.
  if (NeedsAnswers(*job) && !job->yes && (job->places.size() > 1 || isatty(STDIN_FILENO) != 1)) {
    PrintMessage(kLmk, job->places.size() > 1 ? "на нескольких ЛМК вопросы не задаются: чтобы выполнить, укажите --yes"
                                              : "нет ответа без терминала: чтобы выполнить, укажите --yes");
    return kExitDeclined;
  }
  // Only load and unload have a file. load needs it readable, and unload needs to be able to
  // replace it.
  if (!job->file.empty()) {
    const bool load = job->action == "load";
    if (const auto problem = FileProblem(job->file, load ? FileUse::Read : FileUse::Replace)) {
      PrintMessage(kLmk, (load ? "Файл не прочитан: " : "Файл не записан: ") + job->file.string() + ": " + *problem);
      return kExitFileError;
    }
  }
  ToolOutput output(kLmk, job->quiet);
  const auto password = TakePassword(job->password, output, usage);
  // TakePassword yields either the password or the exit status to return at once.
  if (const int* status = std::get_if<int>(&password)) return *status;
  // One trace file is created per place. It is looked up by the same index i that RunOnPlaces
  // hands to the lambda.
  auto traces = CreateTraceFiles(job->places, output, job->trace);
  if (!traces) return kExitFileError;
  return RunOnPlaces(
      kLmk, job->places,
      [&](std::size_t i, bool alone) {
        return RunOn(*job, output, job->places[i], std::get<std::string>(password), alone, (*traces)[i].get());
      },
      job->quiet);
}

}  // namespace
}  // namespace goods_command

// Registers the subcommand's name, synopsis, one-line summary, help and entry point.
const Subcommand kGoodsSubcommand{"goods", goods_command::kSynopsis,
                                  "загружает, выгружает, ищет и очищает БД товаров",
                                  goods_command::Help, goods_command::Run};

}  // namespace lmk::tools
