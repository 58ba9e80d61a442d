#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cp1251.h"
#include "faults.h"
#include "journal_state.h"
#include "goods_base.h"
#include "register_families.h"
#include "setting_layouts.h"
#include "table_contents.h"

namespace lmk::sim {

// What the terminal reports about itself and the register behind it.
struct Identity {
  std::string password = "00001234";            // 8 digits as compared on the wire
  int model = 250;                              // register model number, sent as 3 digits
  std::string name = cp1251("Учебный ФР-250");  // Windows-1251, at most 16 bytes
  int mode = 1;                                 // register mode number, sent as 3 digits
};

// Everything the command handlers read and change.
struct TerminalState {
  Identity identity;
  TableContents tables = DefaultTableContents();
  std::vector<std::string> settings = InitialSettingValues();  // by setting number
  RegisterSettingValues registerSettings = InitialRegisterSettings();
  JournalState journal;
  // A fault a handler arms for its own reply frame.
  std::optional<FrameFault> replyFault;
  GoodsBase goods;
};

}  // namespace lmk::sim
