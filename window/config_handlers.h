#pragma once

#include <functional>
#include <string>

#include "catalogue.h"
#include "config_entries.h"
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
  ResultCode Run(Service& service, ConfigOperation operation);

 private:
  DifferenceView& view_;
  Clock date_;
};

// Group "15.Копия настроек" for the catalogue, its entries run by `copy` with "Выполнить".
CatalogueGroup ConfigCopyGroup(ConfigWindowOperation& copy);

}  // namespace lmk
