// Checks a journal file as `lmk journal check` will, for the benchmark (run.sh):
//   lmk-bench-check JOURNAL [--json]
// Prints the check; exits 0 whatever it finds, 1 when the file cannot be read.
#include <cstdio>
#include <cstring>

#include "journal_check.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: lmk-bench-check JOURNAL [--json]\n");
    return 64;
  }
  const lmk::JournalCheck check = lmk::CheckJournalFile(argv[1]);
  const bool json = argc > 2 && std::strcmp(argv[2], "--json") == 0;
  const std::string text = json ? lmk::JournalCheckJson(check) : lmk::JournalCheckText(check);
  std::fwrite(text.data(), 1, text.size(), check.readable() ? stdout : stderr);
  return check.readable() ? 0 : 1;
}
