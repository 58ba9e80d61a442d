#include <cstdio>

#include "commands.h"
#include "sim_codec.h"

namespace lmk::sim {
namespace {

constexpr std::size_t kNameSize = 16;
constexpr std::size_t kPasswordSize = 8;

std::string ThreeDigits(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%03d", ((value % 1000) + 1000) % 1000);
  return text;
}

std::string NameField(const std::string& name) {
  std::string field = name.substr(0, kNameSize);
  field.resize(kNameSize, '\0');
  return field;
}

// Positions 4 and 5 are '0' so the program never mistakes the answer for a refusal; the
// 30 bytes the program skips are blanks, so a misread offset shows up as non-digits.
std::string IdentificationAnswer(const Identity& id) {
  return "00" + ThreeDigits(id.model) + NameField(id.name) + std::string(30, ' ') +
         ThreeDigits(id.mode);
}

Reply Identify(std::string_view data, TerminalState& state) {
  if (data.size() != 1 + kPasswordSize || data[0] != '0') return Reply::Status(kCan);
  if (data.substr(1) != state.identity.password) return Reply::Status('B');
  return Reply::StatusThenAnswer(kAck, IdentificationAnswer(state.identity));
}

}  // namespace

void AddIdentification(CommandTable& table) { table.emplace("01", Identify); }

}  // namespace lmk::sim
