#pragma once

#include <cstdio>
#include <optional>

namespace lmk::ui {

// The window program reads no arguments of its own beyond these two questions, answered
// before any window exists (so without a display): `lmk-service --help` or `--version`.
// Returns the exit status when argv holds one of them, the answer printed on `out` in UTF-8;
// nullopt otherwise (Qt's own options, such as -platform, are left to QApplication).
std::optional<int> AnswerProgramQuestion(int argc, const char* const* argv, std::FILE* out);

}  // namespace lmk::ui
