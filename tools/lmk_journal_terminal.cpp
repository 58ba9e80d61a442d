/*
 * Carries out the journal actions that talk to terminals (unload, find-receipt and clear) for the
 * journal subcommand. RunJournalOnTerminals parses the command line into a JournalJob and declines
 * when a needed question cannot be answered. It then checks the --output file or creates the
 * el_gurnal folder, takes the password and trace files, and runs RunOn for each place. RunOn opens
 * the session, drains the line, and lets RunJournalAction choose the operation. It then shows the
 * messages and works out the exit status. A FoundReceiptLine writes what a receipt search finds
 * into the same JSON object and output that RunOn finishes with.
 */
#include "lmk_journal_terminal.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <variant>

#include "console_progress.h"
#include "cp1251.h"
#include "exit_status.h"
#include "journal_texts.h"
#include "json_writer.h"
#include "tool_output.h"
#include "journal_watcher.h"
#include "session.h"
#include "terminal_progress.h"
#include "file_problem.h"
#include "journal_clock.h"
#include "journal_info.h"
#include "journal_names.h"
#include "journal_operations.h"
#include "journal_range.h"
#include "journal_requests.h"
#include "lmk_subcommand.h"
#include "password_source.h"
#include "port_command.h"
#include "port.h"
#include "port_options.h"
#include "result_messages.h"
#include "terminal_text.h"
#include "terminal_runner.h"
#include "tool_arguments.h"
#include "unload_journal.h"
#include "session_terminal.h"

namespace lmk::tools {

namespace {

// range and receipt are kept as text that ParseJob has already validated; RunJournalAction parses
// them again when it uses them. For find-receipt the receipt comes from the second word.
struct JournalJob {
  std::string action;
  std::optional<std::string> range;
  std::optional<std::string> receipt;
  std::optional<std::filesystem::path> output;
  std::vector<PortPlace> places;
  int baud = 0;
  PasswordSource password;
  bool yes = false;
  bool json = false;
  bool quiet = false;
  std::optional<std::filesystem::path> trace;
};

// What a receipt search found, on stdout: the window shows it in the value field.
class FoundReceiptLine : public JournalWatcher {
 public:
  // Holds references to the output and to RunOn's JSON object, and both outlive the search that
  // calls it.
  FoundReceiptLine(std::string prefix, ToolOutput& output, bool json, JsonObject& done)
      : prefix_(std::move(prefix)), output_(output), json_(json), done_(done) {}
  // The record span always goes into the JSON object. The text line is printed only without
  // --json, prefixed with the port's name when several terminals run.
  void ReceiptFound(int firstRecord, int lastRecord) override {
    done_.Add("first_record", firstRecord).Add("last_record", lastRecord);
    if (!json_) output_.Result(prefix_ + Cp1251ToUtf8(ReceiptRecordsText(firstRecord, lastRecord)));
  }

 private:
  std::string prefix_;
  ToolOutput& output_;
  bool json_;
  JsonObject& done_;
};

// What an unload did, for --json; the file that could not be written, for its reason.
Outcome Unloaded(const JournalUnload& unload, JsonObject& done, std::optional<std::filesystem::path>& faulty) {
  // faulty is set only when the unload failed on its file, so RunOn can add the system's reason.
  // The record count and end_reached are always added.
  if (unload.fileFault) faulty = unload.file;
  if (!unload.file.empty()) done.Add("file", unload.file.string());
  done.Add("records", unload.recordsWritten).Add("end_reached", unload.endReached);
  return unload.outcome;
}

// The feature, one call per action, on the terminal's session; files in el_gurnal of the
// current folder, as the window keeps them, unless --output names one.
Outcome RunJournalAction(Session& session, const JournalJob& job, const std::string& prefix, ToolOutput& output,
                         JsonObject& done, std::optional<std::filesystem::path>& faulty) {
  // The clock, target and watcher are built before dispatch, even for clear. Without --output the
  // target's file path stays empty, and the unload names its file inside the el_gurnal folder.
  SystemJournalClock clock;
  const UnloadTarget target{JournalFolder({}), job.output.value_or(std::filesystem::path())};
  FoundReceiptLine found(prefix, output, job.json, done);
  if (job.action == "clear") return ClearJournal(session);
  // find-receipt always has a receipt by this point, and unload with --receipt takes this branch
  // too. A number that does not parse gives kNotDone with the bad-receipt message.
  if (job.action == "find-receipt" || job.receipt) {
    const auto receipt = ParseReceiptNumber(*job.receipt);
    if (!receipt) return Outcome(kNotDone, kBadReceiptNumber.str());
    if (job.action == "find-receipt") return FindReceipt(session, *receipt, found).outcome;
    return Unloaded(UnloadReceipt(session, clock, *receipt, target), done, faulty);
  }
  // ParseJob has already checked that the range parses, so the dereference holds.
  if (job.range) {
    return Unloaded(UnloadRecordRange(session, clock, *ParseRecordRange(*job.range), target), done, faulty);
  }
  // Neither a range nor a receipt means the whole journal is unloaded.
  return Unloaded(UnloadWholeJournal(session, clock, target), done, faulty);
}

std::optional<JournalJob> ParseJob(const std::vector<std::string>& arguments, std::string& error) {
  std::set<std::string> options = kPortOptionNames;
  options.insert({"--device", "--range", "--receipt", "--output", "--trace"});
  const auto parsed = ParseToolArguments(arguments, options, {"--yes", "--json", "--quiet"}, error);
  if (!parsed) return std::nullopt;
  JournalJob job;
  const auto& words = parsed->words;
  // Run routes here only when the first argument is unload, find-receipt or clear.
  job.action = words[0];
  job.range = parsed->Option("--range");
  job.receipt = parsed->Option("--receipt");
  if (const auto output = parsed->Option("--output")) job.output = *output;
  const bool unload = job.action == "unload";
  // find-receipt takes its number from the second word. --receipt given together with it is still
  // rejected below, because that check reads the option itself.
  if (job.action == "find-receipt") {
    if (words.size() != 2) error = "find-receipt: нужен номер чека R";
    else job.receipt = words[1];
  } else if (words.size() != 1) {
    error = job.action + ": лишнее слово " + words.back();
  }
  if (error.empty()) {
    // The checks run as an else-if chain, so only the first error is reported.
    if ((job.range || job.output) && !unload) error = "--range и --output - только для unload";
    else if (parsed->Option("--receipt") && !unload) error = "--receipt - только для unload";
    else if (job.range && job.receipt) error = "--range и --receipt вместе не указываются";
    else if (job.output && job.receipt) error = "чек выгружается в файл с его номером: --output не для --receipt";
    else if (job.range && !ParseRecordRange(*job.range)) error = "--range: нужно N-M, 1 <= N <= M <= 999999";
    else if (job.receipt && !ParseReceiptNumber(*job.receipt)) {
      // The message names the place the number came from: the --receipt option or the find-receipt
      // word.
      error = (unload ? "--receipt" : "find-receipt") + std::string(": нужен номер чека от 1 до 99999");
    }
    else if (parsed->Flag("--yes") && job.action == "find-receipt") error = "--yes - не для find-receipt";
  }
  if (!error.empty()) return std::nullopt;
  const auto line = LineChoiceOf(*parsed, error);
  if (!line) return std::nullopt;
  job.places = line->places;
  job.baud = line->baud;
  // Several ports may unload at once into el_gurnal, but a single --output file admits only one
  // port.
  if (unload && job.places.size() > 1 && job.output) {
    error = "--output - один файл: нужен один порт";
    return std::nullopt;
  }
  const auto password = ChoosePasswordSource(*parsed, std::getenv(kPasswordVariable), isatty(STDIN_FILENO) == 1, error);
  if (!password) return std::nullopt;
  job.password = *password;
  job.yes = parsed->Flag("--yes");
  job.json = parsed->Flag("--json");
  job.quiet = parsed->Flag("--quiet");
  if (const auto trace = parsed->Option("--trace")) job.trace = *trace;
  if (job.trace && job.trace->empty()) {
    error = "--trace: не указан файл";
    return std::nullopt;
  }
  return job;
}

// Follows the same sequence as the goods command: connect, open the port, then drain any late
// reply so that it cannot pair with the first request.
int RunOn(const JournalJob& job, ToolOutput& output, const PortPlace& place, const std::string& password,
          bool alone, trace::TraceFile* trace) {
  SessionTerminal terminal(place, job.baud, kLmk, job.yes, alone, trace, !job.quiet);
  ToolOutput* json = job.json ? &output : nullptr;
  if (!terminal.Connect(password) || !terminal.OpenPort()) return terminal.Finish(json, std::nullopt, terminal.NoConnectionStatus());
  Session& session = terminal.session();
  PortGuard guard(session.port);
  session.link.DrainLine();
  JsonObject done;
  std::optional<std::filesystem::path> faulty;
  // The prefix is empty when only one terminal runs.
  const Outcome outcome =
      RunJournalAction(session, job, alone ? std::string() : PlaceName(place) + ": ", output, done, faulty);
  // The operation's own messages came first; the code's follows, as in the window.
  if (!outcome.message.empty()) session.talk.ShowMessage(outcome.message);
  // The window's message names the file; the system's reason comes with it here.
  const auto problem = faulty ? FileProblem(*faulty, FileUse::Write) : std::nullopt;
  if (problem) terminal.Say("Файл не записан: " + faulty->string() + ": " + *problem);
  // The code's message is suppressed only for a successful outcome under --quiet.
  if (const auto text = ResultMessage(outcome.code); text && !(job.quiet && outcome.ok())) {
    session.talk.ShowMessage(*text);
  }
  return terminal.Finish(json, outcome, terminal.ExitStatusOf(outcome.code, faulty.has_value()), done);
}

}  // namespace

int RunJournalOnTerminals(const std::string& usage, const std::vector<std::string>& arguments) {
  std::string error;
  const auto job = ParseJob(arguments, error);
  if (!job) return UsageError(usage, error);
  // A question can be answered only with --yes, or with a single place and stdin a terminal.
  const bool answered = job->yes || (job->places.size() == 1 && isatty(STDIN_FILENO) == 1);
  std::error_code missing;
  // An error while checking counts as absence, because exists with an error_code returns false.
  const bool replaces = job->output && std::filesystem::exists(*job->output, missing);
  // Only clear, or an --output file that already exists, needs a question. Unloading into
  // el_gurnal does not lead to a decline here.
  if (!answered && (job->action == "clear" || replaces)) {
    PrintMessage(kLmk, job->places.size() > 1 ? "на нескольких ЛМК вопросы не задаются: чтобы выполнить, укажите --yes"
                                              : "нет ответа без терминала: чтобы выполнить, укажите --yes");
    return kExitDeclined;
  }
  if (job->output) {
    // A --output file that cannot be replaced stops the run before any port is opened.
    if (const auto problem = FileProblem(*job->output, FileUse::Replace)) {
      PrintMessage(kLmk, "Файл не записан: " + job->output->string() + ": " + *problem);
      return kExitFileError;
    }
  } else if (job->action == "unload") {
    // The window keeps its journals in el_gurnal of its working folder.
    std::error_code ignored;
    // An existing folder is fine, and errors are ignored here. A file that cannot then be written
    // is reported by the unload itself.
    std::filesystem::create_directory(JournalFolder({}), ignored);
  }
  ToolOutput output(kLmk, job->quiet);
  const auto password = TakePassword(job->password, output, usage);
  if (const int* status = std::get_if<int>(&password)) return *status;
  auto traces = CreateTraceFiles(job->places, output, job->trace);
  if (!traces) return kExitFileError;
  // RunOnPlaces calls RunOn once per place, with the index and whether that place runs alone.
  return RunOnPlaces(
      kLmk, job->places,
      [&](std::size_t i, bool alone) {
        return RunOn(*job, output, job->places[i], std::get<std::string>(password), alone, (*traces)[i].get());
      },
      job->quiet);
}

}  // namespace lmk::tools
