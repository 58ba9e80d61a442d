#include "goods_loader.h"

#include <algorithm>
#include <cctype>

#include "file_names.h"
#include "goods_messages.h"
#include "result_codes.h"

namespace lmk {

namespace {

// The three characters after a '.' that ends the last path component, lower-cased; empty
// when the name has no such extension.
std::string Extension(const std::filesystem::path& path) {
  const std::string name = path.filename().string();
  if (name.size() < 4 || name[name.size() - 4] != '.') return {};
  std::string extension = name.substr(name.size() - 3);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}

}  // namespace

int LoadGoodsFile(Service& service, std::uint64_t first, std::uint64_t last) {
  FileDialogRequest request;
  request.folder = service.state.WorkingFolder / "bd_tovar";
  request.filters = {"*.tov", "*.spr"};
  const auto chosen = service.dialogs.ChooseFile(request);
  if (!chosen) return kNotDone;
  const std::string extension = Extension(*chosen);
  if (extension.empty()) {
    service.dialogs.ShowMessage(goods_text::kBadFileName + DisplayName(*chosen) + ")");
    return kNotDone;
  }
  if (extension == "spr") return LoadSprFile(service, *chosen, first, last);
  if (extension == "tov") return LoadTovFile(service, *chosen, first, last);
  service.dialogs.ShowMessage(goods_text::kBadFileType + DisplayName(*chosen) + ")");
  return kNotDone;
}

}  // namespace lmk
