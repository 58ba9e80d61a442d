// Writes the shell completion of the command-line programs: its template with the ports and
// the baud rates the programs take, and the programs it completes.
//   fill_completion TEMPLATE OUTPUT PROGRAM...
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "baud_rates.h"
#include "port.h"

namespace {

// Replaces every occurrence of `name`. Searching resumes after the inserted value, so a value that
// itself contains `name` is not replaced again and the loop still ends.
void Replace(std::string& text, const std::string& name, const std::string& value) {
  for (auto at = text.find(name); at != std::string::npos; at = text.find(name, at)) {
    text.replace(at, name.size(), value);
    at += value.size();
  }
}

// Decimal forms of the words separated by single spaces: {1, 2, 3} gives "1 2 3", and an empty
// range gives an empty string.
std::string Joined(const auto& words) {
  std::string joined;
  for (const auto& word : words) joined += (joined.empty() ? "" : " ") + std::to_string(word);
  return joined;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: fill_completion TEMPLATE OUTPUT PROGRAM...\n";
    // 64 is the usual exit code for a usage error.
    return 64;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "fill_completion: cannot read " << argv[1] << '\n';
    return 1;
  }
  std::string text{std::istreambuf_iterator<char>(in), {}};
  std::string programs;
  // The programs are joined with single spaces, in the order given on the command line.
  for (int i = 3; i < argc; ++i) programs += (programs.empty() ? "" : " ") + std::string(argv[i]);
  std::vector<int> ports;
  // Every port from kFirstPort to kLastPort, both ends included.
  for (int port = lmk::kFirstPort; port <= lmk::kLastPort; ++port) ports.push_back(port);
  Replace(text, "@LMK_PORTS@", Joined(ports));
  Replace(text, "@LMK_BAUDS@", Joined(lmk::kBaudRates));
  Replace(text, "@LMK_PROGRAMS@", programs);
  // Writing fails if either the write or the flush fails, so a full disk is reported rather than
  // ignored.
  std::ofstream out(argv[2], std::ios::binary);
  if (!(out << text) || !out.flush()) {
    std::cerr << "fill_completion: cannot write " << argv[2] << '\n';
    return 1;
  }
  return 0;
}
