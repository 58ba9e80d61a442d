#include "port.h"

namespace lmk {

PortOpening Port::OpenPort(int n, int baud) {
  if (n < kFirstPort || n > kLastPort) return kNoSuchPort;
  line_.Close();
  return static_cast<PortOpening>(line_.Open(n, baud));
}

void Port::ClosePort() { line_.Close(); }

PortWrite Port::WriteBytes(std::span<const std::uint8_t> bytes) {
  if (!line_.IsOpen()) return kPortWriteFailed;
  line_.PurgeTransmit();
  if (!line_.Write(bytes)) return kPortWriteFailed;
  PumpWait(pump_, 0);
  return kPortWritten;
}

PortWrite Port::WriteByte(std::uint8_t byte) {
  if (!line_.IsOpen()) return kPortWriteFailed;
  line_.PurgeTransmit();
  return line_.Write(std::span<const std::uint8_t>(&byte, 1)) ? kPortWritten : kPortWriteFailed;
}

ByteRead Port::ReadByte(std::uint8_t& byte) {
  if (!line_.IsOpen()) return kNoByte;
  return line_.ReadByte(byte) ? kByteRead : kNoByte;
}

}  // namespace lmk
