#pragma once
#include <memory>
#include <string>

#include "data/catalogue/CatalogueData.h"

namespace engine {
class GameObject;
class TemplateRegistry;
}  // namespace engine

// The game data the resident scene holds: catalogue rows, name lists and the allowed-character
// set, read and checked at start-up so a damaged file stops the program with a clear message
// before the first frame.
class GameDataSetup {
 public:
  // Reads every catalogue file and name list; throws DataLoadError naming the file and row.
  static std::shared_ptr<CatalogueData> LoadAll();
  // Reads the allowed-character set (one line of UTF-8 text); throws DataLoadError naming the
  // file when it is missing, empty or not a usable set.
  static std::string LoadCustomFont(const std::string& path);
  // The data layer's side of the framework's seams: the uniform catalogue shortcut and the
  // gravity every screen build restores.
  static void InstallHooks();
  // Puts the catalogue managers under `parent`, registers their templates and the dressed
  // character models, and connects the save store and the school-team store to them.
  static void BuildManagers(engine::GameObject& parent, CatalogueData&& data);
};
