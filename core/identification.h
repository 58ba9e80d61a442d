#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "result_codes.h"
#include "session.h"

namespace lmk {

// The request "01": the password is the first 8 characters of the value field, as an
// 8-digit field.
std::vector<std::uint8_t> IdentificationRequest(const std::string& valueText);

// What the identification answer says, read from one complete answer frame.
struct Identification {
  ResultCode result = kOk;     // or kInternalError for a malformed answer
  int registerModel = 0;       // a known model, else 0; kept even when the mode is malformed
  std::string label;           // Label4: the register's name, centred
  std::uint8_t mode = 0;       // low 8 bits of the mode number, valid with result 0
  // As the terminal sent them, for a front end that shows the answer itself: the model
  // number (-1 when not three digits) and the name without its blanks.
  int reportedModel = -1;
  std::string name;
};

// The shortest answer that holds the mode digits before its ETX and check byte.
inline constexpr std::size_t kIdentificationMinLength = 60;

Identification ReadIdentification(std::span<const std::uint8_t> frame);

// "01" with `password` on the open port: the link is drained first, so that a late reply of
// an earlier exchange is not taken for the answer. The session learns the model (0 when the
// answer does not name a known one) and, when the answer is whole, the mode. `result` is the
// wait's code, kInternalError for a password that cannot be framed or a malformed answer.
Identification Identify(Session& session, const std::string& password);

// Message and Label4 text for a model outside the known list.
std::string UnknownRegisterName();

// The name with ((16 - length) / 2) + 1 blanks before it, or unchanged when longer.
std::string CentredName(const std::string& name);

}  // namespace lmk
