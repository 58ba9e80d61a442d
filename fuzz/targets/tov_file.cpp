// A ".tov" file of any bytes, checked and loaded.
#include "goods_load_check.h"
#include "goods_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  lmk::fuzz::LoadAndCheck(lmk::LoadTovBytes, "fuzz.tov", std::span(data, size));
  return 0;
}
