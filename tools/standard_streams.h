#pragma once

#include <string_view>

namespace lmk::tools {

// Gives each of stdin, stdout and stderr that the caller left closed a stand-in on
// /dev/null, before anything else is opened: else a port, a trace or a journal would get the
// number and with it the program's results and messages. A closed stdout or stderr stays
// unwritable (the stand-in is read-only), so that output to it fails as it did.
void KeepStandardDescriptors();

// Writes `text` to stdout at once; a failure is kept for FinishStdout.
void PrintOut(std::string_view text);

// The program's exit status once stdout has been flushed: `status`, or `failed` when the
// program would end with 0 but some of its stdout was not written, said on stderr.
int FinishStdout(std::string_view program, int status, int failed);

}  // namespace lmk::tools
