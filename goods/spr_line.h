#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

namespace lmk {

// The taxes of each tax group, as the tax lines met so far have set them: later lines
// overwrite earlier ones for the same slot. No limit on the number of lines.
class TaxGroupTable {
 public:
  void Clear() { groups_.clear(); }
  void Set(long group, int slot, char tax) { Taxes(group)[static_cast<std::size_t>(slot - 1)] = tax; }
  // "0000" for a group no tax line named.
  std::string TaxesOf(long group) const;

 private:
  std::array<char, 4>& Taxes(long group);
  std::unordered_map<long, std::array<char, 4>> groups_;
};

// What a ".spr" line is.
enum SprLine : int {
  kSprRecord = 0,
  kSprNotRecord = 1,
  kSprFieldCount = 2,
  kSprTooLong = 4,
  kSprBadContent = 5,
  kSprClearMarker = 9,
};

// A ".spr" line (without its line end): on kSprRecord `image` holds the 78-byte record.
SprLine ParseSprLine(std::string_view line, const TaxGroupTable& table, std::string& image);
// A tax line ('*' first) adds its entry; anything malformed has no effect.
void ParseTaxLine(std::string_view line, TaxGroupTable& table);
// A ".spr" price field as 10 digits of kopecks; empty when the field is refused.
std::string SprPrice(std::string_view field);

inline bool IsClearMarker(std::string_view bytes) { return bytes.substr(0, 6) == "$$$CLR"; }

}  // namespace lmk
