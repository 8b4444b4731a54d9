#pragma once
#include "engine/core/Engine.h"

// Registers the online screen's template "Scene_OnlineBattle": the root `Scene_Online` with its
// two profile records, its four layers, the help button, and the server, help and battle
// dialogs. The help pages are read from assets/help/online_help_pages.json when registering.
class OnlineScreenSetup {
 public:
  static constexpr const char* TEMPLATE_NAME = "Scene_OnlineBattle";
  static constexpr const char* HELP_FILE = "online_help_pages.json";

  // Throws DataLoadError naming the file when the help pages cannot be used.
  static void Register(engine::Engine& engine);
  static void BuildScreen(engine::GameObject& screen);
  // The online result screen sends its result through the one backend client; Register calls it.
  static void InstallBattleResultCall();

  OnlineScreenSetup() = delete;
};
