#pragma once

#include "real_time_pump.h"

namespace lmk::test {

// Real time for tests over a pseudo-terminal: the program's own sleeping pump.
using SteadyPump = lmk::SteadyPump;

}  // namespace lmk::test
