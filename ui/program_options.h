#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>

namespace lmk::ui {

// The window program reads no arguments of its own beyond two questions, answered before
// any window exists (so without a display): `lmk-service --help` or `--version`, printed on
// `out` in UTF-8 with status 0, and `--trace FILE`, put in `trace`. Qt's own options
// (-platform, -style, ...) are left to QApplication: nullopt when argv holds nothing else.
// Any other argument is a usage error, told on `err` with status 64, so that Qt never sees it.
std::optional<int> AnswerProgramQuestion(int argc, const char* const* argv, std::FILE* out,
                                         std::FILE* err, std::filesystem::path* trace = nullptr);

}  // namespace lmk::ui
