#pragma once

#include <optional>
#include <string>

#include "dialogs.h"
#include "result_codes.h"

namespace lmk {

// Which codes a caller reports. Each names its codes, so the order of ResultCode does not
// matter.
// The failures of one exchange: no answer, a refusal, or an answer that makes no sense.
bool IsExchangeFailure(ResultCode code);
// An exchange's outcome either way: kOk or an exchange failure.
bool IsExchangeResult(ResultCode code);
// What a long operation may end with and be reported: an exchange's outcome, not done,
// aborted, a deleted or faulty record.
bool IsOperationResult(ResultCode code);

// The one message of a ResultCode; none for 11, 12 (already reported) and unknown codes.
std::optional<std::string> ResultMessage(ResultCode code);

// Any action whose port does not open.
std::string PortFailureMessage();

// Shows the code's message, if it has one.
void ShowResultMessage(Dialogs& dialogs, ResultCode code);

}  // namespace lmk
