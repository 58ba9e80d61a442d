#pragma once

#include <functional>
#include <string>

#include "config_operations.h"
#include "copy_progress.h"
#include "service.h"

namespace lmk {

// The labels the long operations use: what is done in Label8, how far in Label9;
// "Прервать" is heard through the AbortFlag while the window's events run.
class WindowCopyProgress : public CopyProgress {
 public:
  explicit WindowCopyProgress(Service& service) : service_(service) {}
  void Started(bool writing, int total) override;
  void EntryDone(int done, int total) override;
  bool AbortRequested() override;

 private:
  Service& service_;
};

// Group "15.Копия настроек" behind "Выполнить": the file is chosen in the folder "config"
// of the working folder, then saved, compared or restored on the port the dispatch has
// opened. The window constructs it with its table of differences.
class ConfigWindowOperation {
 public:
  using Clock = std::function<std::string()>;
  explicit ConfigWindowOperation(DifferenceView& view, Clock date = CopyDateNow)
      : view_(view), date_(std::move(date)) {}

  // A ResultCode for the dispatch: kAlreadyReported once the outcome has been shown.
  int Run(Service& service);

 private:
  DifferenceView& view_;
  Clock date_;
};

// The entries of group 15.
inline constexpr int kSaveConfigEntry = 0;
inline constexpr int kCompareConfigEntry = 1;
inline constexpr int kRestoreConfigEntry = 2;

}  // namespace lmk
