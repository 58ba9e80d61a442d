#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <utility>

#include "read_ahead.h"
#include "serial_line.h"

namespace lmk {

// Fixed part of the write bound: room for a slow driver or a short flow-control pause.
inline constexpr std::uint32_t kWriteBoundBaseMs = 2000;

// Longest time a write of `count` bytes may take at `baud`: `baseMs` plus twice the
// time the bytes need on the wire (10 bits a byte with start and stop bit).
std::uint32_t WriteBoundMs(std::size_t count, int baud, std::uint32_t baseMs = kWriteBoundBaseMs);

// How far an open came: 0, or the failing step (3 open, 5 set settings...) with its reason.
struct LineOpening {
  int step = 0;
  PortFailure failure = PortFailure::kNone;
};

// The real serial line: POSIX termios and poll on the device PortDevice names.
class TermiosLine : public SerialLine {
 public:
  // `folder` holds `ports/` (empty: the current folder at open time); `writeBaseMs` is
  // the fixed part of the write bound.
  explicit TermiosLine(std::filesystem::path folder = {},
                       std::uint32_t writeBaseMs = kWriteBoundBaseMs);
  // A line on `device` whatever the port's number.
  static std::unique_ptr<TermiosLine> OnDevice(std::filesystem::path device);
  ~TermiosLine() override = default;
  TermiosLine(const TermiosLine&) = delete;
  TermiosLine& operator=(const TermiosLine&) = delete;

  int Open(int port, int baud) override;
  PortFailure LastFailure() const override { return failure_; }
  void Close() override;
  bool IsOpen() const override { return tty_.fd() >= 0; }
  void PurgeTransmit() override;
  // Fails when the bytes are not written and sent within WriteBoundMs.
  bool Write(std::span<const std::uint8_t> bytes) override;
  // Serves bytes already taken from the driver first; waits the read timeout only when
  // there are none.
  bool ReadByte(std::uint8_t& byte) override;
  void ExpectBytes(std::size_t count) override { expected_ = count; }
  void HoldReadUntil(std::chrono::steady_clock::time_point when) override { heldUntil_ = when; }

 private:
  // An open tty: on release its exclusive mode is cleared and the descriptor, with its
  // lock, closed.
  class Tty {
   public:
    Tty() = default;
    explicit Tty(int fd) : fd_(fd) {}
    ~Tty() { Release(); }
    Tty(Tty&& other) noexcept
        : fd_(std::exchange(other.fd_, -1)), exclusive_(std::exchange(other.exclusive_, false)) {}
    Tty& operator=(Tty&& other) noexcept;

    int fd() const { return fd_; }
    // False when another holder has the device.
    bool TakeExclusive();

   private:
    void Release();

    int fd_ = -1;
    bool exclusive_ = false;
  };

  LineOpening OpenDevice(int port, int baud);
  // Before waiting for bytes: sleeps, within `deadline`, until the expected ones can all
  // have crossed after the bytes already taken (crossed_).
  void AwaitExpected(std::size_t expected, std::chrono::steady_clock::time_point deadline) const;
  // Notes what a read() that took `count` bytes tells of when they crossed: bytes that woke
  // a poll came when it `woke`; bytes that were waiting came no later than now, nor later
  // than their wire time after the ones before them.
  void NoteCrossing(std::size_t count, std::optional<std::chrono::steady_clock::time_point> woke);

  std::filesystem::path folder_;
  std::filesystem::path device_;  // empty: the port's device in folder_
  std::uint32_t writeBaseMs_;
  Tty tty_;
  int baud_ = 0;
  // Belongs to the open device: emptied whenever the line opens or closes.
  ReadAhead readAhead_;
  std::size_t expected_ = 0;  // for the next ReadByte only
  std::chrono::steady_clock::time_point heldUntil_{};  // likewise
  // By when the last byte taken from the driver had crossed, as near as is known; whether
  // the last read() took as many as there was room for (the driver may hold more).
  std::chrono::steady_clock::time_point crossed_{};
  bool lastReadFull_ = false;
  PortFailure failure_ = PortFailure::kNone;
};

}  // namespace lmk
