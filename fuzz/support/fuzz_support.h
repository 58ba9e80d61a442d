#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "dialogs.h"
#include "result_codes.h"
#include "serial_line.h"
#include "virtual_clock.h"

namespace lmk::fuzz {

// A broken invariant stops the run where the fuzzer can see it.
inline void Require(bool holds) {
  if (!holds) __builtin_trap();
}

// The terminal's side played from the input: each read takes the next byte; past the end
// every read is silent and costs the read timeout on the virtual clock.
class FuzzLine : public SerialLine {
 public:
  FuzzLine(VirtualClock& clock, std::span<const std::uint8_t> bytes) : clock_(clock), bytes_(bytes) {}

  int Open(int, int baud) override {
    baud_ = baud;
    open_ = true;
    return 0;
  }
  void Close() override { open_ = false; }
  bool IsOpen() const override { return open_; }
  void PurgeTransmit() override {}
  bool Write(std::span<const std::uint8_t> bytes) override {
    written += bytes.size();
    return true;
  }
  bool ReadByte(std::uint8_t& byte) override {
    if (next_ < bytes_.size()) {
      byte = bytes_[next_++];
      return true;
    }
    clock_.Advance(ReadTimeoutMs(baud_));
    return false;
  }

  std::size_t written = 0;

 private:
  VirtualClock& clock_;
  std::span<const std::uint8_t> bytes_;
  std::size_t next_ = 0;
  int baud_ = 9600;
  bool open_ = false;
};

// Answers every question Yes, offers no file, counts the messages.
class YesDialogs : public Dialogs {
 public:
  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  bool Ask(const std::string&, const std::string&) override { return true; }
  std::optional<std::filesystem::path> ChooseFile(const FileDialogRequest&) override {
    return std::nullopt;
  }

  std::vector<std::string> messages;
};

// One folder per fuzzing process for the files a target writes and reads; it goes when
// the process ends.
class ScratchDir {
 public:
  ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "lmk_fuzz_XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
  }
  ~ScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline const std::filesystem::path& ScratchFolder() {
  static const ScratchDir folder;
  return folder.path();
}

inline void WriteFileBytes(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadFileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline bool AllDigits(std::string_view text) {
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// Every code a long operation may end with.
inline bool IsKnownResult(int code) { return code >= kOk && code <= kAbortedGoodsFull; }

}  // namespace lmk::fuzz
