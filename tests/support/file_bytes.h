#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace lmk::test {

// Every byte of a file; nothing when it cannot be read.
inline std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace lmk::test
