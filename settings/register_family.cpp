#include "register_tables.h"

namespace lmk {

namespace {

struct ModelTable {
  int model;
  const RegisterTable& (*table)();
};

constexpr ModelTable kModelTables[] = {
    {249, RegisterTableA}, {250, RegisterTableA}, {252, RegisterTableA},
    {6, RegisterTableB},   {7, RegisterTableC},   {4, RegisterTableD},
};

}  // namespace

const RegisterTable* RegisterTableOf(int model) {
  for (const auto& entry : kModelTables) {
    if (entry.model == model) return &entry.table();
  }
  return nullptr;
}

const RegisterSettingRow* RegisterSettingAt(int model, int entryIndex) {
  const RegisterTable* table = RegisterTableOf(model);
  if (table == nullptr || entryIndex < 1 || entryIndex > static_cast<int>(table->size())) {
    return nullptr;
  }
  return &(*table)[static_cast<std::size_t>(entryIndex - 1)];
}

}  // namespace lmk
