#pragma once
#include "engine/core/Engine.h"

// Registers the title screen "Scene_Title" with everything it builds by name: the login bonus
// and its cells, the announcement dialogs and the options dialog.
class TitleScreenSetup {
 public:
  static void Register(engine::Engine& engine);
  static void BuildTitle(engine::GameObject& screen);

  TitleScreenSetup() = delete;
};
