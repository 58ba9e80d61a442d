#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "faults.h"

namespace lmk::sim {

// What an armed fault does to the request it hits.
enum class GoodsFaultKind {
  kSilence,       // no reply at all, nothing carried out
  kRefuse,        // `status` instead of the reply, nothing carried out
  kBadCheckByte,  // carried out, the reply's first frame has a wrong check byte
  kShortAnswer,   // "22"/"24": the answer frame cut short
  kAckAck,        // "22"/"24": ACK and a second ACK instead of the answer
  kAbortPoint,    // carried out as usual; `abortPointReached` is set for the test
  kSilenceOn,     // no reply to this request nor to anything after it: the line went dead
  kNoise,         // carried out; line noise goes before the reply's first frame
  kStrayStx,      // carried out; half the first frame goes first, cut off by its own STX
  kSplit,         // carried out; the first frame comes in pieces with pauses between
  kLate,          // carried out; the whole reply comes `kLateReplyMs` late
};

// Late, but well inside the shortest first phase of the program's waits.
inline constexpr std::uint32_t kLateReplyMs = 1000;

struct GoodsFault {
  GoodsFaultKind kind = GoodsFaultKind::kSilence;
  std::uint8_t status = 0;
};

inline constexpr std::size_t kGoodsImageBytes = 78;
inline constexpr std::size_t kDefaultGoodsCapacity = 60000;

// The terminal's goods database: slots 1..used() hold 78-byte images, live ones marked '7';
// a deleted slot keeps its image with mark '0'.
class GoodsBase {
 public:
  std::size_t capacity = kDefaultGoodsCapacity;

  void Clear() { slots_.clear(); }
  std::size_t used() const { return slots_.size(); }
  bool full() const { return slots_.size() >= capacity; }
  // Appends after the last used slot; false when the base is full.
  bool Store(std::string_view image);
  // Slot 1..used(); nullopt beyond.
  std::optional<std::string> Slot(std::size_t slot) const;
  bool Delete(std::size_t slot);
  // The lowest live slot holding `code` (8 digits).
  std::optional<std::size_t> Find(std::string_view code) const;

  // Arms `fault` for the `nth` request of `command` from now on (1: the next one).
  void Arm(const std::string& command, int nth, GoodsFault fault);
  // Counts a request of `command`; the fault armed for it, if any.
  std::optional<GoodsFault> Take(const std::string& command);
  // Armed faults whose request has not come yet.
  std::size_t armedLeft() const { return armed_.size(); }

  bool abortPointReached = false;
  // Read by the terminal for the reply it is about to send.
  std::optional<FrameFault> nextFrameFault;
  std::uint32_t lateNextMs = 0;
  bool silenceFromNow = false;
  int endsOfLoad = 0;

 private:
  std::vector<std::string> slots_;
  std::map<std::string, long> counts_;
  std::multimap<std::pair<std::string, long>, GoodsFault> armed_;
};

// A record the terminal can hold: 78 bytes, mark '7', digits where numbers go, department
// 0..16, taxes '0'..'4', no name byte below 0x20.
bool StorableImage(std::string_view image);

// ".tov" records (80 bytes, CR LF) into the base, up to the clear marker or a short tail;
// false when the file cannot be read.
bool PreloadGoods(GoodsBase& base, const std::filesystem::path& file);
// Every used slot as a ".tov" record; false when the file cannot be written.
bool DumpGoods(const GoodsBase& base, const std::filesystem::path& file);

}  // namespace lmk::sim
