#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace lmk::tools {

// How a line typed at the terminal ended.
enum class LineEnd {
  Line,         // Enter, or Ctrl-D after some text
  Interrupted,  // Ctrl-C or a termination request (the request is taken)
  EndOfInput,   // Ctrl-D on an empty line, or the terminal went away
};

struct TerminalLine {
  LineEnd end = LineEnd::EndOfInput;
  std::string text;  // without the line end
};

// Shows `prompt` on `out` (the progress bar cleared first) and reads one line from the
// terminal `fd`. The wait ends at once on a stop request (signals caught by
// CatchStopSignals). With `echo` false what is typed is not shown, from before the prompt
// appears; the terminal's settings are put back on every path.
TerminalLine ReadTerminalLine(int fd, bool echo, std::string_view prompt, std::FILE* out = stderr);

}  // namespace lmk::tools
