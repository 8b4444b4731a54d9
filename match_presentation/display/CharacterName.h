#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/sprite/RichLabel.h"
#include "engine/sprite/SlicedSprite.h"

// One name plate over a human side's player in charge: the player's name, the serve countdown
// and, in a two-player match, the touch counter. The countdown runs on the frame time while
// the plate is active.
class CharacterName : public engine::Component {
 public:
  // The plate background of team 0 in a two-player match.
  static constexpr engine::Color MULTI_BACK_COLOR{227.0f / 255.0f, 253.0f / 255.0f, 232.0f / 255.0f, 1.0f};

  // Scene data.
  engine::Ref<engine::RichLabel> charaName;
  engine::Ref<engine::SlicedSprite> charaNameBack;
  engine::Ref<engine::GameObject> timeAnchor;
  engine::Ref<engine::RichLabel> timeText;
  engine::Ref<engine::GameObject> cntAnchor;
  engine::Ref<engine::RichLabel> cntText;

  float cntAnchorLocalPosXDef = 0.0f;
  bool isSingle = true;
  float time = 0.0f;
  bool isFinishTime = true;

  void Init(bool single = true);
  void SetName(const std::string& name);
  void SetCnt(int num);
  void HideCnt();
  void StartTimeLimit(float _time);
  void FinishTimeLimit();
  bool IsFinishTimeLimit() const { return isFinishTime && time <= 0.0f; }
  float GetTime() const { return time; }
  void ChangeBackMultiColor();

  void Update() override;

 private:
  bool IsTimeShown() const { return timeAnchor && timeAnchor->activeSelf(); }
  void ShowTime(bool show);
  void SetCntX(float x);
  void WriteTime();
};
