#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace lmk::sim {

// What a command handler answers: a status frame, an answer frame, or a status frame
// followed by an answer frame or by a final status frame. Nothing at all is a valid reply too.
struct Reply {
  std::optional<std::uint8_t> status;
  std::optional<std::string> answer;  // answer data, from frame position 4
  std::string answerCommand;          // empty: the request's command
  std::uint32_t workMs = 0;           // extra time the command takes before its last frame
  // A request the terminal carries out after taking it: accepted, then done.
  std::optional<std::uint8_t> finalStatus;

  static Reply None() { return {}; }
  static Reply Status(std::uint8_t status) { return {status, std::nullopt, {}, 0, std::nullopt}; }
  static Reply Answer(std::string data) {
    return {std::nullopt, std::move(data), {}, 0, std::nullopt};
  }
  static Reply StatusThenAnswer(std::uint8_t status, std::string data) {
    return {status, std::move(data), {}, 0, std::nullopt};
  }
  static Reply StatusThenFinal(std::uint8_t status, std::uint8_t final) {
    return {status, std::nullopt, {}, 0, final};
  }
};

}  // namespace lmk::sim
