#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lmk {

// A goods file read byte for byte through a large buffer, so a pass over 60000 records
// makes a few dozen system calls. A read error is kept apart from the end of the file.
// The same reader takes a file's content already in memory.
class GoodsFileReader {
 public:
  bool Open(const std::filesystem::path& path);
  // Reads `bytes`, which the caller keeps alive, as the whole file.
  void OpenBytes(std::string_view bytes);
  void Close();

  // Up to `count` bytes into `out`; fewer only at the end of the file or on an error.
  std::size_t Read(std::size_t count, std::string& out);
  // Reads the next byte; false at the end of the file or on an error.
  bool Next(char& c);
  bool Seek(std::uint64_t offset);
  bool Failed() const { return failed_; }

 private:
  bool Fill();

  struct Closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  std::unique_ptr<std::FILE, Closer> file_;
  std::vector<char> buffer_;
  std::string_view content_;  // the buffer's filled part, or the whole content in memory
  bool inMemory_ = false;
  std::size_t start_ = 0;
  std::size_t end_ = 0;
  bool failed_ = false;
};

// How reading a ".spr" line went.
enum LineRead : int {
  kLineRead = 0,
  kLineEndOfFile = 1,
  kLineMalformed = 2,
  kLineReadError = 3,
};

inline constexpr std::size_t kGoodsLineLimit = 500;

// The next ".spr" line without its line end: kLineRead, kLineEndOfFile before any
// character, kLineMalformed (an LF with no CR before it in the line, or no LF within 500
// characters), or kLineReadError.
LineRead ReadGoodsLine(GoodsFileReader& reader, std::string& line);

}  // namespace lmk
