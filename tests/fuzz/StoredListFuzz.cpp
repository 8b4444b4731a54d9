// Stored lists: the binary object graph behind Base64 text in the preference store.
#include <variant>
#include <vector>

#include "FuzzSupport.h"
#include "engine/serial/BinaryListFormat.h"

using engine::BinaryListFormat;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> bytes(data, data + size);
  std::optional<BinaryListFormat::List> list = BinaryListFormat::Read(bytes);
  if (!list) return 0;
  // Whatever reads as a list is written back as the same list.
  std::optional<BinaryListFormat::List> again = std::visit(
      [](const auto& items) { return BinaryListFormat::Read(BinaryListFormat::Write(items)); }, *list);
  FUZZ_CHECK(again && *again == *list);
  return 0;
}
