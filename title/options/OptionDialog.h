#pragma once
#include "engine/core/Ref.h"
#include "framework/dialogs/SimpleDialogBase.h"
#include "framework/widgets/ButtonController.h"
#include "framework/widgets/SlicedSpriteController.h"
#include "match_presentation/pause/PauseManager.h"

// The options pop-up: control assist, music, effects and voices, each stored at its toggle,
// and on the title a button that restarts the tutorial.
class OptionDialog : public SimpleDialogBase {
 public:
  enum class ButtonType { charaControl = 0, bgm = 1, se = 2, voice = 3 };
  // The same switch pictures as the match's pause panel.
  static constexpr const char* PAD_ON = PauseManager::PAD_ON;
  static constexpr const char* PAD_OFF = PauseManager::PAD_OFF;

  void OpenDialog();
  void ClickToggleButton(ButtonType _type);
  void ClickCloseBtn();
  void ClickDesideBtn();
  void ClickTutorial();
  void LoadParams();
  void ChangeButtonSprite(ButtonController* _button, bool _flg);
  void AddTutorialButton();
  void RemoveTutorialButton();

  bool ToggleState(ButtonType _type) const;

  // Scene data.
  engine::Ref<ButtonController> ctrlAssistButton;
  engine::Ref<ButtonController> bgmButton;
  engine::Ref<ButtonController> seButton;
  engine::Ref<ButtonController> voiceButton;
  engine::Ref<engine::GameObject> tutorial;
  engine::Ref<SlicedSpriteController> back;
  engine::Ref<engine::GameObject> underBtn;

 private:
  bool ctrlAssist = false;
  bool bgmPlay = false;
  bool sePlay = false;
  bool voicePlay = false;
};
