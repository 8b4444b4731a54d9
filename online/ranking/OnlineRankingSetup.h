#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine
class Scene_Online;
class TitleWidgets;

// Builds the ranking layer with its button bar and the dormant information dialog, and
// registers the template the layer makes each weekly list from (with its rows and the ranked
// school's card).
class OnlineRankingSetup {
 public:
  static constexpr const char* DAILY_RANKING_TEMPLATE = "OnlineDailyRanking";
  // Rows the list's viewport shows at once.
  static constexpr int VISIBLE_ROWS = 8;

  static void Register(engine::Engine& engine);
  static void BuildLayer(const TitleWidgets& ui, engine::GameObject& screen, Scene_Online& online);
  static void BuildDailyRanking(engine::GameObject& root);
};
