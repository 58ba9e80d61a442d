/*
 * Holds group 12's only entry, reading the ROM; the list is built on first call and shared
 * afterwards.
 */
#include "dump_entries.h"

#include "cp1251.h"

namespace lmk {

const std::vector<DumpEntry>& DumpEntries() {
  static const std::vector<DumpEntry> entries{
      {cp1251("Считывание"), false, "", GroupButtons{false, false, false, true},
       DumpOperation::kReadRom},
  };
  return entries;
}

}  // namespace lmk
