#include "report_texts.h"

namespace lmk {

std::string PathText(const std::filesystem::path& path) {
  const std::string native = path.string();
  return Utf8ToCp1251(native).value_or(native);
}

std::string FileMessage(std::string_view lead, const std::filesystem::path& path) {
  std::string text(lead);
  text += PathText(path);
  text += ')';
  return text;
}

}  // namespace lmk
