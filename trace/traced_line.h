#pragma once

#include <functional>
#include <string>

#include "serial_line.h"
#include "trace_recorder.h"

namespace lmk::trace {

// A serial line that shows every byte both ways, and the opening and closing of the port,
// to a trace. A front end wraps its line in one only when a trace is asked for; the recorder
// outlives the line, and the line the port built on it.
class TracedLine : public SerialLine {
 public:
  // The device behind port n, for the trace to name it; empty when unknown.
  using DeviceName = std::function<std::string(int port)>;

  TracedLine(SerialLine& line, TraceRecorder& recorder, DeviceName deviceName = {})
      : line_(line), recorder_(recorder), deviceName_(std::move(deviceName)) {}

  int Open(int port, int baud) override;
  PortFailure LastFailure() const override { return line_.LastFailure(); }
  void Close() override;
  bool IsOpen() const override { return line_.IsOpen(); }
  void PurgeTransmit() override { line_.PurgeTransmit(); }
  bool Write(std::span<const std::uint8_t> bytes) override;
  bool ReadByte(std::uint8_t& byte) override;
  void ExpectBytes(std::size_t count) override { line_.ExpectBytes(count); }
  void HoldReadUntil(std::chrono::steady_clock::time_point when) override {
    line_.HoldReadUntil(when);
  }

 private:
  SerialLine& line_;
  TraceRecorder& recorder_;
  DeviceName deviceName_;
};

}  // namespace lmk::trace
