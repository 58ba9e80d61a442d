/*
 * Maps a register model to the settings table of its family through FindRegisterModel, and gives
 * the setting row for a 1-based entry number. A null result means either that the model is unknown
 * or that the entry is not a table setting.
 */
#include "register_models.h"
#include "register_tables.h"

namespace lmk {

namespace {

const RegisterTable& FamilyTable(RegisterFamily family) {
  switch (family) {
    case RegisterFamily::A: return RegisterTableA();
    case RegisterFamily::B: return RegisterTableB();
    case RegisterFamily::C: return RegisterTableC();
    // Family D, and any value outside A..C, falls through to table D.
    case RegisterFamily::D: break;
  }
  return RegisterTableD();
}

}  // namespace

const RegisterTable* RegisterTableOf(int model) {
  const RegisterModelRow* row = FindRegisterModel(model);
  return row == nullptr ? nullptr : &FamilyTable(row->family);
}

const RegisterSettingRow* RegisterSettingAt(int model, int entryIndex) {
  const RegisterTable* table = RegisterTableOf(model);
  // Entry numbers are 1-based, because entry 0 is the print command and N+1 is the factory reset,
  // so both of these return nullptr.
  if (table == nullptr || entryIndex < 1 || entryIndex > static_cast<int>(table->size())) {
    return nullptr;
  }
  // Entry k is stored at position k-1; for example, entry 1 reads element 0.
  return &(*table)[static_cast<std::size_t>(entryIndex - 1)];
}

}  // namespace lmk
