#pragma once

#include "state.h"

namespace lmk::sim {

// Contents of another terminal: variant 0 is the factory state; every other number changes
// every table the terminal keeps (names, rates, passwords, key codes, its own settings and
// the register's) to other values the program accepts, so that one simulated terminal
// cloned onto another shows.
TerminalState VariantState(int variant, const Identity& identity);

// Every table back to factory values; the identity and the register's settings stay.
void ResetTerminalTables(TerminalState& state);

}  // namespace lmk::sim
