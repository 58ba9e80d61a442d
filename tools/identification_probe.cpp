#include "identification_probe.h"

#include "frame.h"
#include "link.h"

namespace lmk::tools {

namespace {

// The identification answer with room to spare.
constexpr std::size_t kLongestAnswer = 64;

// Milliseconds `bytes` take on the wire at `baud`, 10 bits a byte, rounded up.
std::uint32_t WireMs(std::size_t bytes, int baud) {
  const auto bits = static_cast<std::uint64_t>(bytes) * 10 * 1000;
  return static_cast<std::uint32_t>((bits + static_cast<std::uint64_t>(baud) - 1) / static_cast<std::uint64_t>(baud));
}

std::optional<ResultCode> Refusal(std::uint8_t status) {
  switch (status) {
    case kNak: return kRefusedNak;
    case kCan: return kRefusedCan;
    case kStatusB: return kRefusedB;
    case kStatusF: return kRefusedF;
    default: return std::nullopt;
  }
}

}  // namespace

ProbeResult ProbeIdentification(Session& session, const std::string& password, int baud) {
  Link& link = session.link;
  if (link.SendRequest(IdentificationRequest(password)) != kRequestSent) return {};
  const std::uint32_t start = session.pump.TickMs();
  std::uint32_t limit = kProbeAnswerMs + WireMs(kStatusFrameLength, baud);
  for (;;) {
    // A read that finds nothing runs the pump's events: Ctrl-C is heard here.
    if (session.AbortFlag == 1) {
      link.AcknowledgeAndDrain();
      return {ProbeEnd::kAborted, {}, kOk};
    }
    const std::uint32_t elapsed = session.pump.TickMs() - start;
    if (elapsed > limit) return {};
    if (link.ReceiveFrame() != FrameReceipt::kReady) continue;
    const auto frame = link.LastFrame();
    if (frame.size() != kStatusFrameLength) {
      ProbeResult result{ProbeEnd::kIdentified, ReadIdentification(frame), kOk};
      return result;
    }
    if (const auto refusal = Refusal(frame[5])) return {ProbeEnd::kRefused, {}, *refusal};
    // Accepted: the answer frame follows once it is on the wire.
    if (frame[5] == kAck) limit = session.pump.TickMs() - start + kProbeAnswerMs + WireMs(kLongestAnswer, baud);
  }
}

}  // namespace lmk::tools
