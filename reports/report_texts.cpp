/*
 * Builds a file message from a lead text, the shown path and ')'.
 */
#include "report_texts.h"

namespace lmk {

std::string FileMessage(std::string_view lead, const std::filesystem::path& path) {
  std::string text(lead);
  text += ShownFilePath(path);
  text += ')';
  return text;
}

}  // namespace lmk
