#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/GameDataParams.h"
#include "data/tables/StatusType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CollisionListener.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/MonoBehaviourExtension.h"
#include "match/character/CharaActionClock.h"
#include "match/character/CharaActionTimeData.h"
#include "match/character/CharaEnums.h"
#include "match/character/CharaPoseTable.h"
#include "match/character/CharaRunCycle.h"
#include "match/character/CharaStatusData.h"
#include "match/character/CharaWaypoints.h"
#include "match/contact/ContactRules.h"
#include "match/context/MatchContext.h"
#include "match/context/MatchHitter.h"

class FieldManager;
class MainGameManager;
class MatchBall;
class MatchController;
class MatchCpuAi;
class MatchTeamControl;

// One player body on the desk court: its identity and strength from its school team, its
// physics body, its action state with timers, the code-driven poses of its nine limbs and its
// run cycle, its shadow, its list of automatic behaviours, and how it moves: the force-driven
// step with its speed tiers and cap, turning, the serve strip, runs along a waypoint list that
// steer round other players, the places it aims for and the walks to the bench and back.
//
// The team control builds fourteen from the template "Character", sets `context` and calls Init;
// then once a match frame it runs the player's behaviour (or the human's operation) and then
// UpdateMethod. Everything runs on the match's fixed step.
//
// The model's limbs are the chibi figure's; poses are written in the player's own frame (facing
// +z) and carried onto the figure, which is built facing -z under a half turn.
class CharacterScript : public MonoBehaviourExtension, public MatchHitter, public engine::CollisionListener {
 public:
  using ActionState = CharaActionState;
  using PositionState = CharaPositionState;
  using BodyPartsList = CharaBodyPartsList;
  using ActionTimeData = CharaActionTimeData;
  using StatusData = CharaStatusData;
  using ParamColcData = CharaParamColcData;
  // A behaviour: a routine of this player run once a frame.
  using AiActionMethod = void (CharacterScript::*)();

  struct BodyParts {
    engine::Ref<engine::GameObject> bodyAnchor;
    std::array<engine::Ref<engine::GameObject>, static_cast<int>(CharaBodyPartsList::MAX)> rendererList{};
  };
  struct DebguShowData {
    bool positionStopCheck = false, deffenceArea = false, coverArea = false, ballNearDistance = false,
         personalSpace = false, moveTargetPos = false, spacePos = false, other = false, ai = false;
  };

  static constexpr const char* TEMPLATE_NAME = "Character";
  static constexpr const char* LOG_TAG = "CharacterScript";
  static constexpr float WALK_SPEED = 0.6f;
  static constexpr float SYSTEM_MOVE_SPEED = 1.0f;
  static constexpr float NEAR_DISTANCE = 1.5f;
  static constexpr float SHOOT_BORDER_POWER = 0.5f;
  static constexpr float ACTION_CHANGE_LOCK = 1.0f;
  static constexpr float MOVE_POS_CHANGE_INTERVAL = 0.2f;
  static inline const ActionTimeData actionTimeData{};

  // Instance constants.
  const float JUMP_POWER = 570.0f;
  const float JUMP_POWER_SPIKE = 550.0f;
  const float JUMP_POWER_BACK_ATTACK = 550.0f;
  const float JUMP_POWER_BLOCK = 650.0f;
  const float DIVING_DISTANCE_CORR = 2.0f;
  const float DIVING_POWER = 4.0f;
  const float DIVING_POWER_MAX = 5.5f;
  const float ADD_GRAVITY = 400.0f;
  const float SYSTEM_SPEED_MIN = 1.5f;
  const float SYSTEM_SPEED_MAX = 3.0f;
  const float RUN_SPEED = 1.0f;
  const float STOP_CHECK_DISTANCE = 0.1f;
  const float AVOID_ROT = 25.0f;

  // The match's managers; set by the team control before Init.
  MatchContext* context = nullptr;

  // Body, placed by the template.
  engine::Ref<engine::Rigidbody> rigid;
  engine::Ref<engine::GameObject> obj;
  engine::Ref<engine::CapsuleCollider> charaCollider;
  BodyParts bodyParts;
  engine::Ref<engine::SpriteRenderer> shadow;
  engine::Ref<engine::ParticleSystem> runEffect;
  engine::Ref<engine::ParticleSystem> breakEffect;
  float charaBodySize = 0.0f;
  float charaHeight = 0.0f;

  // Identity and place.
  int teamNo = 0;
  int opponentTeamNo = 1;
  int charaNo = 0;
  int formationNo = 0;
  std::string name;
  int uniformNumber = 0;
  engine::Ref<engine::GameObject> formationAnchor;
  engine::Vector3 formationPos;
  GameDataParams::PositionType positionType = GameDataParams::PositionType::BR;
  PositionState positionState = PositionState::FRONT_ZONE;

  // Strength.
  StatusType charaParam;
  StatusData statusData;
  ParamColcData paramColcData;

  // State and timers.
  CharaActionClock action;
  CharaRunCycle runCycle;
  float throwAnimationTime = 0.0f;
  float controlInterval = 0.0f;
  float moveDelay = 0.0f;
  float actionChangeInterval = 0.0f;
  float movePosChangeInterval = 0.0f;
  float ignoreObstacleTime = 0.0f;
  float runTime = 0.0f;

  // Positions.
  engine::Vector3 prevPos, nowPos, defPos;
  engine::Vector3 gameStartStandbyPos, returnBenchPos, movePos, moveReturnPos, lookBallPos;
  bool isMovePos = false;
  bool isMoveReturn = false;
  float moveSpeedMag = 1.0f;
  CharaWaypoints movePoslist;
  engine::Vector3 rot;

  // Behaviours.
  std::vector<AiActionMethod> aiActionMethod;
  float aiActionTime = 0.0f;
  bool isInitAiAction = false;
  bool isCallAiAction = false;
  std::string debugActionState;
  // The name of the behaviour that ran last.
  std::string_view AiState;
  float ballSearchInterval = 0.0f;
  bool isAttack = false;
  float joyJumpInterval = 0.0f;
  float gaugeValue = 0.0f;
  // Overhand pass (else underhand); the CPU's chosen receiver of its next pass.
  bool isOverToss = false;
  engine::Ref<CharacterScript> targetChara;
  engine::Ref<CharacterScript> frontCharacter;
  bool isMoveOverNet = false;
  bool isBallAction = false;
  DebguShowData debugShowData;

  // ---- Set-up and per frame ----
  void Init(int _teamNo, int _charaNo, int _formationNo, engine::GameObject* _formationAnchor,
            PositionState _positionState, GameDataParams::PositionType _positionType);
  void SettingCharaParameter();
  void UpdateMethod();

  // ---- Appearance, layers and state ----
  void ShowCharacter(bool _show = true);
  bool IsShow() const { return gameObject().activeSelf(); }
  bool CheckCharaHide() const { return !bodyParts.bodyAnchor || !bodyParts.bodyAnchor->activeSelf(); }
  void SettingLayer(std::string_view _layer);
  bool CheckLayer(std::string_view _layer) const;
  void UpdateShadowPos();
  void ResetMotion();
  void ServeStandbyMotion();
  void SpikeChargeMotion();
  void SpikeShotMotion();
  void BlockMotion();
  void TossStandbyMotion();
  void TossAfterMotion();
  void DivingTossStandbyMotion(bool _isRightDiving);
  void UnderTossMotion();
  void UnderTossAfterMotion();
  void MoveAnimation();
  void ResetObjPosition();
  engine::Transform& Parts(BodyPartsList _part) const;
  engine::Transform& Parts(int _part) const { return Parts(static_cast<BodyPartsList>(_part)); }

  void ChangeStandardState(bool _resetMotion = true);
  void ChangeFreezeState(float _time);
  bool CheckActionState(ActionState _state) const final { return action.actionState == _state; }
  ActionState GetActionState() const { return action.actionState; }
  void SetActionState(ActionState _state) { action.actionState = _state; }
  bool CheckPositionType(GameDataParams::PositionType _type) const { return positionType == _type; }
  GameDataParams::PositionType GetPositionType() const { return positionType; }
  void SetPositionType(GameDataParams::PositionType _type);
  bool CheckPositionState(PositionState _state) const { return positionState == _state; }
  PositionState GetPositionState() const { return positionState; }
  void SetPositionState(PositionState _state) { positionState = _state; }
  void SetFormation(int _formationNo, engine::GameObject* _formationAnchor);
  void SetFormationAnchor(engine::GameObject* _formationAnchor) { formationAnchor = _formationAnchor; }
  engine::GameObject* GetFormationAnchor() const { return formationAnchor.get(); }
  bool CheckObj(const engine::GameObject& _obj) const { return &_obj == obj.get() || &_obj == &gameObject(); }

  // ---- Accessors ----
  int TeamNo() const { return teamNo; }
  int CharaNo() const { return charaNo; }
  int FormationNo() const { return formationNo; }
  bool IsMoveReturn() const { return isMoveReturn; }
  float IgnoreObstacleTime() const { return ignoreObstacleTime; }
  void SetIgnoreObstacleTime(float _time) { ignoreObstacleTime = _time; }
  engine::Rigidbody* GetRigid() const { return rigid.get(); }
  engine::CapsuleCollider* GetCollider() const { return charaCollider.get(); }
  float GetCharaBodySize() const { return charaBodySize; }
  const std::string& GetName() const { return name; }
  int GetUniformNumber() const { return uniformNumber; }
  const StatusType& GetCharaParam() const { return charaParam; }
  StatusData GetStatusData() const final { return statusData; }
  float GetControlInterval() const { return controlInterval; }
  float GetMoveInterval() const { return moveDelay; }
  engine::Vector3 GetLookBallPos() const { return lookBallPos; }
  bool IsBallAction() const { return isBallAction; }
  float GetStaminaPer() const { return 1.0f; }
  void ResetPosData();
  void ResetControlInterval(float _time = 0.1f) { controlInterval = _time; }
  void ResetMoveInterval(float _delay = -1.0f) { moveDelay = _delay < 0.0f ? statusData.moveDelay : _delay; }

  engine::Vector3 GetPos(bool _isLocal = false) const;
  engine::Vector3 GetMoveVec() const { return nowPos - prevPos; }
  engine::Vector3 ConvertLocalPos(engine::Vector3 _pos) const { return transform().InverseTransformPoint(_pos); }
  engine::Vector3 ConvertWordVec(engine::Vector3 _vec) const;
  engine::Vector3 ConvertLocalVec(engine::Vector3 _vec) const { return ConvertWordVec(_vec); }

  // Stubs of other sports' characters: nothing calls them.
  bool CheckOutOfBounds(engine::Vector3) const { return false; }
  engine::Vector3 CheckCanIntrusionArea(engine::Vector3 _pos) const { return _pos; }
  engine::Vector3 CheckNoEntryArea(engine::Vector3 _pos) const { return _pos; }

  // ---- Behaviours ----
  void SetAction(AiActionMethod _action, bool _immediate = true, bool _forcibly = false);
  void SetNextAction(AiActionMethod _action, bool _immediate = true);
  bool CheckAiAction(AiActionMethod _action, int _index = 0) const {
    return _index >= 0 && static_cast<std::size_t>(_index) < aiActionMethod.size() &&
           aiActionMethod[static_cast<std::size_t>(_index)] == _action;
  }
  bool FirstActionCall();
  // Runs the current behaviour for this frame.
  void AiAction();
  // The routine's name of a behaviour ("" for none).
  static std::string_view ActionName(AiActionMethod _action);
  void AiStandby() {}
  void AiDespair() {}

  // ---- The rally's automatic behaviours ----
  void AiHandleBall();
  void AiBlockStandby();
  void AiAttackMovePosition();
  void AiMoveBlockPosition();
  void AiMoveFormationPosition();
  // A celebration no screen starts: the scoring team's players jump for joy.
  void SetGoalProduction(int _goalTeam);
  void AiJoy();

  // ---- Serve (the team control's serve set-up) ----
  void ServeStandby();
  void AiServeStandby();
  void ServeWait();
  void AiServeWait();
  // The gauge a CPU server tosses with: a jump serve's starts just under the standing border, so
  // a very weak one still comes out as a standing serve.
  static float CpuServeGauge(bool jump, float power) { return jump ? 0.45f * power + 0.25f - 0.01f : 0.25f * power; }
  void StandServe(float _gaugeValue);
  void JumpServe(float _gaugeValue);
  void AiStandServe();
  void AiJumpServeJump();
  void AiJumpServeShot();

  // ---- Rally commands (the human's operation and the automatic handling); each acts only
  // from STANDARD ----
  void TossAction(float _gaugeValue);
  void AttackAction(float _gaugeValue, bool _canNotSpike = false);
  bool CheckDivingAttack() const;
  void DivingAttack(float _gaugeValue);
  void JumpAction(float _gaugeValue);
  void ChoiceTossTarget();
  // Markers of a prepared touch: they do nothing when run.
  void AiToss() {}
  void AiAttack() {}
  void AiSpike() {}
  void AiJump() {}

  // ---- Hits and contact (a derived character overrides these) ----
  virtual void Toss(bool _isNice = false);
  virtual void Spike();
  virtual void Attack(bool _isNice = false);
  virtual void Block(bool _isNice = false, bool _isMiss = false);
  virtual void MissTouch();
  virtual bool CheckKnockBackChara();
  virtual void ContactBall(bool _isLate = false);
  virtual void CharaKnockBack();
  void OnCollisionEnter(const engine::Collision& collision) override;

  // ---- Movement ----
  void Move(engine::Vector3 _moveDir, float _moveSpeed, float _speedMag = 1.0f, bool _moveRot = true);
  void MoveRot(engine::Vector3 _moveDir, bool _immediate = false, bool _isCanStop = false);
  void LookTarget(engine::Vector3 _pos, bool _immediate = false);
  void LookForward(bool _isImmediately = false);
  void LookBall(bool _immediate = false, bool _ballPosUpdate = false);
  void AddGravity(float _mag = 1.0f);
  void RigidStop();
  void CharaStop();
  bool CheckAir() const;
  engine::Vector3 ConvertServeMoveLimit(engine::Vector3 _vec) const;
  bool MoveTarget(float _maxSpeed, float _stopDistance, float _speedMag = 1.0f);
  bool CheckCharacterFront(engine::Vector3 _dir, float _checkDistance);
  bool CheckChangeTargetPos(engine::Vector3& _movePos);
  engine::Vector3 GetFormationPos(bool _world = true) final;
  void MoveBlockingPos();
  bool CheckMoveBallDropPorediPos() const;
  void MoveBallDropPorediPos();
  void MoveFormationPos();
  void SettingReturnBench(engine::Vector3 _benchPos);
  void AiReturnBench();
  void AiReturnFromBench();
  void SettingGameStartPos(engine::Vector3 _pos);
  bool CheckKickoffPosition() const;
  void StartMovePos(engine::Vector3 _pos, float _moveTime, float _moveSpeedMag = 1.0f, bool _isReturn = false);
  void AiMovePos();
  bool RunTowardTarget(engine::Vector3 _pos, float _maxSpeed, float _speedMag = 1.0f);
  bool RunTargetCertainTime(engine::Vector3 _pos, float _time, float _moveSpeed);

  // ---- MatchHitter ----
  int GetTeamNo() const override { return teamNo; }
  std::string GetCharaName() const override { return name; }
  bool IsServeWait() const override { return CheckActionState(ActionState::SERVE_WAIT); }
  bool IsMovePos() const override { return isMovePos; }
  engine::GameObject& GetRoot() const override { return gameObject(); }
  const engine::GameObject& GetBody() const override { return *obj; }
  float GetCharaHeight() const override { return charaHeight; }
  float GetJumpHeight() const override { return statusData.jumpHeight; }
  int GetOffense() const override { return charaParam.offense; }
  int GetJumpParam() const override { return charaParam.jump; }
  float GetJumpServeShufflePer() const override { return statusData.jumpServeShufflePer; }
  bool IsLibero() const override { return positionType == GameDataParams::PositionType::LIBERO; }
  bool IsBackZone() const override { return positionState == PositionState::BACK_ZONE; }
  bool IsCatchSuccess() const override { return CheckActionState(ActionState::CATCH_SUCCESS); }

  // Sets up the physics world's layer matrix for the players' layers (idempotent).
  static void SettingCollisionLayers();

  void OnEnable() override;
  void OnDisable() override;

 private:
  // Inline: the behaviours reach the managers many times a step.
  FieldManager* FM() const { return context ? context->field : nullptr; }
  MatchBall* BM() const { return context ? context->ball : nullptr; }
  MatchCpuAi* CpuAi() const { return context ? context->cpu : nullptr; }
  void SightBall();
  void InitHandleBall();
  bool HandleBallHalted() const;
  void TryAttack();
  void TryPass();
  bool CountDownAction();
  void RunToPlace(engine::Vector3 place, float maxSpeed, float speedMag);
  MainGameManager* MGM() const { return context ? context->referee : nullptr; }
  MatchTeamControl* MCM() const { return context ? context->team : nullptr; }
  bool InPlay() const;
  bool IsControlChara() const;
  MatchTeamControl* Team() const { return MCM(); }
  MatchController* Controller() const;
  bool IsHumanTeam() const;
  // The touch controller's stick times its deflection for a human side, else zero.
  engine::Vector3 StickVec() const;
  // The aim of each hit for a CPU side.
  engine::Vector3 CpuServeVec() const;
  engine::Vector3 CpuTossVec();
  engine::Vector3 CpuSpikeVec() const;
  engine::Vector3 CpuBlockVec() const;
  engine::Vector3 HitVec(engine::Vector3 cpuVec) const { return IsHumanTeam() ? StickVec() : cpuVec; }
  // The upward part of every jump: 1 + 0.05 per JUMP point.
  float JumpFactor() const;
  bool StandsInFrontZone() const;
  void Dive(float upward);
  void ServeCursorDir();
  void ServeHit(bool isStand);
  void AfterHit(float freezeTime);
  void Land();
  void ApplyContact(ContactRules::Hit hit);
  void ApplyPose(CharaPoseTable::Pose pose);
  // Lays the swing still pending, then the poses.
  void ApplyLimbPoses(std::span<const CharaPoseTable::LimbPose> poses);
  void LayLimbPoses(std::span<const CharaPoseTable::LimbPose> poses);
  void LaySwing();
  void RunStateMethod();
  void OnActionEvent(CharaActionClock::Event event);
  void UpdateOverNetLayer();
  void UpdateRunEffect();
  void LimitJumpAndFloor();
  void CountDownTimers(float dt);
  void PlaySeRun();
  float TeamDepth() const { return TeamLocal(transform().position()).z; }
  void RunTo(engine::Vector3 goal, engine::Vector3 lookPos);
  void TurnTowards(float yaw, bool immediate);
  // Turns the body to `rotation`, unless the last turn asked for the same one and nothing turned
  // the player since: a standing player faces the same way step after step, and every turn
  // teleports its body in the physics world.
  void FaceRotation(engine::Quaternion rotation);
  void SearchDetour();
  void SyncLikeDetourSweep(engine::Vector3 goal);
  // Whether any shown player stands near enough to the swept test capsule to be hit: the cast,
  // which costs a sync of the whole physics world, is made only then.
  bool MayHitPlayer(engine::Vector3 dir, float distance) const;
  static std::vector<CharacterScript*>& ShownPlayers();
  void CaptureRestPose();
  engine::Vector3 TeamLocal(engine::Vector3 world) const;
  float NetDepthWorldZ() const;
  // Written again only when the behaviour changes; inline, as it is asked every step.
  void UpdateDebugActionState() {
    AiActionMethod shown = aiActionMethod.empty() ? nullptr : aiActionMethod.back();
    if (!debugActionShown_ || shown != debugActionMethod_) WriteDebugActionState(shown);
  }
  void WriteDebugActionState(AiActionMethod shown);

  // The limbs' transforms, taken with the rest pose: the figure keeps its limbs for life, and
  // the poses reach them several times a step. A copy of the player starts without them, as
  // they are another figure's.
  struct LimbTransforms {
    std::array<engine::Transform*, static_cast<int>(CharaBodyPartsList::MAX)> of{};
    LimbTransforms() = default;
    LimbTransforms(const LimbTransforms&) {}
    LimbTransforms& operator=(const LimbTransforms&) { return *this; }
  };
  LimbTransforms limbs_;
  // The figure's limbs at rest, onto which the poses are laid.
  std::array<engine::Quaternion, static_cast<int>(CharaBodyPartsList::MAX)> restRotation_{};
  std::array<engine::Vector3, static_cast<int>(CharaBodyPartsList::MAX)> restPosition_{};
  // Each limb's pose in the player's frame, so a pose that sets one angle keeps the others.
  std::array<engine::Vector3, static_cast<int>(CharaBodyPartsList::MAX)> poseEuler_{};
  // Whether the limb's rotation was laid from poseEuler_: the run cycle lays the same angles
  // frame after frame, and an unchanged pose is not turned into a rotation again.
  std::array<bool, static_cast<int>(CharaBodyPartsList::MAX)> poseLaid_{};
  // The run swing is laid once a step, after the player's own step, or before any other pose:
  // a step that runs twice lays only its last angles, which is all the frame shows.
  // Each pair of limbs swings one angle, the right limb the other way: the shoulders' and the
  // legs' angles still to lay.
  // `held`: the pair's limbs were last laid, by the swing, at `heldAngle` and `-heldAngle`.
  struct PendingSwing {
    bool pending = false;
    float angle = 0.0f;
    bool held = false;
    float heldAngle = 0.0f;
    void Pend(float swingAngle) {
      pending = true;
      angle = swingAngle;
    }
  };
  PendingSwing shoulderSwing_;
  PendingSwing legSwing_;
  PendingSwing* SwingOf(BodyPartsList part);
  // The last turn FaceRotation gave the body, and the rotation the player had right after it.
  bool faced_ = false;
  engine::Quaternion facedTarget_;
  engine::Quaternion facedRotation_;
  // Where UpdateShadowPos last put the shadow, with the stamps of its transform and its
  // parent's world pose just after.
  bool shadowPlaced_ = false;
  engine::Vector3 shadowPos_;
  uint64_t shadowStamp_ = 0;
  uint64_t shadowParentStamp_ = 0;
  // The behaviour AiState names, looked up again only when it changes.
  AiActionMethod aiStateMethod_ = nullptr;
  // The behaviour debugActionState names.
  bool debugActionShown_ = false;
  AiActionMethod debugActionMethod_ = nullptr;
};
