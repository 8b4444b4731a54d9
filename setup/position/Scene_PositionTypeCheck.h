#pragma once
#include <array>

#include "data/school/SchoolTeamStore.h"
#include "data/tables/GameDataParams.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "setup/common/SetupScreen.h"
#include "setup/details/PositionCheckPlayerData.h"

// The POSITION_TYPE_CHECK screen: the team in the school editor's buffer on a small field,
// each player at the place the formation gives its slot; two taps exchange two players. The
// return button hands the new order back to the editor; the back key drops it.
class Scene_PositionTypeCheck : public SetupScreen {
 public:
  static constexpr int PLAYER_NUM = SchoolTeamStore::SCHOOL_MEMBER_NUM;
  static constexpr float PLAYER_CHANGE_MOVE_TIME = 0.25f;
  static constexpr float PICTURE_SWAP_TIME = 0.041666668f;

  // Scene data.
  std::array<engine::Ref<PositionCheckPlayerData>, PLAYER_NUM> playerObj{};
  engine::Ref<engine::GameObject> fieldLowerLeftAnchor;
  engine::Ref<engine::GameObject> fieldUpperRightAnchor;
  engine::Ref<engine::GameObject> liberoAnchor;
  std::array<engine::Color, static_cast<int>(GameDataParams::PositionType::MAX)> nameBackColor{};
  std::array<engine::Ref<engine::GameObject>, 2> selectFrame{};

  void ClickPlayer(int _no);
  void ClickReturnBtn();
  void ClickAllUnlockFormationBtn();
  void LayerEnd(SceneManager::LayerCloseType _closeType) override;
  void ReturnScene();
  void ResetData();
  void ShowField();
  void OnCompleteMovePlayer();
  void StartCallBack();

  const std::array<SchoolTeamStore::CharacterData, PLAYER_NUM>& NowCharaData() const { return nowCharaData; }
  int SelectPlayerNo() const { return selectPlayerNo; }
  bool IsCanChangePlayer() const { return isCanChangePlayer; }

 protected:
  AudioManager::BGM_INDEX Music() const override { return AudioManager::BGM_INDEX::TEAM_EDIT; }
  void Show() override;

 private:
  void ShowRecord(int _marker, const SchoolTeamStore::CharacterData& _record);
  void SetPicture(int _marker, int _slot);
  void ShowFrame(int _frame, int _marker);
  GameDataParams::PositionType SlotType(int _slot) const;

  std::array<SchoolTeamStore::CharacterData, PLAYER_NUM> nowCharaData{};
  int selectPlayerNo = -1;
  bool isCanChangePlayer = true;
};
