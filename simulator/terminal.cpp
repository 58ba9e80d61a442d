/*
 * Runs the terminal as a byte-level peer. Receive hands each byte first to the dump session and
 * then to the frame reader. Each finished frame is answered through ReplyTo and Send, which put
 * timed frames into the outgoing queue. One-shot faults, armed by tests or left by handlers in the
 * state, are cleared as they are used.
 */
#include "terminal.h"

#include <utility>

#include "outgoing.h"

namespace lmk::sim {
namespace {

// Reads a one-shot flag and clears it.
bool Take(bool& flag) { return std::exchange(flag, false); }

template <typename T>
std::optional<T> Take(std::optional<T>& value) {
  return std::exchange(value, std::nullopt);
}

}  // namespace

Terminal::Terminal() : commands_(AllCommands()) {}

void Terminal::Receive(std::span<const std::uint8_t> bytes, std::uint32_t nowMs) {
  for (const std::uint8_t b : bytes) {
    // A byte the dump session takes never reaches the frame reader.
    if (dump_.Echo(b, nowMs, out_)) continue;
    if (auto frame = reader_.Feed(b)) OnFrame(*frame, nowMs);
  }
}

void Terminal::OnFrame(const ReceivedFrame& frame, std::uint32_t nowMs) {
  if (!frame.good()) {
    // A damaged frame gets a NAK unless the terminal is silent, and it is not recorded in
    // requests_.
    if (!faults_.silent) Send(Reply::Status(kNak), {}, nowMs);
    return;
  }
  requests_.push_back(frame.bytes);
  if (frame.IsStatus()) {
    // A status frame from the program drops any reply still queued and gets no reply itself.
    out_.Clear();
    return;
  }
  if (!faults_.silent) Send(ReplyTo(frame), frame.command(), nowMs);
}

Reply Terminal::ReplyTo(const ReceivedFrame& frame) {
  // An armed refusal answers with that status alone, before the command is even looked up; an
  // unknown command gets CAN.
  if (const auto refusal = Take(faults_.refuseNext)) return Reply::Status(*refusal);
  const auto handler = commands_.find(frame.command());
  if (handler == commands_.end()) return Reply::Status(kCan);
  Reply reply = handler->second(frame.data(), state_);
  // Faults a handler left in the state move into faults_ before this reply is sent. silenceFromNow
  // still lets this reply out, because OnFrame checked silent before asking for it.
  if (auto fault = Take(state_.replyFault)) faults_.nextAnswer = fault;
  if (auto fault = Take(state_.goods.nextFrameFault)) faults_.nextFrame = fault;
  if (Take(state_.goods.silenceFromNow)) faults_.silent = true;
  return reply;
}

void Terminal::Send(const Reply& reply, std::string_view command, std::uint32_t nowMs) {
  const bool both = reply.status && reply.answer;
  // Frames are dropped only from a reply that has both. The answer is dropped only if the status
  // was kept, so one of the two always goes out, and dropNextAnswer stays armed when the status is
  // dropped.
  const bool withStatus = reply.status && !(both && Take(faults_.dropNextStatus));
  const bool withAnswer = reply.answer && !(both && withStatus && Take(faults_.dropNextAnswer));
  // Example: at nowMs 100 with the default timing and no delays, the first frame is due at 103;
  // lateNextMs applies once.
  std::uint32_t due =
      nowMs + faults_.delayMs + std::exchange(state_.goods.lateNextMs, 0) + timing_.statusMs;
  if (withStatus) {
    // A lone status that has no final status carries the work time itself.
    if (!withAnswer && !reply.finalStatus) due += reply.workMs;
    due = SendFrame(StatusFrame(*reply.status), false, due) + timing_.answerMs;
  }
  if (reply.finalStatus) SendFrame(StatusFrame(*reply.finalStatus), false, due + reply.workMs);
  if (withAnswer) {
    const std::string_view answerCommand =
        reply.answerCommand.empty() ? command : std::string_view(reply.answerCommand);
    SendFrame(AnswerFrame(answerCommand, AnswerData(*reply.answer)), true, due + reply.workMs);
  }
}

std::uint32_t Terminal::SendFrame(Bytes frame, bool isAnswer, std::uint32_t dueMs) {
  auto fault = Take(faults_.nextFrame);
  if (!fault && isAnswer) fault = Take(faults_.nextAnswer);
  // A frame fault takes precedence; an armed answer fault then stays for a later answer.
  return QueueFrame(out_, std::move(frame), dueMs, fault ? &*fault : nullptr);
}

std::string Terminal::AnswerData(const std::string& data) {
  const auto replacement = Take(faults_.nextAnswerData);
  if (!replacement) return data;
  // Keeps the first character of the real data and replaces the rest; empty data gives just the
  // replacement.
  return data.substr(0, 1) + *replacement;
}

}  // namespace lmk::sim
