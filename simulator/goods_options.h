#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "goods_base.h"

namespace lmk::sim {

class Terminal;

struct ArmedGoodsFault {
  std::string command;
  int nth = 1;
  GoodsFault fault;
};

// The simulator's goods and reply-latency options.
struct GoodsOptions {
  std::filesystem::path preload;  // ".tov" file loaded into the base at start
  std::filesystem::path dump;     // the base written here as ".tov" on exit
  std::size_t capacity = kDefaultGoodsCapacity;
  std::optional<std::uint32_t> latencyMs;  // reply latency (default: the terminal's own)
  std::vector<ArmedGoodsFault> faults;
};

// Takes `option value` if it is one of the goods options; throws std::invalid_argument for
// a bad value.
bool ParseGoodsOption(const std::string& option, const std::string& value, GoodsOptions& goods);
// Applies them to the terminal before serving; throws std::runtime_error when the preload
// file cannot be read or the dump file cannot be written, so that a session is not served
// for a dump that is lost at its end.
void ApplyGoodsOptions(const GoodsOptions& goods, Terminal& terminal);
// Writes the dump file if asked for; false when that failed.
bool FinishGoods(const GoodsOptions& goods, Terminal& terminal);

}  // namespace lmk::sim
