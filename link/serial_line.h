#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>

#include "baud_rates.h"
#include "port_failure.h"
#include "real_time_pump.h"

namespace lmk {

// The device behind port n (Com 1..16). `Port` keeps the rules; a line only moves bytes.
class SerialLine {
 public:
  virtual ~SerialLine() = default;

  // Opens port n exclusively, raw 8N1 at `baud`, read timeout ReadTimeoutMs(baud).
  // Returns 0, or the failing step: 3 open, 4 read settings, 5 set settings,
  // 6 read timeouts, 7 set timeouts. A failed open leaves nothing held.
  virtual int Open(int port, int baud) = 0;
  // Why the last Open failed; kNone after one that succeeded. A line that cannot tell
  // leaves it to Port, which then names only the failing step.
  virtual PortFailure LastFailure() const { return PortFailure::kNone; }
  // Purges pending transmission and releases the device; harmless when closed.
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;
  // Drops bytes still waiting to be sent; received bytes stay queued.
  virtual void PurgeTransmit() = 0;
  // False when the bytes could not all be written (within the line's bound).
  virtual bool Write(std::span<const std::uint8_t> bytes) = 0;
  // True with a byte, false when none came within the read timeout.
  virtual bool ReadByte(std::uint8_t& byte) = 0;
  // The next ReadByte takes the first of `count` bytes known to come back to back (the
  // rest of a frame whose length has arrived). A line that has none of them at hand may
  // sleep until they can all have crossed and take them with one wake-up instead of one
  // per burst the driver hands over; the read timeout stays what it is. Holds for that
  // one read.
  virtual void ExpectBytes(std::size_t count) { static_cast<void>(count); }
  // A pause runs on until `when`: the next ReadByte takes no byte before then, and its read
  // timeout counts from then. A line that can wait for bytes meanwhile does, so that the
  // pause and the first bytes after it cost one wake-up; this one sleeps the pause off.
  virtual void HoldReadUntil(std::chrono::steady_clock::time_point when) { SleepOff(when); }
};

}  // namespace lmk
