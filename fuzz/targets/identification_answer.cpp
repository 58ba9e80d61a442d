// The answer to "01" as any frame: a model from the list or 0, a name that fits Label4.
#include <algorithm>

#include "fuzz_support.h"
#include "identification.h"
#include "register_models.h"

using namespace lmk;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Identification id = ReadIdentification(std::span(data, size));
  fuzz::Require(id.result == kOk || id.result == kInternalError);
  fuzz::Require(id.registerModel == 0 || FindRegisterModel(id.registerModel) != nullptr);
  fuzz::Require(id.label.size() <= std::max<std::size_t>(17, UnknownRegisterName().size()));
  if (id.result == kOk) fuzz::Require(size >= kIdentificationMinLength);
  return 0;
}
