#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>

namespace lmk {

struct CFileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// An open C stream that closes itself on every path.
using CFile = std::unique_ptr<std::FILE, CFileCloser>;

inline CFile OpenCFile(const std::filesystem::path& path, const char* mode) {
  return CFile(std::fopen(path.c_str(), mode));
}

}  // namespace lmk
