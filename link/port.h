#pragma once

#include <cstdint>
#include <span>

#include "event_pump.h"
#include "serial_line.h"

namespace lmk {

// The one serial port of the program (the `PortHandle`): open only while an action runs.
class Port {
 public:
  Port(SerialLine& line, EventPump& pump) : line_(line), pump_(pump) {}
  ~Port() { ClosePort(); }
  Port(const Port&) = delete;
  Port& operator=(const Port&) = delete;

  // 0 ok; 1 n outside 1..16; 3..7 the failing step of the line.
  int OpenPort(int n, int baud);
  void ClosePort();
  bool IsOpen() const { return line_.IsOpen(); }

  // 0 written; -1 no port or the write failed.
  int WriteBytes(std::span<const std::uint8_t> bytes);
  int WriteByte(std::uint8_t byte);
  // 1 a byte came; 0 none within the read timeout.
  int ReadByte(std::uint8_t& byte);

 private:
  SerialLine& line_;
  EventPump& pump_;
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
