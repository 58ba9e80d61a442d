/*
 * Serialises output across threads: every print takes the one mutex, so lines from different
 * terminals never interleave, and Note prints nothing when quiet.
 */
#include "tool_output.h"

#include <cstdio>

#include "standard_streams.h"
#include "terminal_progress.h"
#include "terminal_text.h"

namespace lmk::tools {

void ToolOutput::Result(std::string_view utf8Line) {
  const std::lock_guard hold(mutex_);
  EraseProgressBar();
  PrintOut(std::string(utf8Line) + "\n");
}

void ToolOutput::Say(std::string_view utf8Text) {
  const std::lock_guard hold(mutex_);
  PrintMessage(program_, utf8Text);
}

void ToolOutput::Note(std::string_view utf8Text) {
  if (!quiet_) Say(utf8Text);
}

}  // namespace lmk::tools
