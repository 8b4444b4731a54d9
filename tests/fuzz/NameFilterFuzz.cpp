// The name filter: what another player typed, under the rules of a typed name.
#include <fuzzer/FuzzedDataProvider.h>

#include <string>

#include "FuzzSupport.h"
#include "data/catalogue/TextAsset.h"
#include "engine/text/TextElements.h"
#include "engine/text/Utf16.h"
#include "framework/input/CutomCharacterList.h"
#include "framework/input/InputFieldCustom.h"

namespace {

const CutomCharacterList& Shipped() {
  static const CutomCharacterList set = [] {
    CutomCharacterList s;
    s.SetCustomFont(CutomCharacterList::DefaultCustomFont());
    return s;
  }();
  return set;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  const int limit = input.ConsumeIntegralInRange(0, 12);
  const std::string text = input.ConsumeRemainingBytesAsString();
  const std::string name = InputFieldCustom::CleanOutsideText(text, limit);
  FUZZ_CHECK(TextAsset::IsValidUtf8(name));
  FUZZ_CHECK(name.find('\0') == std::string::npos && name.find('\n') == std::string::npos);
  for (std::string_view element : engine::TextElements(name)) FUZZ_CHECK(Shipped().CheckCanUseElement(element));
  // Half-width katakana count half, so a limit of n holds at most 2n units.
  if (limit != 0) FUZZ_CHECK(engine::Utf16Length(name) <= 2 * limit);
  FUZZ_CHECK(name.size() <= text.size());
  InputFieldCustom::CheckBlankOnly(text);
  InputFieldCustom::DeleteanNotUseCharacter(text);
  return 0;
}
