/*
 * Puts the event pump between the program and the SerialLine: before opening, writing, or closing
 * an open line, the pump settles a pause it still owes. Before each read the pump may hand that
 * pause to the line instead. OpenPort keeps why an open failed, taking the line's reason or, when
 * it gives none, the failing step.
 */
#include "port.h"

namespace lmk {

namespace {

// What a line that gives no reason still tells: the step that failed.
PortFailure FailureOfStep(int step) {
  return step == kDeviceNotOpened ? PortFailure::kOpenFailed : PortFailure::kSetupFailed;
}

}  // namespace

PortOpening Port::OpenPort(int n, int baud) {
  if (n < kFirstPort || n > kLastPort) {
    lastFailure_ = PortFailure::kNoPortChosen;
    return kNoSuchPort;
  }
  pump_.Settle();
  line_.Close();
  const int step = line_.Open(n, baud);
  lastFailure_ = step == kPortOpened ? PortFailure::kNone : line_.LastFailure();
  // With no reason from the line, kDeviceNotOpened becomes kOpenFailed and every later step
  // becomes kSetupFailed.
  if (step != kPortOpened && lastFailure_ == PortFailure::kNone) lastFailure_ = FailureOfStep(step);
  return static_cast<PortOpening>(step);
}

void Port::ClosePort() {
  if (line_.IsOpen()) pump_.Settle();
  line_.Close();
}

PortWrite Port::WriteBytes(std::span<const std::uint8_t> bytes) {
  if (!line_.IsOpen()) return kPortWriteFailed;
  pump_.Settle();
  line_.PurgeTransmit();
  if (!line_.Write(bytes)) return kPortWriteFailed;
  PumpWait(pump_, 0);
  return kPortWritten;
}

PortWrite Port::WriteByte(std::uint8_t byte) {
  if (!line_.IsOpen()) return kPortWriteFailed;
  pump_.Settle();
  line_.PurgeTransmit();
  return line_.Write(std::span<const std::uint8_t>(&byte, 1)) ? kPortWritten : kPortWriteFailed;
}

ByteRead Port::ReadByte(std::uint8_t& byte, std::size_t coming) {
  if (!line_.IsOpen()) return kNoByte;
  if (const auto pauseEnd = pump_.HandOverPause()) line_.HoldReadUntil(*pauseEnd);
  if (coming > 1) line_.ExpectBytes(coming);
  return line_.ReadByte(byte) ? kByteRead : kNoByte;
}

}  // namespace lmk
