#pragma once

namespace lmk::tools {

// How a program that works with the terminal ends, as its help and the README list them.
// lmk-journal, which never connects, ends with the program's result code instead (0, 6, 7,
// 8) and shares only kUsageError (tool_arguments.h).
enum ExitStatus : int {
  kExitDone = 0,
  kExitDiffers = 1,       // a comparison found differences
  kExitEntryFailed = 2,   // an entry was not read or not written, a line of a file skipped
  kExitFileError = 3,     // a file could not be read, written or parsed
  kExitDeclined = 4,      // a question was not answered yes
  kExitInterrupted = 5,   // Ctrl-C or a termination request
  kExitNoConnection = 6,  // the port did not open, no answer, a wrong password
};

}  // namespace lmk::tools
