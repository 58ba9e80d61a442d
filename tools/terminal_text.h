#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace lmk::tools {

// A message of the program's boxes as a terminal shows it, in UTF-8. A box breaks its
// lines with CR, some only to fit its width ("Не могу открыть файл \r(x)"), some between two
// statements ("Операция прервана \rВозможно исчерпано место ..."): a break followed by a
// small letter or "(" joins the two with a space, any other becomes a new line.
std::string TerminalText(std::string_view cp1251Text);

// "program: text" and a line end on `out`, after the progress bar is cleared from the screen.
void PrintMessage(std::string_view program, std::string_view utf8Text, std::FILE* out = stderr);

}  // namespace lmk::tools
