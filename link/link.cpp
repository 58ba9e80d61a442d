/*
 * Collects incoming frames in buffer_ across calls, with position_ as the cursor and kReceiveIdle
 * between frames, and sends status frames and requests. ReceiveFrame stores bytes from an STX up
 * to the ETX, then CollectCheckByte reads the check byte and validates the whole frame. Every
 * ending of a frame resets position_.
 */
#include "link.h"

#include "frame.h"

namespace lmk {

namespace {
constexpr int kReadsPerCall = 500;
constexpr int kCheckByteReads = 12;
constexpr int kOversizePosition = 250;
constexpr int kDrainLimit = 100;
}  // namespace

FrameReceipt Link::ReceiveFrame() {
  for (int i = 0; i < kReadsPerCall; ++i) {
    // Once STX, the length byte and the first command byte are stored, a length of 0 ends the
    // frame as kEmptyLength.
    if (position_ == 3 && buffer_[1] == 0) {
      position_ = kReceiveIdle;
      return FrameReceipt::kEmptyLength;
    }
    std::uint8_t byte = 0;
    if (port_.ReadByte(byte, FrameBytesToCome()) != kByteRead) {
      PumpWait(pump_, 0);
      return FrameReceipt::kNothing;
    }
    // Checked before storing, so position_ stays below 250 and CollectCheckByte's writes at end
    // and end + 1 stay inside the 256-byte buffer_.
    if (position_ >= kOversizePosition) {
      position_ = kReceiveIdle;
      return FrameReceipt::kBad;
    }
    if (byte == kStx) position_ = 0;
    if (position_ == kReceiveIdle) continue;
    buffer_[static_cast<std::size_t>(position_++)] = byte;
    if (byte == kEtx) return CollectCheckByte();
  }
  return FrameReceipt::kNothing;
}

std::size_t Link::FrameBytesToCome() const {
  // The length byte counts the whole frame, its check byte included.
  if (position_ < 2 || buffer_[1] <= position_) return 1;
  return static_cast<std::size_t>(buffer_[1] - position_);
}

FrameReceipt Link::CollectCheckByte() {
  for (int tries = 0; tries < kCheckByteReads; ++tries) {
    std::uint8_t byte = 0;
    if (port_.ReadByte(byte) == kByteRead) {
      const auto end = static_cast<std::size_t>(position_);
      buffer_[end] = byte;
      buffer_[end + 1] = 0x00;
      position_ = kReceiveIdle;
      return CheckFrame(std::span(buffer_.data(), end + 1)) == kFrameGood ? FrameReceipt::kReady
                                                                          : FrameReceipt::kBad;
    }
    PumpWait(pump_, 1);
  }
  position_ = kReceiveIdle;
  return FrameReceipt::kBad;
}

std::span<const std::uint8_t> Link::LastFrame() const {
  return std::span(buffer_.data(), buffer_[1]);
}

PortWrite Link::SendStatusFrame(std::uint8_t status) {
  std::vector<std::uint8_t> frame{kStx, 0x08, '0', '0', '0', status, kEtx};
  std::size_t count = 0;
  // The length byte 8 matches ETX at 6 plus 2, so BuildFrame accepts this frame and 8 bytes are
  // sent.
  BuildFrame(frame, count);
  return port_.WriteBytes(std::span(frame.data(), count));
}

SendOutcome Link::SendRequest(std::vector<std::uint8_t> request) {
  std::size_t count = 0;
  if (BuildFrame(request, count) != kFrameBuilt) return kRequestUnframeable;
  return port_.WriteBytes(std::span(request.data(), count)) == kPortWritten ? kRequestSent
                                                                            : kRequestNotWritten;
}

DrainOutcome Link::DrainLine() {
  for (int i = 0; i < kDrainLimit; ++i) {
    std::uint8_t byte = 0;
    if (port_.ReadByte(byte) != kByteRead) return kLineDrained;
  }
  return kLineStillTalking;
}

DrainOutcome Link::AcknowledgeAndDrain() {
  SendStatusFrame(kAck);
  PumpWait(pump_, 150);
  return DrainLine();
}

}  // namespace lmk
