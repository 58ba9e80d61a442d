#pragma once

#include <cstdint>

#include "byte_queue.h"
#include "faults.h"
#include "sim_codec.h"

namespace lmk::sim {

// Queues one frame due at `dueMs`, damaged as `fault` says (if given); returns the due
// time of its last byte.
std::uint32_t QueueFrame(ByteQueue& out, Bytes frame, std::uint32_t dueMs, const FrameFault* fault);

}  // namespace lmk::sim
