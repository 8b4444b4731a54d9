#pragma once
#include <array>

#include "engine/math/Vector3.h"

class CharacterCursor;
class CharacterScript;
class MatchChara;
class MatchHitter;

// The team control (both teams' players) as the match screen, the referee and the court
// drive and read it, and as its players reach it for their hits.
class MatchTeamControl {
 public:
  virtual ~MatchTeamControl() = default;
  virtual void Init() = 0;
  virtual void UpdateMethod() = 0;

  // Everyone to the kick-off places.
  virtual void SettingGameStart() = 0;
  virtual void ShowCursor(bool show) = 0;
  // The serving side's slot-0 player walks to the serve place; it is the server (or none).
  virtual MatchChara* SettingServe(int teamNo) = 0;
  // Court players on the layer "InvisibleChara" (true) or "Character" (false).
  virtual void SetCharaLayer(bool invisible) = 0;
  virtual void CharacterStop() = 0;
  // Line-up changes before a serve: slot 5 is the back centre, the libero's only court slot.
  virtual bool IsLibero(int teamNo, int slot) const = 0;
  virtual void ChangeLibero(int teamNo, int slot) = 0;
  virtual void TeamRotation(int teamNo) = 0;
  virtual void ResetRotation(int teamNo) = 0;
  // The set interval: cursors hidden, court players walk to their bench spots of `setNo`.
  virtual void ReturnCharaBench(int setNo) = 0;
  // Cursors shown; court players come back to the mirrored court from the benches.
  virtual void ReturnCharaFromBench() = 0;
  // Court players back on "Character" in their standard state, before the camera turn.
  virtual void SetCourtCharaStandard() = 0;

  // What the camera follows.
  virtual engine::Vector3 GetControlCharaPos(int teamNo) const = 0;
  virtual bool CheckLastTouch(int teamNo) const = 0;
  // The landing side has used all its touches.
  virtual bool CheckLastTouched() const = 0;
  // The player holds the ball.
  virtual bool CheckHaveBall(const MatchChara& chara) const = 0;
  virtual int BallControllTeam() const = 0;

  // What the ball reads: whether a human plays the side, the side's player in charge (none
  // before the players stand), and the holder cleared when the ball is let go.
  virtual bool IsPlayer(int teamNo) const = 0;
  virtual MatchHitter* GetControlChara(int teamNo) const = 0;
  virtual void HaveBallCharaBallRelease() = 0;
  virtual void ResetHaveBallChara() = 0;

  // ---- What the players reach: their hits relayed to the ball with their sounds ----
  virtual void CatchBall(CharacterScript& chara) = 0;
  virtual void ServeToss(CharacterScript& actionChara, float gaugeValue) = 0;
  virtual void ServeShot(CharacterScript& actionChara, float gaugeValue, engine::Vector3 dir, bool isStand) = 0;
  virtual void Toss(CharacterScript& actionChara, float gaugeValue, engine::Vector3 dir, bool isOver) = 0;
  virtual void Spike(CharacterScript& actionChara, float gaugeValue, engine::Vector3 dir, bool miss) = 0;
  virtual void Attack(CharacterScript& actionChara, float gaugeValue, engine::Vector3 dir, bool miss) = 0;
  virtual void Block(CharacterScript& actionChara, float gaugeValue, engine::Vector3 dir, bool nice, bool miss) = 0;
  virtual void MissTouch(CharacterScript& actionChara, bool charaAir) = 0;
  // The side's touches so far in this rally.
  virtual int BallTouchCnt() const = 0;
  virtual void SetBallTouchCnt(int cnt) = 0;
  // The court players of a zone other than `negrectChara`, written in slot order from the start
  // of a shared three-place buffer; the count tells how many places were written.
  virtual const std::array<CharacterScript*, 3>& GetFrontZoneChara(int teamNo, const CharacterScript* negrectChara, int* count = nullptr) = 0;
  virtual const std::array<CharacterScript*, 3>& GetBackZoneChara(int teamNo, const CharacterScript* negrectChara, int* count = nullptr) = 0;
  // The cursor under the side's player in charge, turned along `dirVec`.
  virtual CharacterCursor* GetCursor(int teamNo) const = 0;
  virtual void UpdateCursorDir(engine::Vector3 dirVec, int teamNo) = 0;
  virtual void SetControlChara(CharacterScript* chara) = 0;
};
