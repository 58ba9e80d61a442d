#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace lmk::test {

// What a command-line program did: its exit status and everything it printed.
struct ToolRun {
  int status = -1;
  std::string out;
  std::string err;
};

inline std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) {
    if (c == '\'') quoted += "'\\''";
    else quoted += c;
  }
  return quoted + "'";
}

// Runs `program` with `arguments` in `folder` as its current folder, with nothing on its
// standard input; what it prints is caught in files there, stdout elsewhere when
// `stdoutRedirect` says so (">/dev/full", ">&-").
inline ToolRun RunTool(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                       const std::filesystem::path& folder, const std::string& stdoutRedirect = {}) {
  std::string command = "cd " + ShellQuoted(folder.string()) + " && " + ShellQuoted(program.string());
  for (const auto& argument : arguments) command += " " + ShellQuoted(argument);
  const auto out = folder / "stdout";
  const auto err = folder / "stderr";
  command += " </dev/null " + (stdoutRedirect.empty() ? ">" + ShellQuoted(out.string()) : stdoutRedirect) + " 2>" +
             ShellQuoted(err.string());
  const int status = std::system(command.c_str());
  const auto text = [](const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text(out), text(err)};
}

}  // namespace lmk::test
