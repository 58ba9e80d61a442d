// The answer to "24" as any byte stream: a record is taken only whole (78 bytes), a live
// one with every field at its width and no control byte in its name, a deleted or faulty
// one with no field at all.
#include "fuzz_support.h"
#include "goods_record.h"
#include "goods_requests.h"
#include "service.h"

using namespace lmk;

namespace {

void RequireLive(const GoodsRecord& record) {
  for (const auto& field : GoodsFields()) fuzz::Require((record.*field.text).size() == field.width);
  for (const char c : record.name) fuzz::Require(static_cast<unsigned char>(c) >= 0x20);
}

void RequireEmpty(const GoodsRecord& record) {
  for (const auto& field : GoodsFields()) fuzz::Require((record.*field.text).empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  VirtualClock clock;
  fuzz::LeapPump pump(clock);
  fuzz::FuzzLine line(clock, std::span(data, size));
  fuzz::YesDialogs dialogs;
  Service service(line, pump, dialogs);
  if (service.port.OpenPort(1, 9600) != kPortOpened) return 0;
  GoodsRecord record;
  std::string raw;
  const ResultCode code = ReadGoodsRecord(service.session, "000001", record, &raw);
  fuzz::Require(fuzz::IsKnownResult(code));
  if (code == kOk || code == kRecordDeleted || code == kRecordFaulty) {
    fuzz::Require(raw.size() == kGoodsImageSize);
  }
  if (code == kOk) RequireLive(record);
  if (code == kRecordDeleted || code == kRecordFaulty) RequireEmpty(record);
  return 0;
}
