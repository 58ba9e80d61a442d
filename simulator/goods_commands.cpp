/*
 * Handles the goods commands "20" to "25" against the GoodsBase in the terminal state. Each table
 * entry wraps its handler in Served, which first counts the request and takes any fault armed for
 * it. Silence and refusal faults replace the reply without running the handler. The other faults
 * let it run, then change the reply or set state on the base that the terminal reads when sending.
 * Handlers check lengths and digits and answer CAN on bad input.
 */
#include <functional>
#include <string>

#include "commands.h"
#include "goods_base.h"
#include "sim_codec.h"

namespace lmk::sim {

namespace {

constexpr std::uint8_t kRefusedB = 'B';

// A slot or code field after the request's leading '0': exactly `width` digits.
std::optional<std::size_t> NumberAfterZero(std::string_view data, std::size_t width) {
  // "0000012" with width 6 gives 12; a length other than width + 1 gives none.
  if (data.size() != width + 1 || data[0] != '0') return std::nullopt;
  std::size_t value = 0;
  for (const char c : data.substr(1)) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::size_t>(c - '0');
  }
  return value;
}

std::string SixDigits(std::size_t slot) {
  std::string text = std::to_string(slot);
  // Pads to six digits; a longer number is left as it is.
  text.insert(0, text.size() < 6 ? 6 - text.size() : 0, '0');
  return text;
}

// Accepted, then done: the reply of the commands that change the base.
Reply Done() { return Reply::StatusThenFinal(kAck, kAck); }

Reply Clear(std::string_view data, GoodsBase& base) {
  if (data != "0") return Reply::Status(kCan);
  base.Clear();
  return Done();
}

Reply Delete(std::string_view data, GoodsBase& base) {
  const auto slot = NumberAfterZero(data, 6);
  if (!slot || !base.Delete(*slot)) return Reply::Status(kCan);
  return Done();
}

Reply Find(std::string_view data, GoodsBase& base) {
  const auto code = NumberAfterZero(data, 8);
  if (!code) return Reply::Status(kCan);
  // The code's text is searched, not its value, so its leading zeros count.
  const auto slot = base.Find(data.substr(1));
  if (!slot) return Reply::Status(kCan);
  return Reply::Answer("0" + SixDigits(*slot));
}

Reply Write(std::string_view data, GoodsBase& base) {
  if (data.size() != kGoodsImageBytes + 1 || !StorableImage(data.substr(1))) {
    return Reply::Status(kCan);
  }
  // A valid image that does not fit in a full base is refused with 'B' rather than CAN.
  if (!base.Store(data.substr(1))) return Reply::Status(kRefusedB);
  return Done();
}

// Slot 0 reads as a deleted slot.
Reply Read(std::string_view data, GoodsBase& base) {
  const auto slot = NumberAfterZero(data, 6);
  if (!slot) return Reply::Status(kCan);
  if (*slot == 0) return Reply::Answer("0" + std::string(kGoodsImageBytes, '0'));
  const auto image = base.Slot(*slot);
  if (!image) return Reply::Status(kCan);
  return Reply::Answer("0" + *image);
}

Reply Load(std::string_view data, GoodsBase& base) {
  if (data.size() != kGoodsImageBytes + 1) return Reply::Status(kCan);
  const std::string_view image = data.substr(1);
  // Mark '4' ends a load: it is counted but not stored.
  if (image[0] == '4') {
    ++base.endsOfLoad;
    return Reply::Status(kAck);
  }
  // A load answers with a bare ACK, without the second ACK that the writes send.
  if (!StorableImage(image) || !base.Store(image)) return Reply::Status(kCan);
  return Reply::Status(kAck);
}

Reply WithFault(const GoodsFault& fault, Reply reply, GoodsBase& base) {
  switch (fault.kind) {
    case GoodsFaultKind::kBadCheckByte: base.nextFrameFault = FrameFault::CorruptCheckByte(); break;
    case GoodsFaultKind::kNoise: base.nextFrameFault = FrameFault::Noise({0x55, 0x03, 0xAA, 0x30}); break;
    case GoodsFaultKind::kStrayStx: base.nextFrameFault = FrameFault::StrayStx(); break;
    case GoodsFaultKind::kSplit: base.nextFrameFault = FrameFault::Split(4, 60); break;
    case GoodsFaultKind::kLate: base.lateNextMs = kLateReplyMs; break;
    case GoodsFaultKind::kShortAnswer:
      // The answer text is halved: 20 characters leave 10.
      if (reply.answer) reply.answer->resize(reply.answer->size() / 2);
      break;
    // The handler's work stands, but its reply is replaced by ACK followed by ACK.
    case GoodsFaultKind::kAckAck: return Done();
    case GoodsFaultKind::kAbortPoint: base.abortPointReached = true; break;
    // Silence and refusal never get here, because Served handles them first.
    default: break;
  }
  return reply;
}

using GoodsHandler = Reply (*)(std::string_view, GoodsBase&);

// The armed fault of the request, if any, around the command's own handling.
Handler Served(std::string command, GoodsHandler handler) {
  return [command, handler](std::string_view data, TerminalState& state) {
    GoodsBase& base = state.goods;
    // Taken before the handler runs, so a request that is silenced or refused still counts.
    const auto fault = base.Take(command);
    if (fault && fault->kind == GoodsFaultKind::kSilence) return Reply::None();
    if (fault && fault->kind == GoodsFaultKind::kSilenceOn) {
      base.silenceFromNow = true;
      return Reply::None();
    }
    if (fault && fault->kind == GoodsFaultKind::kRefuse) return Reply::Status(fault->status);
    Reply reply = handler(data, base);
    return fault ? WithFault(*fault, std::move(reply), base) : reply;
  };
}

}  // namespace

void AddGoods(CommandTable& table) {
  table.emplace("20", Served("20", Clear));
  table.emplace("21", Served("21", Delete));
  table.emplace("22", Served("22", Find));
  table.emplace("23", Served("23", Write));
  table.emplace("24", Served("24", Read));
  table.emplace("25", Served("25", Load));
}

}  // namespace lmk::sim
