#pragma once
#include <array>

#include "engine/core/Ref.h"
#include "engine/sprite/RichLabel.h"
#include "setup/common/SetupScreen.h"
#include "framework/store/PreferenceKeys.h"

// The menu of the three events: the online national expedition, the daily tournament and the
// random match. The last two need a profile signed up in the expedition. A status line tells
// whether the player takes part in the running tournament, whether one is held, or how many
// days are left until the next one, by the server clock.
class Scene_EventSelect : public SetupScreen {
 public:
  static constexpr const char* DEFINE_SIGN_UP = PreferenceKeys::DEFINE_SIGN_UP;
  static constexpr const char* DEFINE_OPEN_RANKING = PreferenceKeys::DEFINE_OPEN_RANKING;
  static constexpr const char* SIGN_UP_MESSAGE = "全国遠征でプロフィールを\n設定してください";

  void ClickEventBtn(int _eventNo);
  void ClickReturnBtn();
  void LayerEnd(SceneManager::LayerCloseType _closeType) override;
  void ReturnScene();
  void ShowTournamentData();

  // Scene data: [0] the status word, [1] the days-left line; and the groups holding them.
  std::array<engine::Ref<engine::RichLabel>, 2> jointText;
  std::array<engine::Ref<engine::GameObject>, 2> tournamentDataObj;

 protected:
  AudioManager::BGM_INDEX Music() const override { return AudioManager::BGM_INDEX::MENU; }
  void Show() override;

 private:
  void ShowGroup(int _no);
};
