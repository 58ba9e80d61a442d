#pragma once

#include <string>
#include <string_view>

#include "goods_record.h"
#include "result_codes.h"
#include "session.h"

namespace lmk {

// The six goods requests. Each builds its frame, sends it, pauses, waits for the reply and
// returns its code; a request that cannot be built, or whose number fields hold anything
// but digits and blanks, returns kInternalError with nothing sent.

// "20", waiting ("Подождите") for the whole exchange.
ResultCode ClearGoodsBase(Session& session);
// "21" for a slot number of up to six digits.
ResultCode DeleteGoodsRecord(Session& session, std::string_view number);
// "22" for a code of up to eight digits; on kOk `number` holds the six-digit slot number.
// kRefusedCan is the terminal's "no such code"; an answer without six digits is kInternalError.
ResultCode FindGoodsCode(Session& session, std::string_view code, std::string& number);
// "23" with the record encoded; a failed check shows its message and gives kRefusedCan.
ResultCode WriteGoodsRecord(Session& session, const GoodsRecord& record);
// "23" with an image already encoded and checked.
ResultCode WriteGoodsImage(Session& session, std::string_view image);
// "24" for a slot: kOk, kRecordDeleted or kRecordFaulty with `record` split as the reply
// says; `raw` (if given) gets the 78 bytes exactly as received.
ResultCode ReadGoodsRecord(Session& session, std::string_view number, GoodsRecord& record,
                           std::string* raw = nullptr);
// "25" with a 78-byte image; the first record of a load goes out in 16-byte pieces.
ResultCode SendLoadRecord(Session& session, std::string_view image, bool first);
// "25" with the end-of-load record; the confirmation is awaited only when asked for.
ResultCode SendEndOfLoad(Session& session, bool confirm);

}  // namespace lmk
