#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>

namespace lmk::test {

// Descriptors this process holds open now (the one the count itself opens included, the
// same every time).
inline std::size_t OpenDescriptorCount() {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    ++count;
  }
  return count;
}

// Resident memory of this process in kB, 0 when the system does not tell.
inline std::size_t ResidentKb() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") {
      std::size_t kb = 0;
      status >> kb;
      return kb;
    }
    status.ignore(1 << 12, '\n');
  }
  return 0;
}

}  // namespace lmk::test
