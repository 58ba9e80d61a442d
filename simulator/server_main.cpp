// lmk-simulator: the terminal on a pseudo-terminal, linked as DIR/ports/comN.
#include <cstdio>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "lmk_version.h"
#include "pty_server.h"
#include "server_options.h"
#include "stop_signals.h"
#include "terminal.h"
#include "trace_file.h"
#include "trace_recorder.h"
#include "variant_contents.h"

namespace {

// Builds the terminal from the options and serves the line until a stop signal. It returns 0 only
// when FinishGoods reports success afterwards.
int Run(const lmk::sim::ServerOptions& options) {
  lmk::sim::StopSignals stop;
  lmk::sim::Terminal terminal;
  terminal.state() = lmk::sim::VariantState(options.variant, options.identity);
  // The journal is stamped in the same wrapping steady-clock milliseconds that the server uses for
  // its own stamps.
  lmk::sim::ApplyJournalOptions(options.journal, terminal, lmk::sim::SteadyNowMs());
  lmk::sim::ApplyGoodsOptions(options.goods, terminal);
  std::unique_ptr<lmk::trace::TraceFile> traceFile;
  // The recorder is built over *traceFile and declared after it, so it is destroyed first.
  std::optional<lmk::trace::TraceRecorder> recorder;
  if (!options.trace.empty()) {
    std::string error;
    traceFile = lmk::trace::TraceFile::Create(options.trace, error);
    if (!traceFile) throw std::runtime_error(error);
    recorder.emplace(*traceFile, lmk::trace::TraceRecorder::Clock{}, lmk::trace::TraceRecorder::Side::kTerminal);
  }
  // Opening the pseudo-terminal or the link throws std::system_error, which main turns into exit
  // status 1.
  lmk::sim::PtyServer server(options.folder, options.port);
  server.SetPacing(options.baud);
  server.SetLineBaud(options.lineBaud);
  if (recorder) server.SetTrace(&*recorder);
  // std::endl flushes, so a process reading stdout gets the device path before Serve blocks.
  std::cout << "ready " << server.slavePath() << std::endl;
  server.Serve(terminal, stop);
  if (lmk::sim::FinishGoods(options.goods, terminal)) return 0;
  std::cerr << "lmk-simulator: cannot write " << options.goods.dump.string() << '\n';
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  lmk::sim::ServerOptions options;
  try {
    // argv[0], the program's own name, is left out.
    options = lmk::sim::ParseServerOptions(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::invalid_argument& e) {
    std::cerr << "lmk-simulator: " << e.what() << '\n'
              << lmk::sim::kServerUsage << "\nTry 'lmk-simulator --help'.\n";
    // Only std::invalid_argument counts as a usage error here; the help text gives 64 as its
    // status.
    return lmk::sim::kServerUsageError;
  }
  if (options.request == lmk::sim::ServerRequest::kHelp) {
    std::cout << lmk::sim::ServerHelp();
    return 0;
  }
  if (options.request == lmk::sim::ServerRequest::kVersion) {
    std::cout << "lmk-simulator " << lmk::kVersion << '\n';
    return 0;
  }
  try {
    return Run(options);
  } catch (const std::exception& e) {
    std::cerr << "lmk-simulator: " << e.what() << '\n';
    return 1;
  }
}
