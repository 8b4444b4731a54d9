#pragma once
#include <array>
#include <deque>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/sprite/TextMesh.h"
#include "framework/core/SingletonCustom.h"
#include "match/context/MatchController.h"
#include "match/controller/ControllerData.h"
#include "match/controller/FingerFrame.h"
#include "framework/store/PreferenceKeys.h"

struct MatchContext;

// The touch controller: each human player's half of the screen split into a left half, where a
// drag is a virtual stick (direction and deflection), and a right half, where lifting a finger
// is a tap whose hold time team control turns into the power gauge. In a two-player match the
// upper half of the screen is the second player's, with left and right mirrored.
//
// Positions are design units with the origin at the bottom-left (0..native width, 0..1334):
// the touch picture's interface-camera positions moved by half the design size.
class ControllerManager : public SingletonCustom<ControllerManager>, public MatchController {
 public:
  using TOUCH_TYPE = TouchManager::TOUCH_TYPE;
  static constexpr float STICK_MOVE_MAX = 85.0f;
  static constexpr float FINGER_MOVE_MAX = 85.0f;
  // A left-half drag this long becomes the stick; a right-half drag this long is no tap.
  static constexpr float STICK_START_LENGTH = 10.0f;
  static constexpr float TAP_CANCEL_LENGTH = 75.0f;
  // The second player's half starts at this height.
  static constexpr float PLAYER_SPLIT_Y = 667.0f;
  static constexpr float BACKUP_RESET_TIME = 0.5f;
  static constexpr int PLAYER_MAX = 2;
  static constexpr const char* PREF_IS_SHOW_VIRTUAL_STICK = PreferenceKeys::PREF_IS_SHOW_VIRTUAL_STICK;

  struct StickObj {
    engine::Ref<engine::GameObject> back;
    engine::Ref<engine::GameObject> stick;
    engine::Ref<engine::GameObject> button;
    engine::Ref<engine::TextMesh> btnText;
  };

  // Scene data: when set, a new touch counts only if it lands on this object.
  engine::Ref<engine::GameObject> touchArea;
  std::array<StickObj, PLAYER_MAX> stickObj{};
  bool isShowVirtualStick = true;
  std::array<ControllerData, PLAYER_MAX> controllerData{};
  int playerNum = 1;
  int nowTouchCnt = 0;
  int playerNoTemp = 0;
  engine::Vector3 touchPosTemp;
  // The match's managers (whether team 1 is human); set by the match screen.
  MatchContext* context = nullptr;

  void Init() override;
  // Takes this display frame's touch picture for the next match step.
  void Update() override;
  // The per-step tracking of fingers, sticks and taps.
  void UpdateMethod() override;

  bool IsShowVirtualStick() const override { return isShowVirtualStick; }
  void SetIsShowVirtualStick(bool show);
  // Shows each human side's stick as `isShowVirtualStick` says and its button.
  void ShowStickBases();
  // `isShowVirtualStick` set without the option's save, then the stick bases shown by it.
  void ShowVirtualStick(bool show) override {
    isShowVirtualStick = show;
    ShowStickBases();
  }

  bool IsMove(int no) const override { return Data(no).isMove != -1; }
  engine::Vector3 GetMoveDir(int no) override;
  float GetMoveLength(int no) const override;
  bool IsTap(int no) const override { return Data(no).isTap != -1; }
  float GetTapTime(int no) const override;
  void ResetTapData(int no) override;
  void ResetTouchData(int no, bool bkReset = true) override;
  void SetBtnText(int no, bool action = true) override;

  engine::Vector3 GetTouchPos(TOUCH_TYPE type, int finger) const { return frame_.Pos(type, finger); }
  bool CanTouch(int touchNo) const;
  int CheckPlayerNo(engine::Vector3 pos) const;
  bool CheckLeftArea(int playerNo, engine::Vector3 pos) const;

 private:
  ControllerData& Data(int no) { return controllerData[no == 1 ? 1 : 0]; }
  const ControllerData& Data(int no) const { return controllerData[no == 1 ? 1 : 0]; }
  FingerFrame TakePicture();
  FingerFrame TakeLivePicture(const TouchManager& touch, engine::Vector3 origin) const;
  FingerFrame NextFrame();
  void RenumberOnDown();
  void Track(float dt);
  void TrackRecord(ControllerData& data, int no, float dt);
  void TakeNewFingers();
  void StartRecord(int finger);
  void Release(int finger);
  void UpdateKnobs();
  void RenumberOnUp();
  bool IsPlayerTeam(int teamNo) const;
  bool IsSoloMode() const;
  float NativeWidth() const;
  float NativeHeight() const;

  FingerFrame frame_;
  std::deque<FingerFrame> pictures_;
  // The picture of no finger down, kept while the touch samples and the origin it came from last.
  FingerFrame restPicture_;
  uint64_t restStamp_ = 0;
  engine::Vector3 restOrigin_;
};
