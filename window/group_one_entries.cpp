#include "group_one_entries.h"

#include "cp1251.h"

namespace lmk {

std::vector<std::string> GroupOneEntries() {
  std::vector<std::string> entries;
  for (int n = 1; n <= 28; ++n) {
    entries.push_back(std::to_string(n) + cp1251(".Кассир ") + std::to_string(n));
  }
  entries.push_back(cp1251("29.Администратор"));
  entries.push_back(cp1251("30.Сист.администратор"));
  return entries;
}

}  // namespace lmk
