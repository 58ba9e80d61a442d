/*
 * Checks, code by code, the four result-code classifications. Each row gives a code with the
 * expected answers of IsExchangeFailure, IsExchangeResult and IsOperationResult, and whether
 * ResultMessage has a text. The values -1 and 20 are outside the listed codes, and every
 * classification must reject them.
 */
#include "result_messages.h"

#include <gtest/gtest.h>

#include "result_codes.h"

namespace lmk {
namespace {

struct ReportCase {
  ResultCode code;
  bool exchangeFailure;
  bool exchangeResult;
  bool operationResult;
  bool message;
};

// Which callers report which codes; the old numeric ranges are the reference.
TEST(ResultReporting, EachRuleNamesItsCodes) {
  const ReportCase cases[] = {
      {kOk, false, true, true, true},
      {kNoAnswer, true, true, true, true},
      {kRefusedNak, true, true, true, true},
      {kRefusedCan, true, true, true, true},
      {kRefusedB, true, true, true, true},
      {kRefusedF, true, true, true, true},
      {kInternalError, true, true, true, true},
      {kNotDone, false, false, true, true},
      {kAborted, false, false, true, true},
      {kRecordDeleted, false, false, true, true},
      {kRecordFaulty, false, false, true, true},
      {kAlreadyReported, false, false, false, false},
      {kAlreadyReportedToo, false, false, false, false},
      {kAbortedGoodsFull, false, false, false, true},
      {static_cast<ResultCode>(-1), false, false, false, false},
      {static_cast<ResultCode>(20), false, false, false, false},
  };
  // SCOPED_TRACE adds the code's number to any failure inside the loop, so a failing row can be
  // told from the others.
  for (const auto& c : cases) {
    SCOPED_TRACE(CodeNumber(c.code));
    EXPECT_EQ(IsExchangeFailure(c.code), c.exchangeFailure);
    EXPECT_EQ(IsExchangeResult(c.code), c.exchangeResult);
    EXPECT_EQ(IsOperationResult(c.code), c.operationResult);
    EXPECT_EQ(ResultMessage(c.code).has_value(), c.message);
  }
}

}  // namespace
}  // namespace lmk
