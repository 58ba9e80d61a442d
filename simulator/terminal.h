#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "byte_queue.h"
#include "commands.h"
#include "dump_session.h"
#include "faults.h"
#include "reply.h"
#include "sim_codec.h"
#include "state.h"

namespace lmk::sim {

// When replies leave, counted from the request's arrival.
struct Timing {
  std::uint32_t statusMs = 3;   // until the reply's first frame
  std::uint32_t answerMs = 15;  // from a status frame to the answer frame after it
};

// The terminal as a peer, independent of any clock: bytes go in stamped with the time they
// arrived, reply bytes come out stamped with the time they are due. In-process tests drive
// it on a virtual clock; the pseudo-terminal server drives it on the real one.
class Terminal {
 public:
  Terminal();

  // Bytes from the program, arrived at `nowMs`.
  void Receive(std::span<const std::uint8_t> bytes, std::uint32_t nowMs);
  // Due time of the next reply byte, if any is queued.
  std::optional<std::uint32_t> NextDue() const {
    return out_.NextDue() ? out_.NextDue() : dump_.StartDue();
  }
  // Takes the next reply byte if it is due by `nowMs`.
  bool TakeByte(std::uint32_t nowMs, std::uint8_t& byte) {
    if (out_.Take(nowMs, byte)) return true;
    return !out_.NextDue() && dump_.TakeStart(nowMs, byte);
  }

  Identity& identity() { return state_.identity; }
  TerminalState& state() { return state_; }
  Faults& faults() { return faults_; }
  Timing& timing() { return timing_; }
  // Every well-formed frame received, whole as it came: requests, and the status frames
  // the program sends (which drop any reply not yet sent, as an abort does).
  const std::vector<Bytes>& requests() const { return requests_; }
  // The record grows with every frame: a long run drops it now and then.
  void ForgetRequests() { requests_.clear(); }

  // The raw ROM dump, as the operator starts it on the terminal's keyboard.
  void StartDump(std::vector<std::uint8_t> image, std::uint32_t dueMs,
                 const std::vector<std::uint8_t>& prelude = {}) {
    dump_.Start(std::move(image), dueMs, out_, prelude);
  }
  void ArmDump(std::vector<std::uint8_t> image, std::uint32_t nowMs, std::uint32_t quietMs) {
    dump_.Arm(std::move(image), nowMs, quietMs);
  }
  const DumpSession& dump() const { return dump_; }

 private:
  void OnFrame(const ReceivedFrame& frame, std::uint32_t nowMs);
  Reply ReplyTo(const ReceivedFrame& frame);
  void Send(const Reply& reply, std::string_view command, std::uint32_t nowMs);
  std::uint32_t SendFrame(Bytes frame, bool isAnswer, std::uint32_t dueMs);
  std::string AnswerData(const std::string& data);

  CommandTable commands_;
  TerminalState state_;
  Faults faults_;
  Timing timing_;
  FrameReader reader_;
  ByteQueue out_;
  DumpSession dump_;
  std::vector<Bytes> requests_;
};

}  // namespace lmk::sim
