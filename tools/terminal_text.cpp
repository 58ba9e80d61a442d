#include "terminal_text.h"

#include "cp1251.h"
#include "terminal_progress.h"

namespace lmk::tools {

namespace {

// A small letter in Windows-1251: Latin, Cyrillic а..я, ё.
bool IsSmallLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || c >= 0xE0 || c == 0xB8; }

// Whether the text after a break only goes on with the sentence before it.
bool GoesOn(unsigned char next) { return IsSmallLetter(next) || next == '('; }

}  // namespace

std::string TerminalText(std::string_view cp1251Text) {
  std::string joined;
  std::size_t i = 0;
  while (i < cp1251Text.size()) {
    const char c = cp1251Text[i++];
    if (c != '\r') {
      joined += c;
      continue;
    }
    while (!joined.empty() && joined.back() == ' ') joined.pop_back();
    while (i < cp1251Text.size() && cp1251Text[i] == ' ') ++i;
    if (i == cp1251Text.size()) break;
    joined += GoesOn(static_cast<unsigned char>(cp1251Text[i])) ? ' ' : '\n';
  }
  return Cp1251ToUtf8(joined);
}

void PrintMessage(std::string_view program, std::string_view utf8Text, std::FILE* out) {
  EraseProgressBar();
  std::fprintf(out, "%.*s: %.*s\n", static_cast<int>(program.size()), program.data(),
               static_cast<int>(utf8Text.size()), utf8Text.data());
  std::fflush(out);
}

}  // namespace lmk::tools
