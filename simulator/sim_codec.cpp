/*
 * Builds the terminal's outgoing frames and reassembles incoming ones byte by byte. Both
 * directions use Lrc, which starts from 0xFF and xors every byte from STX through ETX. FrameReader
 * keeps its phase and the bytes collected so far between Feed calls. Once the check byte arrives,
 * Finish classifies the frame and returns the reader to idle.
 */
#include "sim_codec.h"

namespace lmk::sim {

std::uint8_t Lrc(std::span<const std::uint8_t> stxThroughEtx) {
  std::uint8_t x = 0xFF;
  for (const std::uint8_t b : stxThroughEtx) x ^= b;
  return x;
}

Bytes StatusFrame(std::uint8_t status) {
  Bytes frame{kStx, static_cast<std::uint8_t>(kStatusFrameSize), '0', '0', '0', status, kEtx};
  frame.push_back(Lrc(frame));
  return frame;
}

Bytes AnswerFrame(std::string_view command, std::string_view data) {
  // The length byte stays a placeholder until the size is known. It counts the check byte too,
  // hence size + 1, and it is set before Lrc because the check covers it.
  Bytes frame{kStx, 0};
  frame.insert(frame.end(), command.begin(), command.end());
  frame.insert(frame.end(), data.begin(), data.end());
  frame.push_back(kEtx);
  frame[1] = static_cast<std::uint8_t>(frame.size() + 1);
  frame.push_back(Lrc(frame));
  return frame;
}

std::string ReceivedFrame::command() const {
  // A frame too short for a command gives an empty string, which matches no two-character command.
  if (bytes.size() < 4) return {};
  return std::string(bytes.begin() + 2, bytes.begin() + 4);
}

std::string ReceivedFrame::data() const {
  // Leaves out the trailing ETX and check byte.
  if (bytes.size() < 6) return {};
  return std::string(bytes.begin() + 4, bytes.end() - 2);
}

bool ReceivedFrame::IsStatus() const {
  return good() && bytes.size() == kStatusFrameSize && command() == "00";
}

std::optional<ReceivedFrame> FrameReader::Feed(std::uint8_t byte) {
  // In this phase any byte, even STX or ETX, is taken as the check byte.
  if (phase_ == Phase::kCheckByte) {
    frame_.push_back(byte);
    return Finish();
  }
  if (byte == kStx) {
    frame_.assign(1, byte);
    phase_ = Phase::kBody;
    return std::nullopt;
  }
  if (phase_ == Phase::kIdle) return std::nullopt;
  frame_.push_back(byte);
  if (byte == kEtx) {
    phase_ = Phase::kCheckByte;
  } else if (frame_.size() >= kMaxFrameSize) {
    phase_ = Phase::kIdle;
    frame_.clear();
  }
  return std::nullopt;
}

ReceivedFrame FrameReader::Finish() {
  phase_ = Phase::kIdle;
  ReceivedFrame out{std::move(frame_), FrameCheck::kGood};
  frame_.clear();
  const std::span<const std::uint8_t> body(out.bytes.data(), out.bytes.size() - 1);
  // The checks run in this order, so a frame with a wrong check byte reports that even if it is
  // also short or has the wrong length byte.
  if (Lrc(body) != out.bytes.back()) {
    out.check = FrameCheck::kBadCheckByte;
  } else if (out.bytes.size() < 6) {
    out.check = FrameCheck::kTooShort;
  } else if (out.bytes[1] != out.bytes.size()) {
    out.check = FrameCheck::kBadLength;
  }
  return out;
}

}  // namespace lmk::sim
