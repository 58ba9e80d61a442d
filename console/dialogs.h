#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace lmk {

// Message boxes and the file dialog. Texts are Windows-1251; "\r" breaks a line.
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual void ShowMessage(const std::string& text) = 0;
  // Yes/No box with a title; true for Yes.
  virtual bool Ask(const std::string& text, const std::string& title) = 0;
  // File-open dialog starting in `folder`, offering names matching `filter` (e.g. "*.tov");
  // nullopt when cancelled.
  virtual std::optional<std::filesystem::path> OpenFile(const std::filesystem::path& folder,
                                                        const std::string& filter) = 0;
};

}  // namespace lmk
