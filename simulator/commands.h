#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "reply.h"
#include "state.h"

namespace lmk::sim {

// `data` is the request's data from frame position 4 (the leading '0' included).
using Handler = std::function<Reply(std::string_view data, TerminalState& state)>;
using CommandTable = std::map<std::string, Handler, std::less<>>;

// Every command the terminal knows.
CommandTable AllCommands();

// One per command family, each in its own file.
void AddIdentification(CommandTable& table);
void AddPlainTables(CommandTable& table);
void AddKeyboard(CommandTable& table);
void AddTerminalSettings(CommandTable& table);
void AddRegisterSettings(CommandTable& table);
void AddJournal(CommandTable& table);
void AddGoods(CommandTable& table);

}  // namespace lmk::sim
