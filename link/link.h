#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "event_pump.h"
#include "port.h"
#include "result_codes.h"
#include "wait_observer.h"

namespace lmk {

inline constexpr int kReceiveIdle = -1;
inline constexpr std::size_t kReceiveBufferSize = 256;

// What one call of the frame collector found.
enum class FrameReceipt {
  kReady,        // a complete frame with a good check byte
  kNothing,      // nothing (more) came
  kBad,          // a bad or oversize frame
  kEmptyLength,  // a frame whose length byte is 0
};

enum SendOutcome : int {
  kRequestSent = 0,
  kRequestUnframeable = 1,  // BuildFrame refused it: nothing went out
  kRequestNotWritten = -1,
};

enum DrainOutcome : int {
  kLineDrained = 0,
  kLineStillTalking = 2,  // bytes kept coming
};

// The framed exchange over the port: the frame collector with its state kept between
// calls, and the wait routines every request collects its reply through.
class Link {
 public:
  // `abortFlag` is the program's AbortFlag, set by "Прервать" during pumped pauses.
  Link(Port& port, EventPump& pump, const int& abortFlag)
      : port_(port), pump_(pump), abortFlag_(abortFlag) {}

  FrameReceipt ReceiveFrame();

  // Who hears of the waits' failed tries (a trace); nobody by default.
  void SetWaitObserver(WaitObserver* observer) { observer_ = observer; }

  ResultCode AwaitAnswer();
  ResultCode AwaitStatus();
  ResultCode AwaitConfirmation();
  ResultCode AwaitAnswerAbortable();
  ResultCode AwaitFollowUp();

  PortWrite SendStatusFrame(std::uint8_t status);
  DrainOutcome DrainLine();
  DrainOutcome AcknowledgeAndDrain();

  // BuildFrame + WriteBytes.
  SendOutcome SendRequest(std::vector<std::uint8_t> request);

  const std::array<std::uint8_t, kReceiveBufferSize>& ReceiveBuffer() const { return buffer_; }
  // The last complete frame: its length byte bounds what a caller may read.
  std::span<const std::uint8_t> LastFrame() const;
  int ReceivePosition() const { return position_; }

  Port& port() { return port_; }
  EventPump& pump() { return pump_; }

 private:
  FrameReceipt CollectCheckByte();
  // The bytes of the frame being received that have not come yet, once its length byte
  // has; 1 before.
  std::size_t FrameBytesToCome() const;
  // One try = one ReceiveFrame; pauses `pauseMs` after each failed try. True when a frame
  // was accepted.
  bool Tries(std::string_view wait, int count, std::uint32_t pauseMs);
  void TryFailed(std::string_view wait, int number, int tries);
  void NoAnswer(std::string_view wait, int tries);
  void Aborted(std::string_view wait);

  Port& port_;
  EventPump& pump_;
  const int& abortFlag_;
  std::array<std::uint8_t, kReceiveBufferSize> buffer_{};
  int position_ = kReceiveIdle;
  WaitObserver* observer_ = nullptr;
};

}  // namespace lmk
