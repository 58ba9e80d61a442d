#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "event_pump.h"
#include "serial_line.h"

namespace lmk {

// The ports the program knows: Com 1 .. Com 16.
inline constexpr int kFirstPort = 1;
inline constexpr int kLastPort = 16;

// How an open ends: the port is open, or why not.
enum PortOpening : int {
  kPortOpened = 0,
  kNoSuchPort = 1,  // n outside kFirstPort..kLastPort
  // The failing step of the line (SerialLine::Open).
  kDeviceNotOpened = 3,
  kSettingsNotRead = 4,
  kSettingsNotSet = 5,
  kTimeoutsNotRead = 6,
  kTimeoutsNotSet = 7,
};

enum PortWrite : int {
  kPortWritten = 0,
  kPortWriteFailed = -1,
};

enum ByteRead : int {
  kNoByte = 0,
  kByteRead = 1,
};

// The one serial port of the program (the `PortHandle`): open only while an action runs.
class Port {
 public:
  Port(SerialLine& line, EventPump& pump) : line_(line), pump_(pump) {}
  ~Port() { ClosePort(); }
  Port(const Port&) = delete;
  Port& operator=(const Port&) = delete;

  PortOpening OpenPort(int n, int baud);
  // Why the last OpenPort failed; kNone after one that succeeded.
  PortFailure LastFailure() const { return lastFailure_; }
  void ClosePort();
  bool IsOpen() const { return line_.IsOpen(); }

  // kPortWriteFailed: no port, or the write failed.
  PortWrite WriteBytes(std::span<const std::uint8_t> bytes);
  PortWrite WriteByte(std::uint8_t byte);
  // kNoByte: none within the read timeout. `coming`: this byte and those known to follow
  // it back to back (SerialLine::ExpectBytes).
  ByteRead ReadByte(std::uint8_t& byte, std::size_t coming = 1);

 private:
  SerialLine& line_;
  EventPump& pump_;
  PortFailure lastFailure_ = PortFailure::kNone;
};

// Closes the port when the action ends, on every path.
class PortGuard {
 public:
  explicit PortGuard(Port& port) : port_(port) {}
  ~PortGuard() { port_.ClosePort(); }
  PortGuard(const PortGuard&) = delete;
  PortGuard& operator=(const PortGuard&) = delete;

 private:
  Port& port_;
};

}  // namespace lmk
