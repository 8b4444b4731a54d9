// Base64 text from the preference store and the cipher.
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "engine/serial/Base64.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> bytes(data, data + size);
  // Any bytes must survive encoding and decoding unchanged, including none at all.
  FUZZ_CHECK(engine::Base64::Decode(engine::Base64::Encode(bytes)) == bytes);

  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto decoded = engine::Base64::Decode(text);
  if (!decoded) return 0;
  // Four characters carry at most three bytes, so 8 characters of input may give no more than 6.
  FUZZ_CHECK(decoded->size() <= size / 4 * 3);
  FUZZ_CHECK(engine::Base64::Decode(engine::Base64::Encode(*decoded)) == *decoded);
  return 0;
}
