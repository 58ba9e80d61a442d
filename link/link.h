#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "event_pump.h"
#include "port.h"

namespace lmk {

inline constexpr int kReceiveIdle = -1;
inline constexpr std::size_t kReceiveBufferSize = 256;

// The framed exchange over the port: the frame collector with its state kept between
// calls, and the wait routines every request collects its reply through.
class Link {
 public:
  // `abortFlag` is the program's AbortFlag, set by "Прервать" during pumped pauses.
  Link(Port& port, EventPump& pump, const int& abortFlag)
      : port_(port), pump_(pump), abortFlag_(abortFlag) {}

  // 0 frame ready; 1 nothing (more) came; 2 bad or oversize frame; 10 length byte 0.
  int ReceiveFrame();

  int AwaitAnswer();
  int AwaitStatus();
  int AwaitConfirmation();
  int AwaitAnswerAbortable();
  int AwaitFollowUp();

  int SendStatusFrame(std::uint8_t status);
  int DrainLine();
  int AcknowledgeAndDrain();

  // BuildFrame + WriteBytes; 0 sent, 1 refused by BuildFrame, -1 write failed.
  int SendRequest(std::vector<std::uint8_t> request);

  const std::array<std::uint8_t, kReceiveBufferSize>& ReceiveBuffer() const { return buffer_; }
  // The last complete frame: its length byte bounds what a caller may read.
  std::span<const std::uint8_t> LastFrame() const;
  int ReceivePosition() const { return position_; }

  Port& port() { return port_; }
  EventPump& pump() { return pump_; }

 private:
  int CollectCheckByte();
  // One try = one ReceiveFrame; pauses `pauseMs` after each failed try. 0 accepted, 1 none.
  int Tries(int count, std::uint32_t pauseMs);

  Port& port_;
  EventPump& pump_;
  const int& abortFlag_;
  std::array<std::uint8_t, kReceiveBufferSize> buffer_{};
  int position_ = kReceiveIdle;
};

}  // namespace lmk
