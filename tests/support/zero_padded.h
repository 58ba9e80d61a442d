#pragma once

#include <cstdio>
#include <string>

namespace lmk::test {

// `value` in decimal, led by zeros to `width` digits.
inline std::string ZeroPadded(int value, int width) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*d", width, value);
  return text;
}

}  // namespace lmk::test
