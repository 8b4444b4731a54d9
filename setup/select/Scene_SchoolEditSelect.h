#pragma once
#include <array>
#include <string>

#include "engine/core/Ref.h"
#include "engine/sprite/RichLabel.h"
#include "engine/sprite/SlicedSprite.h"
#include "engine/sprite/Sprite.h"
#include "setup/common/SetupScreen.h"

class ButtonController;
class SchoolSelectBtn;

// The team slot screen: the team for the next activity is taken from the four own teams and,
// in a single or two-player match, from a fifth slot (4) that plays a generated team. In
// SINGLE and MULTI side 0 and then side 1 pick and confirm, and the court selection follows;
// in the other modes one tap on a card's choose button saves and moves on by the mode.
class Scene_SchoolEditSelect : public SetupScreen {
 public:
  static constexpr int SCHOOL_SLOT_NUM = 4;
  static constexpr int LEAVE_SCHOOL_NO = 4;
  static constexpr const char* EVENT_REFUSAL_TEXT = "イベントに参加中のため\n選択できません";

  void ClickSelectBtn(int _btnNo);
  void ClickSchoolBtnOther() { ClickSelectBtn(LEAVE_SCHOOL_NO); }
  void ClickDetailsBtn(int _no);
  void ClickDecisionBtn();
  void ClickPlayerBtn(int _no);
  void ClickAreaSelectBtn();
  void ClickReturnBtn();
  void ClickGameWatchingBtn();
  void ClickLockBtn(int _no);
  void LayerEnd(SceneManager::LayerCloseType _closeType) override;
  void StartCallBack();

  bool IsAllPlayerDecision() const { return isDecisionPlayer[0] && isDecisionPlayer[1]; }
  int GetNoDecisionPlayerNo() const;
  int GetSelectSchoolNo(int _playerNo) const { return selectSchoolNo[static_cast<std::size_t>(_playerNo)]; }
  void SetSelectSchoolNo(int _playerNo, int _schoolNo) { selectSchoolNo[static_cast<std::size_t>(_playerNo)] = _schoolNo; }
  bool CheckUnlockEditLimit(int _schoolNo) const;
  int NowPlayerNo() const { return nowPlayerNo; }
  int CurrentChooseNo() const { return currentChooseNo; }
  bool IsDecisionPlayer(int _playerNo) const { return isDecisionPlayer[static_cast<std::size_t>(_playerNo)]; }

  // Scene data.
  std::array<engine::Ref<SchoolSelectBtn>, SCHOOL_SLOT_NUM> selectBtnList;
  engine::Ref<ButtonController> leaveBtn;
  engine::Ref<engine::GameObject> selectFrameAnchor;
  std::array<engine::Ref<engine::Sprite>, 2> playerMark;
  engine::Ref<engine::GameObject> playerBtnAnchor;
  std::array<engine::Ref<ButtonController>, 2> playerBtn;
  engine::Ref<ButtonController> decisionBtn;
  engine::Ref<ButtonController> areaSelectBtn;
  engine::Ref<engine::Sprite> pleaseChoiceSchool;
  engine::Ref<engine::GameObject> pleaseChoiceEditSchool;
  engine::Ref<engine::RichLabel> pleaseChoiceEditSchoolText;
  engine::Ref<engine::GameObject> layoutAnchor;
  engine::Ref<engine::GameObject> gameWatchingAnchor;
  engine::Ref<ButtonController> gameWatchingBtn;
  engine::Ref<engine::GameObject> gameWatchingTextOn;
  engine::Ref<engine::GameObject> gameWatchingTextOff;
  engine::Ref<engine::SlicedSprite> gameWatchingBtnBaloon;

 protected:
  AudioManager::BGM_INDEX Music() const override;
  void Show() override;

 private:
  static bool IsMatchMode();
  void ResetData();
  void SelectSchool(int _no);
  void ChangePlayer(int _no);
  void SaveSelectSchoolNo();
  void UpdateSelectFramePos(int _btnNo);
  void UpdatePlayerMarkPos(int _playerNo, int _btnNo);
  void ChangePlayerTextureType(bool _gameWatching);
  // The card of a slot, or the fifth slot's button for 4.
  engine::GameObject* SlotObject(int _btnNo) const;
  void SetDecisionAlpha(float _alpha);
  void ShowPrompt(int _playerNo);
  void SetPrompt(const std::string& _name);
  void SetWatchingButton(bool _on);
  void FadeBaloon(float _delay);
  void SetBaloonAlpha(float _alpha);
  bool IsRefusedByEvent(int _btnNo) const;
  void MoveNextByMode();
  void ReturnScene();

  int nowPlayerNo = 0;
  int playerNoTemp = 0;
  std::array<bool, 2> isDecisionPlayer{};
  std::array<bool, 2> isSelectSchool{};
  std::array<int, 2> selectSchoolNo{};
  int currentChooseNo = -1;
  std::array<bool, SCHOOL_SLOT_NUM> isUseNationalExpedition{};
  std::array<bool, SCHOOL_SLOT_NUM> isUseTournament{};
};
