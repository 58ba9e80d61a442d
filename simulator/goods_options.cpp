/*
 * Turns the goods and latency command-line options into a GoodsOptions value and carries them into
 * a Terminal. ParseGoodsOption is called once for each option pair. ApplyGoodsOptions runs once
 * before serving: it sets the goods base's capacity, preloads it, checks that the dump file can be
 * opened, arms the faults and sets reply timings. FinishGoods runs at exit and writes the dump
 * from the same goods base that ApplyGoodsOptions filled.
 */
#include "goods_options.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <map>
#include <stdexcept>

#include "terminal.h"

namespace lmk::sim {

namespace {

// Parses all of `text` as a decimal long within [low, high], or throws. Empty text, trailing
// characters ("12x") and values out of range all give the same message naming the option and the
// range.
long Number(const std::string& option, const std::string& text, long low, long high) {
  long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || value < low || value > high) {
    throw std::invalid_argument(option + " needs a number from " + std::to_string(low) + " to " +
                                std::to_string(high));
  }
  return value;
}

// Looks the kind up case-sensitively in a fixed table. The refusal kinds carry the status byte to
// send; the others carry 0.
GoodsFault FaultKind(const std::string& kind) {
  static const std::map<std::string, GoodsFault> kKinds = {
      {"silence", {GoodsFaultKind::kSilence, 0}},   {"nak", {GoodsFaultKind::kRefuse, kNak}},
      {"can", {GoodsFaultKind::kRefuse, kCan}},     {"b", {GoodsFaultKind::kRefuse, 'B'}},
      {"f", {GoodsFaultKind::kRefuse, 'F'}},        {"badcheck", {GoodsFaultKind::kBadCheckByte, 0}},
      {"short", {GoodsFaultKind::kShortAnswer, 0}}, {"ackack", {GoodsFaultKind::kAckAck, 0}},
      {"abort", {GoodsFaultKind::kAbortPoint, 0}},  {"dead", {GoodsFaultKind::kSilenceOn, 0}},
      {"noise", {GoodsFaultKind::kNoise, 0}},       {"straystx", {GoodsFaultKind::kStrayStx, 0}},
      {"split", {GoodsFaultKind::kSplit, 0}},       {"late", {GoodsFaultKind::kLate, 0}},
  };
  const auto found = kKinds.find(kind);
  if (found == kKinds.end()) throw std::invalid_argument("--goods-fault: unknown kind " + kind);
  return found->second;
}

// CMD:N:KIND, e.g. 24:3:short.
ArmedGoodsFault ParseFault(const std::string& text) {
  // For "24:3:short" first is 2 and second is 4. When there is no first colon, the second search
  // also starts at npos and fails, so one check covers both cases.
  const auto first = text.find(':');
  const auto second = text.find(':', first == std::string::npos ? first : first + 1);
  if (first == std::string::npos || second == std::string::npos) {
    throw std::invalid_argument("--goods-fault needs CMD:N:KIND");
  }
  ArmedGoodsFault armed;
  // The command text is taken as is, and is not checked against known commands here.
  armed.command = text.substr(0, first);
  armed.nth = static_cast<int>(Number("--goods-fault", text.substr(first + 1, second - first - 1), 1, 1000000));
  // Everything after the second colon is the kind, so "24:3:short:x" is rejected as the unknown
  // kind "short:x".
  armed.fault = FaultKind(text.substr(second + 1));
  return armed;
}

}  // namespace

// Returns false for any other option so the caller can offer it to other parsers. A repeated
// option overwrites its earlier value, except --goods-fault, which adds one more armed fault each
// time.
bool ParseGoodsOption(const std::string& option, const std::string& value, GoodsOptions& goods) {
  if (option == "--goods-preload") {
    goods.preload = value;
  } else if (option == "--goods-dump") {
    goods.dump = value;
  } else if (option == "--goods-capacity") {
    goods.capacity = static_cast<std::size_t>(Number(option, value, 0, 999999));
  } else if (option == "--latency") {
    goods.latencyMs = static_cast<std::uint32_t>(Number(option, value, 0, 10000));
  } else if (option == "--goods-fault") {
    goods.faults.push_back(ParseFault(value));
  } else {
    return false;
  }
  return true;
}

void ApplyGoodsOptions(const GoodsOptions& goods, Terminal& terminal) {
  GoodsBase& base = terminal.state().goods;
  base.capacity = goods.capacity;
  // The capacity is set before the preload runs, and preloading only happens when a file was
  // named.
  if (!goods.preload.empty() && !PreloadGoods(base, goods.preload)) {
    throw std::runtime_error("cannot read " + goods.preload.string());
  }
  if (!goods.dump.empty()) {
    // The file is created if it is missing and then closed at once. There is no O_TRUNC, so an
    // existing dump is left as it is until FinishGoods writes it. This surfaces an unwritable path
    // before the session rather than at its end.
    const int fd = ::open(goods.dump.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) throw std::runtime_error("cannot write " + goods.dump.string() + ": " + std::strerror(errno));
    ::close(fd);
  }
  for (const auto& armed : goods.faults) base.Arm(armed.command, armed.nth, armed.fault);
  // Without --latency the terminal keeps its own status and answer timings. With it, both are set
  // to the same value.
  if (goods.latencyMs) {
    terminal.timing().statusMs = *goods.latencyMs;
    terminal.timing().answerMs = *goods.latencyMs;
  }
}

bool FinishGoods(const GoodsOptions& goods, Terminal& terminal) {
  // True when no dump was asked for, so only a failed write reports false.
  return goods.dump.empty() || DumpGoods(terminal.state().goods, goods.dump);
}

}  // namespace lmk::sim
