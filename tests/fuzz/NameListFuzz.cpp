// Name lists (assets/text): one damaged list among the shipped ones. A bad list is a
// DataLoadError; a list that loads always gives names within the player-name limit.
#include <fuzzer/FuzzedDataProvider.h>
#include "engine/core/BuildPaths.h"

#include <array>
#include <map>
#include <string>

#include "FuzzSupport.h"
#include "data/catalogue/DataLoadError.h"
#include "data/catalogue/TextAsset.h"
#include "data/school/SchoolData.h"
#include "data/tables/GameDataParams.h"
#include "engine/core/Random.h"

namespace {

// The index drawn from the input picks one of these, and the error check depends on the other
// three staying as shipped.
constexpr std::array<std::string_view, 4> kLists = {SchoolData::SCHOOL_NAME_LIST, SchoolData::FIRST_NAME_LIST,
                                                     SchoolData::FIRST_NAME_GIRL_LIST, SchoolData::LAST_NAME_LIST};

// The shipped lists, read once.
const std::map<std::string, std::string, std::less<>>& Shipped() {
  // The lambda fills the map on the first call and the static keeps it, so later runs in the same
  // process read no files.
  static const auto lists = [] {
    std::map<std::string, std::string, std::less<>> texts;
    TextAsset::Source files = TextAsset::FileSource(std::string(engine::BuildPaths::AssetDir()) + "/text");
    // A file that cannot be read becomes an empty text, so each name in kLists has an entry and
    // the lookup in the source below finds it.
    for (std::string_view name : kLists) texts[std::string(name)] = files(name).value_or("");
    return texts;
  }();
  return lists;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  // The range is inclusive at both ends, hence size() - 1. Index and seed are taken first because
  // the list text then uses up the rest of the input.
  const std::string_view damaged = kLists[input.ConsumeIntegralInRange<std::size_t>(0, kLists.size() - 1)];
  const uint32_t seed = input.ConsumeIntegral<uint32_t>();
  const std::string text = input.ConsumeRemainingBytesAsString();
  SchoolData::SetNameListSource([&](std::string_view name) -> std::optional<std::string> {
    if (name == damaged) return text;
    return Shipped().find(name)->second;
  });
  try {
    SchoolData::LoadNameList();
  } catch (const DataLoadError& error) {
    // Three lists are the shipped ones, so a load error has to name the file of the damaged one.
    FUZZ_CHECK(error.file() == TextAsset::FileName(damaged));
    return 0;
  }
  // The seed comes from the input too, so a failing input draws the same names when replayed.
  engine::Random::Seed(seed);
  for (int i = 0; i < 4; ++i) {
    FUZZ_CHECK(TextAsset::CharCount(SchoolData::GetRandomCharacterName(i % 2 == 1)) <=
               GameDataParams::CHARACTER_NAME_CHAR_LIMIT);
    FUZZ_CHECK(!SchoolData::GetRandomSchoolName(i == 0).empty());
  }
  return 0;
}
