#pragma once
#include <vector>

#include "backend/records/UserData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class RichLabel;
class TextMesh;
}  // namespace engine
class CharaUniform;

// The ranking list's pop-up card for one ranked school: title, name, prefecture, founding
// year, week's and total record, rank, and a model dressed a frame after it has popped in.
// Every value comes from another player's record and is made safe before it is shown.
class OnlineRankingUser : public engine::Component {
 public:
  static constexpr float OPEN_DELAY = 0.1f;
  static constexpr float POP_TIME = 0.2f;
  static constexpr float HIDE_DELAY = 0.3f;

  // Scene data.
  engine::Ref<engine::TextMesh> textAchieve;
  engine::Ref<engine::TextMesh> textName;
  engine::Ref<engine::TextMesh> textAddress;
  engine::Ref<engine::TextMesh> textSchoolFounding;
  engine::Ref<engine::RichLabel> textWeekBattle;
  engine::Ref<engine::RichLabel> textTotalBattle;
  engine::Ref<engine::TextMesh> textNum;
  engine::Ref<engine::GameObject> dialog;
  engine::Ref<engine::GameObject> Frame;
  engine::Ref<engine::GameObject> charaAnchor;
  engine::Ref<CharaUniform> charaObj;
  std::vector<engine::Ref<engine::GameObject>> selectRacketObj;

  int uniformNo = 0;
  int genderNo = 0;
  bool showFlg = false;
  bool deleteOkFlg = false;
  bool showOkFlg = true;

  void Show(UserData user, int index);
  void Hide();
  void ClickHide();
  bool IsShowDialog() const;
  void HideSelectPen();

  void OnEnable() override;

 private:
  void Open();
  void Dress();

  bool enabledOnce_ = false;
};
