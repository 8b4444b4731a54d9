#pragma once

namespace engine {
class GameObject;
}
class Scene_Online;
class TitleWidgets;
class OnlineRankingRewardManager;
class OnlineRankingRewardListManager;

// Builds the ranking-reward dialog with its manager, and the reward list, on the online screen.
class OnlineRankingRewardSetup {
 public:
  static OnlineRankingRewardManager* BuildRewardDialog(const TitleWidgets& ui, engine::GameObject& screen,
                                                       Scene_Online& online);
  static OnlineRankingRewardListManager* BuildRewardList(const TitleWidgets& ui, engine::GameObject& screen,
                                                         Scene_Online& online);

  OnlineRankingRewardSetup() = delete;
};
