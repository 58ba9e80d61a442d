#pragma once

#include <functional>
#include <string>

#include "config_operations.h"
#include "result_codes.h"
#include "service.h"

namespace lmk {

// Group "15.Копия настроек" behind "Выполнить": the file is chosen in the folder "config"
// of the working folder, then saved, compared or restored on the port the dispatch has
// opened, with the progress on the window's labels. The window constructs it with its
// table of differences.
class ConfigWindowOperation {
 public:
  using Clock = std::function<std::string()>;
  explicit ConfigWindowOperation(DifferenceView& view, Clock date = CopyDateNow)
      : view_(view), date_(std::move(date)) {}

  // For the dispatch: kAlreadyReported once the outcome has been shown.
  ResultCode Run(Service& service);

 private:
  DifferenceView& view_;
  Clock date_;
};

// The entries of group 15, as ConfigCopyEntries lists them.
inline constexpr int kSaveConfigEntry = 0;
inline constexpr int kCompareConfigEntry = 1;
inline constexpr int kRestoreConfigEntry = 2;

}  // namespace lmk
