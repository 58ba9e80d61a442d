#pragma once

#include <string>

#include "port.h"
#include "service.h"

namespace lmk {

// The status line's text for a port that did not open: the port, then the reason in words
// the user can act on.
std::string PortFailureText(PortFailure failure, int port, int baud);

// Opens the port chosen in the window at the chosen rate. A failure puts its reason in the
// status line under the message the caller shows; a success clears the line.
PortOpening OpenSelectedPort(Service& service);

}  // namespace lmk
