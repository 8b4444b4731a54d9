// Help pages (assets/help/help_pages.json): a damaged file reads as nothing, never a crash.
#include <string>

#include "FuzzSupport.h"
#include "engine/sprite/ArtLibrary.h"
#include "framework/dialogs/HelpPageBook.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string json(reinterpret_cast<const char*>(data), size);
  auto sets = HelpPageBook::Parse(json, "fuzz");
  if (!sets) return 0;
  for (const auto& set : *sets) {
    FUZZ_CHECK(!set.pages.empty());
    for (const auto& page : set.pages) FUZZ_CHECK(engine::ArtLibrary::IsSafeName(page.name));
  }
  return 0;
}
