#pragma once

namespace engine {
class Engine;
}

// Registers the gacha screen's stored template "Scene_Gacha".
class GachaSetup {
 public:
  static void Register(engine::Engine& engine);

  GachaSetup() = delete;
};
