#pragma once
#include "engine/core/Engine.h"
#include "online/dormant/OnlineResultManager.h"

// Registers the templates of the online screen's unused pieces: the match overlay, the result
// layer and the edit layer. Nothing in the game makes them; a screen that wants one
// instantiates it by name.
class OnlineDormantSetup {
 public:
  static constexpr const char* OVERLAY_TEMPLATE = "OnlineUIManager";
  static constexpr const char* RESULT_TEMPLATE = OnlineResultManager::TEMPLATE_NAME;
  static constexpr const char* EDIT_TEMPLATE = "OnlineEdit";

  static void Register(engine::Engine& engine);
  static void BuildOverlay(engine::GameObject& root);
  static void BuildResult(engine::GameObject& root);
  static void BuildEdit(engine::GameObject& root);

  OnlineDormantSetup() = delete;
};
