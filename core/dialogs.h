#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "conversation.h"

namespace lmk {

// What a file dialog offers. Texts are Windows-1251.
struct FileDialogRequest {
  std::string title;                 // empty: the toolkit's own title
  std::filesystem::path folder;      // where it starts
  std::vector<std::string> filters;  // one choice each, e.g. {"*.tov", "*.spr"}
  // A save dialog: the user may type a name that does not exist yet, and a name typed
  // without an extension gets the filter's.
  bool newNameAllowed = false;
};

// The window's message boxes, and its file dialog. Texts are Windows-1251.
class Dialogs : public Conversation {
 public:
  // The chosen file's full name; nullopt when cancelled. Asks no overwrite question:
  // a caller that writes decides that itself.
  virtual std::optional<std::filesystem::path> ChooseFile(const FileDialogRequest& request) = 0;
};

}  // namespace lmk
