#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "goods_file_reader.h"
#include "goods_loader.h"
#include "outcome.h"
#include "session.h"

namespace lmk {

// One load: the open file, its shown name, the range, the clear flag and what went out. Its
// progress is cleared on every way out.
class LoadSession {
 public:
  // `content`, when given, is the file's content already read: `path` then only names it.
  LoadSession(Session& session, const std::filesystem::path& path, std::uint64_t first,
              std::uint64_t last, std::optional<std::string_view> content = std::nullopt);
  ~LoadSession();
  LoadSession(const LoadSession&) = delete;
  LoadSession& operator=(const LoadSession&) = delete;

  Session& session() { return session_; }
  GoodsFileReader& reader() { return reader_; }
  const std::string& shown() const { return shown_; }
  std::uint64_t first() const { return first_; }
  std::uint64_t last() const { return last_; }
  bool clear = false;

  // Opens the file and asks "Продолжить?"; the code when the load ends here.
  std::optional<ResultCode> OpenAndConfirm();
  // Progress of the check pass, with "Прервать".
  void StartCheck();
  // The clear the file asked for, if any; the code when the load ends here.
  std::optional<ResultCode> ClearIfAsked();
  // Progress of the load pass, which goes up to record `checkedLast`.
  void StartLoad(std::uint64_t checkedLast);

  // Called before every record: the abort ends the load with kAborted.
  std::optional<ResultCode> AbortIfAsked();
  void ShowRecord(std::uint64_t number);
  // Keeps the front end alive during a long check pass.
  void KeepAlive(std::uint64_t number);
  // The file is faulty: shows `message` and sends the end-of-load record without
  // confirmation: kNotDone.
  ResultCode Fail(const std::string& message);
  // The bad-file message with the name between "\r(" and ")".
  ResultCode FailWithName(std::string_view prefix, std::string_view suffix = {});
  // Sends one record image; the code when the load ends here.
  std::optional<ResultCode> SendRecord(std::string image, bool first);
  // A live record left out because its fields are not valid.
  void SkipFaulty() { ++result_.faulty; }
  // The range is done: end-of-load record with confirmation. Faulty records left out are
  // counted in the success message, the outcome's own.
  LoadResult Finish();
  // The load ended early with `code`.
  LoadResult Ended(ResultCode code);

 private:
  void Show(std::string doing, std::string reached);

  Session& session_;
  std::filesystem::path path_;
  std::string shown_;
  std::uint64_t first_;
  std::uint64_t last_;
  std::uint64_t total_ = 0;  // records the pass shown goes up to; 0: not known yet
  std::optional<std::string_view> content_;
  GoodsFileReader reader_;
  LoadResult result_;
  // What the progress shows, to show again after the clear's question.
  std::string doing_;
  std::string reached_;
};

// "Запись: k, позиция: j " as the ".tov" messages end.
std::string RecordPosition(std::uint64_t record, std::uint64_t position);

}  // namespace lmk
