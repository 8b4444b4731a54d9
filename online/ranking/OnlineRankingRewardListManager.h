#pragma once
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class RichLabel;
}  // namespace engine
class Scene_Online;

// The ranking-reward list opened from the ranking layer: which title words the wins ranking
// pays. The places, points and items beside them are part of the dialog's template. One page.
class OnlineRankingRewardListManager : public engine::Component {
 public:
  static constexpr int PAGE_NUM = 1;
  static constexpr int ROW_NUM = 3;
  static constexpr float DIALOG_SCALE_TIME = 0.2f;

  // Set by the screen's builder.
  engine::Ref<Scene_Online> sceneOnline;
  engine::Ref<engine::GameObject> mRewardDialog;
  engine::Ref<engine::GameObject> mBackBlock;
  engine::Ref<engine::RichLabel> pageTitle;
  std::array<engine::Ref<engine::RichLabel>, ROW_NUM> achieveName;
  engine::Ref<engine::RichLabel> pageNo;
  std::array<std::string, 2> titleName = {"勝利数 ランキング報酬", "得点率 ランキング報酬"};

  int nowPageNo = 0;

  void ClickRankingRewardList();
  void ShowPage();
  void ClickNextPage();
  void CloseDialog();
  bool IsShowDialog() const;

  // The text of title row `row` of the page on show.
  std::string RowText(int row) const;

  void OnDestroy() override;

 private:
  void HideInvoke();
};
