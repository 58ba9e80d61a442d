#pragma once

namespace lmk::tools {

// Ctrl-C and SIGTERM are noted instead of ending the process, so that work stops where it
// can stop cleanly: the report gets its "Прервано оператором" line, a prompt puts the
// terminal's echo back.
void CatchStopSignals();

// Whether a stop was asked for and not yet taken.
bool StopRequested();
// Takes the request: true once per stop.
bool TakeStopRequest();

}  // namespace lmk::tools
