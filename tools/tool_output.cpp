#include "tool_output.h"

#include <cstdio>

#include "terminal_progress.h"
#include "terminal_text.h"

namespace lmk::tools {

void ToolOutput::Result(std::string_view utf8Line) {
  const std::lock_guard hold(mutex_);
  EraseProgressBar();
  std::fprintf(stdout, "%.*s\n", static_cast<int>(utf8Line.size()), utf8Line.data());
  std::fflush(stdout);
}

void ToolOutput::Say(std::string_view utf8Text) {
  const std::lock_guard hold(mutex_);
  PrintMessage(program_, utf8Text);
}

void ToolOutput::Note(std::string_view utf8Text) {
  if (!quiet_) Say(utf8Text);
}

}  // namespace lmk::tools
