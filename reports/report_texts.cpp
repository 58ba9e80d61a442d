#include "report_texts.h"

namespace lmk {

std::string PathText(const std::filesystem::path& path) { return ShownFilePath(path); }

std::string FileMessage(std::string_view lead, const std::filesystem::path& path) {
  std::string text(lead);
  text += PathText(path);
  text += ')';
  return text;
}

}  // namespace lmk
