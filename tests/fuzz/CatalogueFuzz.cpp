// Catalogue files (assets/data/*.json): a bad row must be a DataLoadError naming the file and
// row, never another exception or a crash. The first byte picks the catalogue.
#include <fuzzer/FuzzedDataProvider.h>

#include <string>

#include "FuzzSupport.h"
#include "data/catalogue/CatalogueLoader.h"
#include "data/catalogue/DataLoadError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  const int which = input.ConsumeIntegralInRange(0, 5);
  const std::string text = input.ConsumeRemainingBytesAsString();
  try {
    switch (which) {
      case 0: CatalogueLoader::ParseUniforms(CatalogueLoader::UNIFORM_FILE, text); break;
      case 1: CatalogueLoader::ParseBalls(CatalogueLoader::BALL_FILE, text); break;
      case 2: CatalogueLoader::ParseFormations(CatalogueLoader::FORMATION_FILE, text); break;
      case 3: CatalogueLoader::ParseItems(CatalogueLoader::ITEM_FILE, text); break;
      case 4: CatalogueLoader::ParseStages(CatalogueLoader::STAGE_FILE, text); break;
      default: CatalogueLoader::ParseBats(CatalogueLoader::BAT_FILE, text); break;
    }
  } catch (const DataLoadError& error) {
    FUZZ_CHECK(!error.file().empty());
  }
  return 0;
}
