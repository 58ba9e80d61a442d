#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "goods_file_reader.h"
#include "service.h"

namespace lmk {

// One load: the open file, its shown name, the range and the clear flag. Its labels and
// the abort button are hidden on every way out.
class LoadSession {
 public:
  // `content`, when given, is the file's content already read: `path` then only names it.
  LoadSession(Service& service, const std::filesystem::path& path, std::uint64_t first,
              std::uint64_t last, std::optional<std::string_view> content = std::nullopt);
  ~LoadSession();
  LoadSession(const LoadSession&) = delete;
  LoadSession& operator=(const LoadSession&) = delete;

  Service& service() { return service_; }
  GoodsFileReader& reader() { return reader_; }
  const std::string& shown() const { return shown_; }
  std::uint64_t first() const { return first_; }
  std::uint64_t last() const { return last_; }
  bool clear = false;
  // Live records the load left out because their fields are not valid.
  std::uint64_t faultySkipped = 0;

  // Opens the file and asks "Продолжить?"; a ResultCode when the load ends here.
  std::optional<int> OpenAndConfirm();
  // Labels of the check pass, with the abort button.
  void StartCheck();
  // The clear the file asked for, if any; a ResultCode when the load ends here.
  std::optional<int> ClearIfAsked();
  void StartLoad();

  // Called before every record: the abort ends the load with kAborted.
  std::optional<int> AbortIfAsked();
  void ShowRecord(std::uint64_t number);
  // Keeps the window alive during a long check pass.
  void KeepAlive(std::uint64_t number);
  // Shows `message` and sends the end-of-load record without confirmation: kNotDone.
  int Fail(const std::string& message);
  // The bad-file message with the name between "\r(" and ")".
  int FailWithName(std::string_view prefix, std::string_view suffix = {});
  // Sends one record image; a ResultCode when the load ends here.
  std::optional<int> SendRecord(std::string image, bool first);
  // The range is done: end-of-load record with confirmation. Faulty records left out are
  // counted in the success message, which is then shown here (kAlreadyReported).
  int Finish();

 private:
  void HideProgress();

  Service& service_;
  std::filesystem::path path_;
  std::string shown_;
  std::uint64_t first_;
  std::uint64_t last_;
  std::optional<std::string_view> content_;
  GoodsFileReader reader_;
};

// "Запись: k, позиция: j " as the ".tov" messages end.
std::string RecordPosition(std::uint64_t record, std::uint64_t position);

}  // namespace lmk
