#pragma once
#include <array>

#include "match/character/CharaEnums.h"
#include "match/character/CharaStatusData.h"
#include "match/context/MatchController.h"
#include "match/context/MatchHitter.h"
#include "match/context/MatchTeamControl.h"

// The parts of the match's interfaces that most doubles have no use for, answered plainly, so a
// double writes only what its test looks at.
namespace match_testing {

// A player with a settable action state, formation spot and strength.
class PlainHitter : public MatchHitter {
 public:
  bool CheckActionState(CharaActionState state) const override { return actionState == state; }
  engine::Vector3 GetFormationPos(bool) override { return formationPos; }
  CharaStatusData GetStatusData() const override { return statusData; }

  CharaActionState actionState = CharaActionState::STANDARD;
  engine::Vector3 formationPos;
  CharaStatusData statusData;
};

// A team control whose players' hits go nowhere; it counts the touches it is told.
class RelaylessTeamControl : public MatchTeamControl {
 public:
  void CatchBall(CharacterScript&) override {}
  void ServeToss(CharacterScript&, float) override {}
  void ServeShot(CharacterScript&, float, engine::Vector3, bool) override {}
  void Toss(CharacterScript&, float, engine::Vector3, bool) override {}
  void Spike(CharacterScript&, float, engine::Vector3, bool) override {}
  void Attack(CharacterScript&, float, engine::Vector3, bool) override {}
  void Block(CharacterScript&, float, engine::Vector3, bool, bool) override {}
  void MissTouch(CharacterScript&, bool) override {}
  int BallTouchCnt() const override { return touchCnt; }
  void SetBallTouchCnt(int cnt) override { touchCnt = cnt; }
  const std::array<CharacterScript*, 3>& GetFrontZoneChara(int, const CharacterScript*, int* count) override {
    return NoZone(count);
  }
  const std::array<CharacterScript*, 3>& GetBackZoneChara(int, const CharacterScript*, int* count) override {
    return NoZone(count);
  }
  CharacterCursor* GetCursor(int) const override { return nullptr; }
  void UpdateCursorDir(engine::Vector3, int) override {}
  void SetControlChara(CharacterScript*) override {}

  int touchCnt = 0;

 private:
  const std::array<CharacterScript*, 3>& NoZone(int* count) {
    if (count) *count = 0;
    return zone_;
  }
  std::array<CharacterScript*, 3> zone_{};
};

// A touch controller with no finger on it.
class UntouchedController : public MatchController {
 public:
  bool IsMove(int) const override { return false; }
  engine::Vector3 GetMoveDir(int) override { return {}; }
  float GetMoveLength(int) const override { return 0.0f; }
  bool IsTap(int) const override { return false; }
  float GetTapTime(int) const override { return 0.0f; }
  void ResetTapData(int) override {}
  void ResetTouchData(int, bool) override {}
  void SetBtnText(int, bool) override {}
  bool IsShowVirtualStick() const override { return false; }
  void ShowVirtualStick(bool) override {}
};

}  // namespace match_testing
