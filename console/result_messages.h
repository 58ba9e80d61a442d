#pragma once

#include <optional>
#include <string>

#include "dialogs.h"

namespace lmk {

// The one message of a ResultCode; none for 11, 12 (already reported) and unknown codes.
std::optional<std::string> ResultMessage(int code);

// Any action whose port does not open.
std::string PortFailureMessage();

// Shows the code's message, if it has one.
void ShowResultMessage(Dialogs& dialogs, int code);

}  // namespace lmk
