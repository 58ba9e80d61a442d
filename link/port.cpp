#include "port.h"

namespace lmk {

int Port::OpenPort(int n, int baud) {
  if (n < 1 || n > 16) return 1;
  line_.Close();
  return line_.Open(n, baud);
}

void Port::ClosePort() { line_.Close(); }

int Port::WriteBytes(std::span<const std::uint8_t> bytes) {
  if (!line_.IsOpen()) return -1;
  line_.PurgeTransmit();
  if (!line_.Write(bytes)) return -1;
  PumpWait(pump_, 0);
  return 0;
}

int Port::WriteByte(std::uint8_t byte) {
  if (!line_.IsOpen()) return -1;
  line_.PurgeTransmit();
  return line_.Write(std::span<const std::uint8_t>(&byte, 1)) ? 0 : -1;
}

int Port::ReadByte(std::uint8_t& byte) {
  if (!line_.IsOpen()) return 0;
  return line_.ReadByte(byte) ? 1 : 0;
}

}  // namespace lmk
