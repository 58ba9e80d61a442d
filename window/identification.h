#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "result_codes.h"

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
};

// The shortest answer that holds the mode digits before its ETX and check byte.
inline constexpr std::size_t kIdentificationMinLength = 60;

Identification ReadIdentification(std::span<const std::uint8_t> frame);

// Message and Label4 text for a model outside the known list.
std::string UnknownRegisterName();

// The name with ((16 - length) / 2) + 1 blanks before it, or unchanged when longer.
std::string CentredName(const std::string& name);

}  // namespace lmk
