#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace lmk::trace {

// The file a trace goes to: readable by its owner alone, written line by line. A failed
// write is reported once and the trace goes quiet; it never reaches the exchange.
class TraceFile {
 public:
  using ErrorSink = std::function<void(const std::string& message)>;

  // Creates `path` anew (a symbolic link is refused) with mode 0600 whatever the umask, also
  // when it replaces a file with a wider mode. A pipe or a character device is written as it
  // is. nullptr with `error` set (UTF-8) when it cannot; nothing is then held.
  static std::unique_ptr<TraceFile> Create(const std::filesystem::path& path, std::string& error,
                                           ErrorSink onWriteError = {});
  // The same, with the system's error number instead of the message (ELOOP: a symbolic
  // link), for a front end that words the reason itself.
  static std::unique_ptr<TraceFile> Create(const std::filesystem::path& path, int& errorNumber,
                                           ErrorSink onWriteError = {});
  ~TraceFile();
  TraceFile(const TraceFile&) = delete;
  TraceFile& operator=(const TraceFile&) = delete;

  // Adds `line` and CR LF to the buffer.
  void Add(std::string_view line);
  // Writes out what the buffer holds.
  void Flush();
  bool failed() const { return failed_; }
  // The system's error number of the failed write; 0 while none failed.
  int writeError() const { return writeError_; }

 private:
  TraceFile(int fd, std::filesystem::path path, ErrorSink onWriteError);
  void Fail(int error);

  int fd_;
  std::filesystem::path path_;
  ErrorSink onWriteError_;
  std::string buffer_;
  bool failed_ = false;
  int writeError_ = 0;
};

}  // namespace lmk::trace
