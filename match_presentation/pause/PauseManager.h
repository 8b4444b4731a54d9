#pragma once
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/sprite/Sprite.h"
#include "framework/core/SingletonCustom.h"
#include "framework/screens/SceneManager.h"
#include "match_presentation/display/ScoreTable.h"
#include "framework/store/PreferenceKeys.h"

// The pause panel of a match: stops game time, shows the sets so far, and offers sound, help,
// the on-screen pad switch, the own team's details and three confirmed ways out (title, court
// selection, retry); leaving a tournament match for the title forfeits it.
class PauseManager : public SingletonCustom<PauseManager> {
 public:
  static constexpr const char* PAD_ON = "pad_on";
  static constexpr const char* PAD_OFF = "pad_off";
  static constexpr float DIALOG_SIZE_H = 380.0f;
  static constexpr float DIALOG_SIZE_W = 630.0f;

  // Opens the team card of match side `_playerNo`; the team card belongs to the set-up screens
  // above this folder, which fill the hook when they register. Empty: the position button only
  // plays its sound.
  static inline std::function<void(int _playerNo)> openSchoolDetailsHook;

  // Scene data.
  engine::Ref<engine::GameObject> positionButton;
  engine::Ref<engine::GameObject> underButton;
  engine::Ref<engine::Sprite> showControlPadBtn;
  engine::Ref<engine::GameObject> pauseObj;
  engine::Ref<ScoreTable> scoreTable;
  // The match it pauses; set by the match screen before Open.
  MatchContext* context = nullptr;

  void Open();
  bool IsShow() const { return pauseObj && pauseObj->activeSelf(); }
  void ClosePause();
  bool IsActive();
  void LayerEnd(SceneManager::LayerCloseType _closeType);

  void ClickSoundButton();
  void ClickHelpButton();
  void ClickChangeShowControlPad();
  void ClickCloseButton();
  void ClickPositionButton();
  void ClickTitleButton();
  void ClickReturnCoatSelect();
  void ClickRetryButton();

 private:
  void ShowPadSprite();
  void Confirm(const std::string& text, std::function<void()> action);
  void ReturnTitle();
  static void PlayButtonSound();
};
