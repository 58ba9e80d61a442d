/*
 * Picks the goods loader by the file name's extension: names ending in ".tov" or ".spr", in any
 * letter case, go to their own loaders, and every other name is refused with a message that shows
 * the path.
 */
#include "goods_loader.h"

#include <algorithm>
#include <cctype>

#include "cp1251.h"
#include "goods_messages.h"

namespace lmk {

namespace {

// The three characters after a '.' that ends the last path component, lower-cased; empty
// when the name has no such extension.
std::string Extension(const std::filesystem::path& path) {
  const std::string name = path.filename().string();
  // The extension counts only when the fourth byte from the end is a '.': "PRICE.TOV" gives "tov",
  // while "a.tv" or a bare "tov" give empty.
  if (name.size() < 4 || name[name.size() - 4] != '.') return {};
  std::string extension = name.substr(name.size() - 3);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}

// Shows `prefix`, the shown path and a closing ')', and returns a result with nothing sent and
// kNotDone.
LoadResult Refused(Session& session, std::string_view prefix, const std::filesystem::path& path) {
  session.talk.ShowMessage(std::string(prefix) + ShownFilePath(path) + ")");
  LoadResult result;
  result.outcome = Outcome(kNotDone);
  return result;
}

}  // namespace

bool IsGoodsFile(const std::filesystem::path& path) {
  const std::string extension = Extension(path);
  return extension == "tov" || extension == "spr";
}

LoadResult LoadGoodsFile(Session& session, const std::filesystem::path& path, std::uint64_t first,
                         std::uint64_t last) {
  const std::string extension = Extension(path);
  // A name with no three-letter extension gets the bad-name message; any other extension gets the
  // bad-type message.
  if (extension.empty()) return Refused(session, goods_text::kBadFileName, path);
  if (extension == "spr") return LoadSprFile(session, path, first, last);
  if (extension == "tov") return LoadTovFile(session, path, first, last);
  return Refused(session, goods_text::kBadFileType, path);
}

}  // namespace lmk
