/*
 * Keeps the simulated goods database and the test faults armed for each command. Images are
 * appended in order and never removed: Delete only rewrites a slot's mark, so slot numbers stay
 * fixed and Find skips slots that are marked out. PreloadGoods and DumpGoods move slots to and
 * from record files.
 */
#include "goods_base.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace lmk::sim {

namespace {

bool Digits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

bool StorableImage(std::string_view image) {
  if (image.size() != kGoodsImageBytes || image[0] != '7') return false;
  // Byte 0 is the mark, bytes 1..21 and 62..73 are digits and 22..61 the name; the department is
  // the last two of those digits, so "16" passes and "17" fails.
  if (!Digits(image.substr(1, 21)) || !Digits(image.substr(62, 12))) return false;
  const int department = (image[72] - '0') * 10 + (image[73] - '0');
  const auto taxes = image.substr(74, 4);
  const auto name = image.substr(22, 40);
  return department <= 16 &&
         std::all_of(taxes.begin(), taxes.end(), [](char c) { return c >= '0' && c <= '4'; }) &&
         std::none_of(name.begin(), name.end(),
                      [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

bool GoodsBase::Store(std::string_view image) {
  if (full()) return false;
  slots_.emplace_back(image);
  return true;
}

std::optional<std::string> GoodsBase::Slot(std::size_t slot) const {
  if (slot < 1 || slot > slots_.size()) return std::nullopt;
  return slots_[slot - 1];
}

bool GoodsBase::Delete(std::size_t slot) {
  if (slot < 1 || slot > slots_.size()) return false;
  slots_[slot - 1][0] = '0';
  return true;
}

std::optional<std::size_t> GoodsBase::Find(std::string_view code) const {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    // The code is the eight bytes at 14..21; a deleted slot never matches.
    if (slots_[i][0] == '7' && std::string_view(slots_[i]).substr(14, 8) == code) return i + 1;
  }
  return std::nullopt;
}

void GoodsBase::Arm(const std::string& command, int nth, GoodsFault fault) {
  // Keyed by the count the request will reach: with 3 requests of "24" already counted, nth 2 hits
  // the fifth.
  armed_.emplace(std::make_pair(command, counts_[command] + nth), fault);
}

std::optional<GoodsFault> GoodsBase::Take(const std::string& command) {
  // Every request is counted, whether or not a fault is armed for it.
  const long count = ++counts_[command];
  const auto found = armed_.find(std::make_pair(command, count));
  if (found == armed_.end()) return std::nullopt;
  const GoodsFault fault = found->second;
  armed_.erase(found);
  return fault;
}

bool PreloadGoods(GoodsBase& base, const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  const std::string bytes(std::istreambuf_iterator<char>(in), {});
  // Records are 80 bytes and their first 78 are stored, so a file of 238 bytes loads two and drops
  // its 78-byte tail. Storing stops when the base is full, and the result is still true.
  for (std::size_t at = 0; at + 80 <= bytes.size(); at += 80) {
    if (!base.Store(std::string_view(bytes).substr(at, kGoodsImageBytes))) break;
  }
  return true;
}

bool DumpGoods(const GoodsBase& base, const std::filesystem::path& file) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  for (std::size_t slot = 1; slot <= base.used(); ++slot) out << *base.Slot(slot) << "\r\n";
  out.close();
  return static_cast<bool>(out);
}

}  // namespace lmk::sim
