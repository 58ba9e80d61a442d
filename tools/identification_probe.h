#pragma once

#include <cstdint>
#include <string>

#include "identification.h"
#include "result_codes.h"
#include "session.h"

namespace lmk::tools {

// How long a terminal takes at most to start its answer, the wire time of the frame aside.
inline constexpr std::uint32_t kProbeAnswerMs = 250;

enum class ProbeEnd {
  kIdentified,  // the answer came (its `id.result` says whether it made sense)
  kRefused,     // a status frame refused the request: a terminal is there
  kSilent,      // nothing that frames in time: none at this rate
  kAborted,     // Ctrl-C (ACK sent, line drained)
};

struct ProbeResult {
  ProbeEnd end = ProbeEnd::kSilent;
  Identification id;            // for kIdentified
  ResultCode refusal = kOk;     // for kRefused: kRefusedNak, kRefusedCan, kRefusedB, kRefusedF
};

// The identification request "01" with `password` on the open port at `baud`, and a short
// wait of its own for the answer: frames are collected only as long as a terminal takes to
// answer (kProbeAnswerMs and the status frame's wire time), and after its ACK as long as
// the answer frame takes on the wire; not the full tries of the waits. The session learns
// nothing: this only finds out whether a terminal answers.
ProbeResult ProbeIdentification(Session& session, const std::string& password, int baud);

}  // namespace lmk::tools
