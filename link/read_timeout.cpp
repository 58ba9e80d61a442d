/*
 * Maps each rate of the list to its read timeout in milliseconds; any other rate gets 200 ms.
 */
#include "serial_line.h"

namespace lmk {

std::uint32_t ReadTimeoutMs(int baud) {
  // multiplier x 1 byte + constant
  switch (baud) {
    case 1200: return 50 + 50;
    case 2400:
    case 4800:
    case 9600:
    case 19200: return 20 + 20;
    case 38400: return 14 + 14;
    case 57600: return 10 + 10;
    case 115200: return 10 + 107;
    default: return 100 + 100;
  }
}

}  // namespace lmk
