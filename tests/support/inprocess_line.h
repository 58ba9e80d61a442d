#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "serial_line.h"
#include "terminal.h"
#include "virtual_clock.h"

namespace lmk::test {

// A serial line wired straight to an in-process terminal on the virtual clock: a read
// that finds nothing due moves the clock on by the read timeout, so retries cost no
// real time.
class InProcessLine : public SerialLine {
 public:
  InProcessLine(sim::Terminal& terminal, VirtualClock& clock) : terminal_(terminal), clock_(clock) {}

  int Open(int port, int baud) override;
  PortFailure LastFailure() const override { return failure_; }
  void Close() override { open_ = false; }
  bool IsOpen() const override { return open_; }
  void PurgeTransmit() override {}
  bool Write(std::span<const std::uint8_t> bytes) override;
  bool ReadByte(std::uint8_t& byte) override;

  // Ports that exist; the others fail to open with 3. All 16 by default.
  void SetPresentPorts(std::set<int> ports) { present_ = std::move(ports); }
  // The reason an absent port gives for not opening; no device by default.
  void SetAbsentFailure(PortFailure failure) { absentFailure_ = failure; }
  // Makes every write fail, as a line held up for good would.
  void FailWrites(bool fail) { failWrites_ = fail; }

  const std::vector<std::uint8_t>& written() const { return written_; }
  // Drops the record of what was written, for tests that write for a long time.
  void ForgetWritten() { written_.clear(); }
  int lastPort() const { return lastPort_; }
  int lastBaud() const { return lastBaud_; }
  int opens() const { return opens_; }
  // One-byte reads so far, each a try of the collector when the line is silent.
  int reads() const { return reads_; }

 private:
  sim::Terminal& terminal_;
  VirtualClock& clock_;
  std::set<int> present_{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  std::vector<std::uint8_t> written_;
  bool open_ = false;
  PortFailure failure_ = PortFailure::kNone;
  PortFailure absentFailure_ = PortFailure::kNoDevice;
  bool failWrites_ = false;
  int baud_ = 9600;
  int lastPort_ = 0;
  int lastBaud_ = 0;
  int opens_ = 0;
  int reads_ = 0;
};

}  // namespace lmk::test
