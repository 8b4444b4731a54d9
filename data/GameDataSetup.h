#pragma once
#include <memory>

#include "data/catalogue/CatalogueData.h"

namespace engine {
class GameObject;
class TemplateRegistry;
}  // namespace engine

// The game data the resident scene holds: catalogue rows and name lists, read and checked at
// start-up so a damaged file stops the program with a clear message before the first frame.
class GameDataSetup {
 public:
  // Reads every catalogue file and name list; throws DataLoadError naming the file and row.
  static std::shared_ptr<CatalogueData> LoadAll();
  // Puts the catalogue managers under `parent`, registers their templates and the dressed
  // character models, and connects the save store to them.
  static void BuildManagers(engine::GameObject& parent, CatalogueData&& data);
};
