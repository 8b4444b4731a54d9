// UTF-16 cuts and text elements over any bytes: names and messages are cut by UTF-16 unit.
#include <fuzzer/FuzzedDataProvider.h>

#include <string>

#include "FuzzSupport.h"
#include "data/catalogue/TextAsset.h"
#include "engine/text/TextElements.h"
#include "engine/text/Utf16.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  // Both ranges reach below zero and can pass the end of a short text, so cuts with out-of-range
  // arguments are covered too.
  const int start = input.ConsumeIntegralInRange(-4, 64);
  const int length = input.ConsumeIntegralInRange(-4, 64);
  const std::string needle = input.ConsumeRandomLengthString(8);
  const std::string text = input.ConsumeRemainingBytesAsString();

  const int units = engine::Utf16Length(text);
  const std::string part = engine::Utf16Substring(text, start, length);
  // A negative length has to give an empty part: for length -3 the bound is max(-3, 0) = 0 units.
  FUZZ_CHECK(engine::Utf16Length(part) <= std::max(length, 0));
  FUZZ_CHECK(engine::Utf16Length(engine::Utf16Substring(text, start)) <= units);
  FUZZ_CHECK(engine::Utf16Length(engine::Utf16Remove(text, start, length)) <= units);
  FUZZ_CHECK(engine::Utf16ToByteOffset(text, start) <= text.size());
  const int at = engine::Utf16IndexOf(text, needle, start);
  // -1 means not found, and a position equal to the text's length is still accepted.
  FUZZ_CHECK(at >= -1 && at <= units);

  std::string joined;
  for (std::string_view element : engine::TextElements(text)) joined += element;
  FUZZ_CHECK(joined == text);
  // The round trip and the equal counts are asked of valid UTF-8 only; the checks above hold for
  // any bytes.
  if (TextAsset::IsValidUtf8(text)) {
    FUZZ_CHECK(engine::ToUtf8(engine::ToUtf16(text)) == text);
    FUZZ_CHECK(static_cast<int>(engine::ToUtf16(text).size()) == units);
    FUZZ_CHECK(TextAsset::CharCount(text) == units);
    // A cut may fall between the two units of a surrogate pair, and the part must still be valid
    // UTF-8.
    FUZZ_CHECK(TextAsset::IsValidUtf8(part));
  }
  return 0;
}
