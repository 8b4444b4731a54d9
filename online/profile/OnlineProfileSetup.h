#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine
class Scene_Online;
class TitleWidgets;

// Builds the registration layer with its form, the edit dialog, and registers the templates the
// form makes its pick lists and title picker from.
class OnlineProfileSetup {
 public:
  static constexpr const char* PROFILE_LIST_TEMPLATE = "OnlineProfileList";
  static constexpr const char* TACTICS_LIST_TEMPLATE = "OnlineTacticsList";
  static constexpr const char* ACHIEVE_LIST_TEMPLATE = "OnlineAchieveList";
  static constexpr float ROW_SIZE = 95.0f;

  static void Register(engine::Engine& engine);
  static void BuildLayer(const TitleWidgets& ui, engine::GameObject& screen, Scene_Online& online);
  static void BuildEditableDialog(const TitleWidgets& ui, engine::GameObject& screen, Scene_Online& online);
  static void BuildProfileList(engine::GameObject& root);
  static void BuildAchieveList(engine::GameObject& root);
};
