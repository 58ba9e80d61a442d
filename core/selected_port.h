#pragma once

#include "service_state.h"

namespace lmk {

// The port number of the `com` line chosen, 0 when there is none.
inline int SelectedPort(const ServiceState& state) {
  if (state.PortPosition < 1 || state.PortPosition >= static_cast<int>(state.PortTable.size())) {
    return 0;
  }
  return state.PortTable[static_cast<std::size_t>(state.PortPosition)];
}

}  // namespace lmk
