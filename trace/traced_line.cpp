/*
 * Wraps a SerialLine so that each call passes through to it unchanged and its outcome is then told
 * to the TraceRecorder. Opening and closing become events, written bytes are passed with whether
 * the line took them, and each read is passed as a byte or as silence.
 */
#include "traced_line.h"

namespace lmk::trace {

namespace {

std::string FailureText(PortFailure failure, int step) {
  switch (failure) {
    case PortFailure::kNoPortChosen: return "no such port";
    case PortFailure::kNoDevice: return "no device";
    case PortFailure::kNoPermission: return "no permission to use the device";
    case PortFailure::kBusy: return "the device is busy";
    case PortFailure::kNotSerial: return "not a serial device";
    case PortFailure::kUnsupportedSpeed: return "the device does not take this rate";
    case PortFailure::kOpenFailed: return "the device did not open";
    case PortFailure::kSetupFailed: return "the line settings could not be made";
    case PortFailure::kNone: break;
  }
  // kNone, or a value no case names, is worded by the number of the step that failed.
  return "step " + std::to_string(step) + " failed";
}

}  // namespace

int TracedLine::Open(int port, int baud) {
  const int step = line_.Open(port, baud);
  std::string name = "Com " + std::to_string(port);
  const std::string device = deviceName_ ? deviceName_(port) : std::string();
  // The port is named e.g. "Com 3 (ttyS2)", or just "Com 3" when no device name is known.
  if (!device.empty()) name += " (" + device + ")";
  if (step == 0) {
    recorder_.PortOpened(name, baud);
  } else {
    recorder_.PortNotOpened(name, baud, FailureText(line_.LastFailure(), step));
  }
  return step;
}

void TracedLine::Close() {
  const bool wasOpen = line_.IsOpen();
  line_.Close();
  // Closing a line that was not open writes no event.
  if (wasOpen) recorder_.PortClosed();
}

bool TracedLine::Write(std::span<const std::uint8_t> bytes) {
  const bool written = line_.Write(bytes);
  recorder_.Sent(bytes, written);
  return written;
}

bool TracedLine::ReadByte(std::uint8_t& byte) {
  const bool read = line_.ReadByte(byte);
  if (read) {
    recorder_.Received(byte);
  } else {
    // Each failed read counts as one empty read, which times out a frame still waiting for its
    // check byte.
    recorder_.Silence();
  }
  return read;
}

}  // namespace lmk::trace
