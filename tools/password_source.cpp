/*
 * Picks where the LMK password comes from and then takes it, in two calls made in that order.
 * ChoosePasswordSource works only on the parsed line, the variable's value and whether stdin is a
 * terminal: it rejects both options at once, checks a literal password from the option or the
 * variable, and falls back to the prompt only on a terminal. TakePassword then turns the chosen
 * source into digits: option and variable values pass through as already checked, a file's first
 * line is read and checked, and a prompt reads a line from stdin. Every failure comes back as a
 * PasswordTaken with its end and a UTF-8 message, never as an exit.
 */
#include "password_source.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "descriptor.h"
#include "file_problem.h"
#include "terminal_input.h"

namespace lmk::tools {

namespace {

constexpr std::size_t kLongestPassword = 8;
// More than a password and its line end, so that a longer first line is seen as one.
constexpr std::size_t kFirstLineRead = 64;
// The group's and the others' read and write bits.
constexpr mode_t kOpenToOthers = S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;

constexpr const char* kWhatItIs = "не пароль ЛМК (до 8 цифр)";

// Only ASCII '0' to '9' count, so a space, a sign or a letter makes the text no password;
// "12345678" passes, "123456789" fails on its length alone.
bool IsPassword(const std::string& text) {
  return text.size() <= kLongestPassword &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Keeps the permission and special bits as four octal digits: a regular file with permissions
// rw-r----- gives "0640"; the buffer holds the four digits and the terminating NUL.
std::string ModeText(mode_t mode) {
  char octal[8];
  std::snprintf(octal, sizeof octal, "%04o", static_cast<unsigned>(mode & 07777));
  return octal;
}

// The first line of the file, or why it may not be used.
PasswordTaken FromFile(const std::string& name) {
  const auto refused = [&](const std::string& reason) {
    return PasswordTaken{PasswordEnd::FileError, {}, "Пароль не прочитан: " + name + ": " + reason};
  };
  // O_NOCTTY keeps a terminal device given as the file from becoming the controlling terminal;
  // O_CLOEXEC keeps the descriptor out of child processes.
  const Descriptor file(::open(name.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC));
  if (file.fd() < 0) return refused(SystemReason(errno));
  struct stat status {};
  if (::fstat(file.fd(), &status) != 0) return refused(SystemReason(errno));
  // A directory opens read-only without error, so it is refused here with the system's own wording
  // for EISDIR rather than by a later read.
  if (S_ISDIR(status.st_mode)) return refused(SystemReason(EISDIR));
  // The mode comes from fstat on the opened descriptor, so the file checked is the file read; 0640
  // or 0604 is refused, 0600 and 0400 pass, and the owner's bits never matter.
  if ((status.st_mode & kOpenToOthers) != 0) {
    return refused("файл доступен другим пользователям (режим " + ModeText(status.st_mode) +
                   "): chmod 600 " + name);
  }
  std::string text;
  char buffer[kFirstLineRead];
  // Each read asks only for what is still missing of 64 bytes, so text never grows past 64;
  // "1234\nrest" stops after the read that brings the '\n', and a first line of 64 bytes or more
  // without one is cut at 64 and then fails the length check.
  while (text.size() < kFirstLineRead && text.find('\n') == std::string::npos) {
    const ssize_t n = ::read(file.fd(), buffer, kFirstLineRead - text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return refused(SystemReason(errno));
    // End of file: a file whose first line has no line end still yields that line.
    if (n == 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  // With no '\n', find gives npos and substr keeps the whole text.
  text = text.substr(0, text.find('\n'));
  // Drops the CR of a CRLF line end; other whitespace is not trimmed, so "1234 " is refused.
  if (text.ends_with('\r')) text.pop_back();
  if (!IsPassword(text)) return refused(std::string("первая строка - ") + kWhatItIs);
  return {PasswordEnd::Taken, text, {}};
}

PasswordTaken FromPrompt() {
  const TerminalLine line = ReadTerminalLine(STDIN_FILENO, false, "Пароль ЛМК: ");
  // What was typed was not echoed, its line end neither.
  std::fputs("\n", stderr);
  // Ctrl-C comes back without a message; the caller says it.
  if (line.end == LineEnd::Interrupted) return {PasswordEnd::Interrupted, {}, {}};
  if (line.end == LineEnd::EndOfInput) return {PasswordEnd::NotTyped, {}, "пароль не введён"};
  if (!IsPassword(line.text)) return {PasswordEnd::Refused, {}, std::string("набранное - ") + kWhatItIs};
  return {PasswordEnd::Taken, line.text, {}};
}

}  // namespace

std::optional<PasswordSource> ChoosePasswordSource(const ToolArguments& arguments,
                                                   const char* variable, bool stdinIsTerminal,
                                                   std::string& error) {
  const auto option = arguments.Option("--password");
  const auto file = arguments.Option("--password-file");
  if (option && file) {
    error = "--password и --password-file вместе не указываются";
    return std::nullopt;
  }
  // Follows the order of PasswordFrom's comment, but a present option or variable that is no
  // password stops the chain with an error instead of falling through to the later ways; a file's
  // name is not checked here, only its content later in FromFile.
  if (option && !IsPassword(*option)) error = std::string("--password: ") + kWhatItIs;
  else if (option) return PasswordSource{PasswordFrom::Option, *option};
  else if (file) return PasswordSource{PasswordFrom::File, *file};
  else if (variable != nullptr && !IsPassword(variable)) error = std::string(kPasswordVariable) + ": " + kWhatItIs;
  else if (variable != nullptr) return PasswordSource{PasswordFrom::Environment, variable};
  // Reached only with an error already set or with no option, file or variable at all.
  if (!error.empty()) return std::nullopt;
  if (stdinIsTerminal) return PasswordSource{PasswordFrom::Prompt, {}};
  error = std::string("нет пароля ЛМК: укажите --password-file FILE, переменную ") + kPasswordVariable +
          " или --password P, либо запустите программу на терминале";
  return std::nullopt;
}

PasswordTaken TakePassword(const PasswordSource& source) {
  switch (source.from) {
    case PasswordFrom::Option:
    // Both were already checked by ChoosePasswordSource, so they are taken as they are.
    case PasswordFrom::Environment: return {PasswordEnd::Taken, source.value, {}};
    case PasswordFrom::File: return FromFile(source.value);
    case PasswordFrom::Prompt: return FromPrompt();
  }
  // Reached only for a value outside the enum.
  return {PasswordEnd::Refused, {}, {}};
}

}  // namespace lmk::tools
