#include <algorithm>
#include <array>

#include "cp1251.h"
#include "entry_lists.h"

namespace lmk {

namespace {

struct ReceiptLines {
  std::array<int, 3> models;
  int advertising;
  int cliche;
};

constexpr ReceiptLines kReceiptLines[] = {
    {{6, 4, 4}, 10, 6},
    {{250, 249, 252}, 3, 11},
    {{7, 7, 7}, 20, 6},
};

// Lines of a register that was not identified.
constexpr int kPlainLines = 20;

std::string AdvertisingLine(int n) {
  return std::to_string(n) + cp1251(".Рекламный текст ") + std::to_string(n);
}

// The line number is followed by a blank only while it has one digit.
std::string ClicheLine(int n, int k) {
  return std::to_string(n) + cp1251(".Строка клише ") + std::to_string(k) + (k < 10 ? " " : "") +
         "(" + std::to_string(n) + ")";
}

std::string PlainLine(int n) { return std::to_string(n) + cp1251(".Строка ") + std::to_string(n); }

const ReceiptLines* LinesOf(int registerModel) {
  for (const auto& lines : kReceiptLines) {
    if (std::ranges::find(lines.models, registerModel) != lines.models.end()) return &lines;
  }
  return nullptr;
}

}  // namespace

std::vector<std::string> ReceiptTextEntries(int registerModel) {
  std::vector<std::string> entries;
  const ReceiptLines* lines = LinesOf(registerModel);
  if (lines == nullptr) {
    for (int n = 1; n <= kPlainLines; ++n) entries.push_back(PlainLine(n));
    return entries;
  }
  for (int n = 1; n <= lines->advertising; ++n) entries.push_back(AdvertisingLine(n));
  for (int k = 1; k <= lines->cliche; ++k) entries.push_back(ClicheLine(lines->advertising + k, k));
  return entries;
}

}  // namespace lmk
