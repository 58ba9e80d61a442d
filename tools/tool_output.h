#pragma once

#include <mutex>
#include <string>
#include <string_view>

namespace lmk::tools {

// What a program prints while it serves several terminals at once: whole lines, one at a
// time, whichever thread has them. Results go to stdout; messages, "program: text", to
// stderr: failures always, other news unless the program is quiet.
class ToolOutput {
 public:
  ToolOutput(std::string program, bool quiet) : program_(std::move(program)), quiet_(quiet) {}

  const std::string& program() const { return program_; }
  bool quiet() const { return quiet_; }

  void Result(std::string_view utf8Line);
  // A failure, or why the program stops.
  void Say(std::string_view utf8Text);
  // What an operation tells on its way, a summary: not when quiet.
  void Note(std::string_view utf8Text);
  // Runs `work` while nothing else is printed (a question on the terminal).
  template <typename Work>
  auto Alone(Work&& work) {
    const std::lock_guard hold(mutex_);
    return work();
  }

 private:
  std::mutex mutex_;
  std::string program_;
  bool quiet_;
};

}  // namespace lmk::tools
