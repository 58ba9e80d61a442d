#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace lmk::tools {

// The system's reason for an error number in Russian words for the common ones, the
// system's own text for the rest. UTF-8.
std::string SystemReason(int error);

// How a program means to use a file.
enum class FileUse {
  Read,     // read it from the start
  Write,    // open it for writing, created when missing
  Replace,  // write a new file beside it and rename it over the name
};

// Why `file` cannot be used so, found by trying what the use needs without changing
// anything: a probe file made for the test is removed at once. nullopt when nothing is in
// the way (now). UTF-8.
std::optional<std::string> FileProblem(const std::filesystem::path& file, FileUse use);

}  // namespace lmk::tools
