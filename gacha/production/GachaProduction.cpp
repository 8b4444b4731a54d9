/*
 * Directs the gacha stage: characters walk loops, one is chosen to serve, and its ball or a relay
 * of five balls is struck at the capsules. Init sets the stage and draws the characters,
 * SetProductionType stores the choice, CharaMoveSetPosition brings everyone to their places, and
 * ShootOne or ShootFiveTimes runs the serve. The longer stages are routines that hold
 * isPlayingAnimation true while they run. PlaceOthers fills charaObj, nonPlayChara and
 * nonPlayBall, which the serve and relay then rely on, so it has to run before them.
 */
#include "gacha/production/GachaProduction.h"

#include <algorithm>
#include <cmath>

#include "data/dressing/CharaUniform.h"
#include "data/school/SchoolData.h"
#include "data/tables/ResourceName.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/TimeScaleOwner.h"
#include "framework/geometry/CalcManager.h"
#include "gacha/capsule/GachaCapsule.h"
#include "gacha/production/GachaBall.h"
#include "gacha/production/GachaCharaMovePath.h"
#include "gacha/production/GachaCharacter.h"
#include "match/ball/BallManager.h"

using engine::EaseType;
using engine::Vector3;

namespace {
constexpr float kWalkInTime = 1.0f;
constexpr float kTurnTime = 0.63f;
constexpr float kFaceFrontTime = 0.3f;
constexpr float kCutInBandTime = 0.3f;
constexpr float kCutInHoldTime = 1.5f;
constexpr float kCutInBandOutTime = 0.2f;
constexpr int kRelaySteps = 9;

engine::Vector3 Flat(engine::Vector3 v) { return {v.x, 0.0f, v.z}; }

// Faces the object along `direction` on the floor.
void FaceAlong(engine::GameObject& object, engine::Vector3 direction) {
  Vector3 flat = Flat(direction);
  // Too short a direction has no usable angle, so the object keeps the way it faces.
  if (flat.SqrMagnitude() < 1e-8f) return;
  // Yaw is 0 along +z and 90 along +x, which is why x comes first; the factor turns radians into
  // degrees.
  float yaw = std::atan2(flat.x, flat.z) * 57.29578f;
  object.transform().SetEulerAngles({0.0f, yaw, 0.0f});
}

void SetKinematic(GachaCharacter& chara, bool kinematic) {
  if (chara.rigid) chara.rigid->SetIsKinematic(kinematic);
}
}  // namespace

void GachaProduction::Init() {
  // Kept because the cut-in slides this anchor away and has to start from the same place next
  // time.
  if (cutInCharaAnchor) cutinCharaStartPos = cutInCharaAnchor->transform().position();
  if (ballManager) ballManager->Init();
  isPlayingAnimation = isFive = isRareDecision = false;
  selectCharaNo = 0;
  if (rareCutin) rareCutin->SetActive(false);
  for (std::size_t i = 0; i < rareCutinMask.size(); ++i) {
    if (!rareCutinMask[i]) continue;
    // The resting height is noted before the band is moved out of view; the cut-in later slides it
    // back to this value.
    cutinMaskMovePosY[i] = rareCutinMask[i]->transform().localPosition().y;
    Vector3 p = rareCutinMask[i]->transform().localPosition();
    rareCutinMask[i]->transform().SetLocalPosition({p.x, i == 0 ? CUTIN_BAND_Y : -CUTIN_BAND_Y, p.z});
  }
  // Shared by the calls below so that no two characters get the same path.
  std::vector<int> usedPaths;
  for (int i = 0; i < CHARA_NUM; ++i) StartPathWalk(i, usedPaths);
  DrawNameTable();
  DressCharacters();
  // Runs after the walks are set up, so a walker's startPos is taken on its path and not where the
  // scene placed it.
  for (auto& chara : targetCharaObj)
    if (chara) chara->Init();
}

void GachaProduction::StartPathWalk(int i, std::vector<int>& usedPaths) {
  GachaCharacter* chara = targetCharaObj[static_cast<std::size_t>(i)].get();
  int count = static_cast<int>(charaMovePath.size());
  // Also stops when every path is taken, as the draw below would then never end.
  if (!chara || count <= static_cast<int>(usedPaths.size())) return;
  int index = 0;
  do {
    index = engine::Random::Range(0, count);
  } while (std::find(usedPaths.begin(), usedPaths.end(), index) != usedPaths.end());
  usedPaths.push_back(index);
  GachaCharaMovePath& path = *charaMovePath[static_cast<std::size_t>(index)];
  // The path is brought to the character before its points are read, so the points are those of
  // the moved path.
  path.transform().SetPosition(chara->transform().position());
  std::vector<Vector3> points = path.GetPathPos();
  if (CalcManager::GetHalfProbability()) std::reverse(points.begin(), points.end());
  if (points.empty()) return;
  // The tween places the walker directly, so physics must not move it as well.
  SetKinematic(*chara, true);
  chara->transform().SetPosition(points.front());
  engine::GameObject& walker = chara->gameObject();
  // The points are copied into the callback, so it needs nothing from this call's locals later.
  // The endless loop ends when PlaceOthers stops the walker's tweens.
  engine::Tween::ValueTo(&walker, 0.0f, 1.0f, [&walker, points](float t) {
    Vector3 direction;
    walker.transform().SetPosition(GachaCharaMovePath::PointAt(points, t, &direction));
    FaceAlong(walker, direction);
  }).Time(path.moveTime).Ease(EaseType::linear).Loop(engine::LoopType::Loop);
}

bool GachaProduction::CheckCharaAlreadySelected(int _index, int _teamNo, int _charaNo) const {
  // Only rows before _index count, as the later ones have not been drawn yet in this pass.
  for (int i = 0; i < _index && i < CHARA_NUM; ++i) {
    const auto& row = charaNameTable[static_cast<std::size_t>(i)];
    if (row[0] == _teamNo && row[1] == _charaNo) return true;
  }
  return false;
}

void GachaProduction::DrawNameTable() {
  for (int i = 0; i < CHARA_NUM; ++i) {
    int team = 0, player = 0;
    // Pairs are redrawn until unused, so there must be at least CHARA_NUM different pairs of team
    // and player for the loop to end.
    do {
      team = engine::Random::Range(0, TEAM_NUM);
      player = engine::Random::Range(0, PLAYER_NUM);
    } while (CheckCharaAlreadySelected(i, team, player));
    charaNameTable[static_cast<std::size_t>(i)] = {team, player};
  }
}

void GachaProduction::DressCharacters() {
  using Gender = SchoolData::GenderType;
  for (std::size_t i = 0; i < CHARA_NUM; ++i) {
    int team = charaNameTable[i][0];
    // The uniform follows from the team alone, while the name needs both the team and the player.
    bool female = SchoolData::GetGenderType(team) == Gender::FEMALE;
    if (GachaCharacter* chara = targetCharaObj[i].get())
      if (auto* uniform = chara->gameObject().GetComponentInChildren<CharaUniform>(true))
        uniform->SetUniform(SchoolData::GetUniformNo(team), female);
    if (targetCharaNameText[i]) targetCharaNameText[i]->SetText(SchoolData::GetCharacterName(team, charaNameTable[i][1]));
  }
}

void GachaProduction::CharaNameUpdate() {
  if (!stageCamera || !uiCamera) return;
  for (std::size_t i = 0; i < CHARA_NUM; ++i) {
    if (!targetCharaObj[i] || !charaAnchor[i]) continue;
    // The position goes through screen space because the character and its label are seen by
    // different cameras. The label keeps its own z and sits NAME_OFFSET_Y from the converted
    // point.
    Vector3 screen = stageCamera->WorldToScreenPoint(targetCharaObj[i]->transform().position());
    Vector3 p = uiCamera->ScreenToWorldPoint(screen);
    Vector3 own = charaAnchor[i]->transform().position();
    charaAnchor[i]->transform().SetPosition({p.x, p.y + NAME_OFFSET_Y, own.z});
  }
}

void GachaProduction::StartCameraMove() { StartRoutine(_CameraMove()); }

engine::Routine GachaProduction::_CameraMove() {
  isPlayingAnimation = true;
  if (cameraMoveAnchor[0]) MoveCamera(*cameraMoveAnchor[0], CameraMoveTime[0]);
  // The flag follows this fixed wait and not the tween, whose length comes from CameraMoveTime.
  co_await engine::Wait(SELECT_CHARA_MOVE_TIME);
  isPlayingAnimation = false;
}

void GachaProduction::MoveCamera(const engine::GameObject& anchor, float _time) {
  if (!stageCameraRoot) return;
  // This overload takes the anchor's local position and tilts the root around x only; the one
  // below takes a world position and leaves the angle alone.
  engine::Tween::MoveTo(*stageCameraRoot, anchor.transform().localPosition()).Time(_time).Ease(EaseType::easeOutQuad).Local();
  engine::Tween::RotateTo(*stageCameraRoot, {anchor.transform().eulerAngles().x, 0.0f, 0.0f}, engine::Axes::X)
      .Time(_time)
      .Ease(EaseType::easeOutQuad)
      .Local();
}

void GachaProduction::MoveCamera(Vector3 _vec, float _time) {
  if (stageCameraRoot) engine::Tween::MoveTo(*stageCameraRoot, _vec).Time(_time).Ease(EaseType::easeOutQuad);
}

void GachaProduction::ZoomCamera(float distanceFromTarget, float _time) {
  if (!stageCamera) return;
  // Only the camera moves, straight back from its root, so a zoom can run while MoveCamera is
  // still moving the root.
  engine::Tween::MoveTo(stageCamera->gameObject(), {0.0f, 0.0f, -distanceFromTarget})
      .Time(_time)
      .Ease(EaseType::easeOutExpo)
      .Local();
}

void GachaProduction::SetProductionType(int _selectNo, bool _isFive, bool _isRare) {
  // These values are read by the later steps, so they must be set before CharaMoveSetPosition is
  // called.
  selectCharaNo = _selectNo;
  isFive = _isFive;
  isRareDecision = _isRare;
}

void GachaProduction::CharaMoveSetPosition() {
  // Only the chosen character keeps its name label.
  for (std::size_t i = 0; i < CHARA_NUM; ++i)
    if (charaAnchor[i]) charaAnchor[i]->SetActive(static_cast<int>(i) == selectCharaNo);
  StartRoutine(_CharaMoveSetPosition());
}

// Sends the chosen character to the service spot and the others to their waiting places. The
// others are numbered by k in the order they are met, skipping the chosen one and empty slots, so
// with character 1 chosen, characters 0, 2 and 3 become 0, 1 and 2. The relay uses these numbers
// and not the indexes of targetCharaObj.
void GachaProduction::PlaceOthers() {
  Vector3 spot = serviceAnchor->transform().position();
  int k = 0;
  for (int j = 0; j < CHARA_NUM; ++j) {
    GachaCharacter* chara = targetCharaObj[static_cast<std::size_t>(j)].get();
    if (!chara) continue;
    // Ends the looping walk first, which would otherwise keep pulling the character back to its
    // path.
    engine::Tween::Stop(chara->gameObject());
    if (j == selectCharaNo) {
      engine::Tween::MoveTo(chara->gameObject(), spot).Time(kWalkInTime).Ease(EaseType::easeInOutQuad);
      FaceAlong(chara->gameObject(), spot - chara->transform().position());
      charaObj = chara;
      SetKinematic(*chara, true);
      continue;
    }
    float kf = static_cast<float>(k);
    // For five, the others line up along -x at one, two, three and more times CHARA_DISTANCE; for
    // a single shot they stand aside, each 1 further back in z.
    Vector3 place = spot + (isFive ? Vector3{-CHARA_DISTANCE * (kf + 1.0f), 0.0f, 0.0f}
                                   : Vector3{SINGLE_ASIDE_X, 0.0f, SINGLE_ASIDE_Z - kf});
    engine::Tween::MoveTo(chara->gameObject(), place).Time(CHARA_MOVE_TIME).Ease(EaseType::easeInOutQuad);
    FaceAlong(chara->gameObject(), place - chara->transform().position());
    SetKinematic(*chara, true);
    // Waiting characters stay out of all collisions, the balls' included.
    if (chara->charaCollider) chara->charaCollider->SetEnabled(false);
    nonPlayChara[static_cast<std::size_t>(k)] = chara;
    // The ball is remembered apart from its owner, because the relay moves it from hand to hand.
    nonPlayBall[static_cast<std::size_t>(k)] = chara->ball ? &chara->ball->gameObject() : nullptr;
    ++k;
  }
}

// Walking in and turning take 1 second each and facing front 0.3, so the chosen character is ready
// after 2.3 seconds, or 3.8 with the rare cut-in.
engine::Routine GachaProduction::_CharaMoveSetPosition() {
  isPlayingAnimation = true;
  if (!serviceAnchor) {
    isPlayingAnimation = false;
    co_return;
  }
  PlaceOthers();
  if (cameraMoveAnchor[2]) MoveCamera(*cameraMoveAnchor[2], CameraMoveTime[2]);
  co_await engine::Wait(kWalkInTime);
  if (charaObj) {
    // Done on arrival, so that startPos becomes the service spot.
    charaObj->Init();
    engine::Tween::RotateTo(charaObj->gameObject(), serviceAnchor->transform().eulerAngles()).Time(kWalkInTime);
  }
  co_await engine::Wait(kWalkInTime);
  for (auto& chara : targetCharaObj)
    if (chara) chara->StopRun();
  for (auto& chara : nonPlayChara)
    if (chara) engine::Tween::RotateTo(chara->gameObject(), {0.0f, 0.0f, 1.0f}).Time(kFaceFrontTime);
  co_await engine::Wait(kFaceFrontTime);
  // Physics is given back to the server alone, since its jump is made by setting a velocity.
  if (charaObj) SetKinematic(*charaObj, false);
  // Awaited inside the flag, so the stage counts as busy until the cut-in is over.
  if (isRareDecision) co_await _RareGachaProduction();
  isPlayingAnimation = false;
}

void GachaProduction::ChangeCharaMaterial(int _uniformNo, bool _isFemale) {
  // The cut-in figure is made at the first need and kept; later calls only change its uniform.
  if (!charaUniform && cutInCharaAnchor) {
    engine::GameObject* made = gameObject().engine().templates().Instantiate(ResourceName::CHARA_UNIFORM,
                                                                             cutInCharaAnchor.get());
    if (made) {
      made->transform().SetLocalPosition({});
      made->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
      charaUniform = made->GetComponentInChildren<CharaUniform>(true);
    }
  }
  if (charaUniform) charaUniform->SetUniform(_uniformNo, _isFemale, false, false, 0);
}

engine::Routine GachaProduction::_RareGachaProduction() {
  int team = charaNameTable[static_cast<std::size_t>(selectCharaNo)][0];
  ChangeCharaMaterial(SchoolData::GetUniformNo(team), SchoolData::GetGenderType(team) == SchoolData::GenderType::FEMALE);
  // An earlier cut-in ended with the anchor at x = -800, so it is put back first.
  if (cutInCharaAnchor) cutInCharaAnchor->transform().SetPosition(cutinCharaStartPos);
  if (rareCutin) rareCutin->SetActive(true);
  for (std::size_t i = 0; i < rareCutinMask.size(); ++i)
    if (rareCutinMask[i])
      engine::Tween::MoveTo(*rareCutinMask[i], {0.0f, cutinMaskMovePosY[i], 0.0f}, engine::Axes::Y)
          .Time(kCutInBandTime).Ease(EaseType::linear).Local();
  if (cutInCharaAnchor) {
    engine::GameObject& anchor = *cutInCharaAnchor;
    auto slide = [&anchor](float x, float time, float delay) {
      engine::Tween::MoveTo(anchor, {x, 0.0f, 0.0f}, engine::Axes::X).Time(time).Delay(delay).Ease(EaseType::linear).Local();
    };
    // The three slides follow one another through their delays: a quick entry until 0.25, a slow
    // drift until 1.25 and a quick exit until 1.5 seconds, which is exactly kCutInHoldTime.
    slide(50.0f, 0.25f, 0.0f);
    slide(-50.0f, 1.0f, 0.25f);
    slide(-800.0f, 0.25f, 1.25f);
  }
  if (auto audio = AudioManager::Instance()) audio->SePlay(AudioManager::SE_INDEX::GACHA_CUTIN);
  co_await engine::Wait(kCutInHoldTime);
  // The bands leave after the figure has gone; the routine does not wait for their 0.2 seconds.
  for (std::size_t i = 0; i < rareCutinMask.size(); ++i)
    if (rareCutinMask[i])
      engine::Tween::MoveTo(*rareCutinMask[i], {0.0f, i == 0 ? CUTIN_BAND_Y : -CUTIN_BAND_Y, 0.0f}, engine::Axes::Y)
          .Time(kCutInBandOutTime).Ease(EaseType::easeOutQuad).Local();
}

Vector3 GachaProduction::GetCapsulePosition(int capsule) const {
  const auto& target = capsuleObj[static_cast<std::size_t>(capsule)];
  // A missing capsule gives the origin, so callers always have a point to aim at.
  return target ? target->transform().position() : Vector3{};
}

void GachaProduction::ShootOne() {
  // For a single shot the capsule has the same index as the chosen character. The callback is set
  // before the routine starts, so the hit cannot be missed.
  if (auto& capsule = capsuleObj[static_cast<std::size_t>(selectCharaNo)])
    capsule->hitCallBack = [this](engine::GameObject& obj) { HitProductionCallBack(obj); };
  StartRoutine(_ShootOne());
}

engine::Routine GachaProduction::_ShootOne() {
  isPlayingAnimation = true;
  Vector3 target = GetCapsulePosition(selectCharaNo);
  if (charaObj && charaObj->ball) charaObj->GachaServe(upPower, target, *charaObj->ball, SERVE_INTERVAL);
  for (std::size_t i = 0; i < capsuleObj.size(); ++i)
    if (capsuleObj[i] && static_cast<int>(i) != selectCharaNo) capsuleObj[i]->SetKinematic(true);
  // GachaServe spends one interval on the toss and jump, so the camera sets off as the ball is
  // struck.
  co_await engine::Wait(SERVE_INTERVAL);
  MoveCamera(target + CAPSULE_VIEW_OFFSET, CameraMoveTime[1]);
  co_await engine::Wait(2.0f);
  isPlayingAnimation = false;
}

void GachaProduction::ShootFiveTimes() {
  // Only the last capsule reports its hit, so the zoom and slow motion come once, at the end of
  // the five.
  if (auto& capsule = capsuleObj[CHARA_NUM - 1])
    capsule->hitCallBack = [this](engine::GameObject& obj) { HitProductionCallBack(obj); };
  StartRoutine(_ShootFiveTimes());
}

engine::Routine GachaProduction::_ShootFiveTimes() {
  isPlayingAnimation = true;
  co_await CapsuleRelay();
  MoveCamera(GetCapsulePosition(CHARA_NUM - 1) + CAPSULE_VIEW_OFFSET, CameraMoveTime[1]);
  co_await engine::Wait(1.5f);
  isPlayingAnimation = false;
}

// Serves one ball on every even step, at capsules 0 to 4 in turn, while the odd steps pass the
// waiting balls along. The gap of two steps is needed because a serve takes one interval to toss
// and another to fly. The last ball shows the pattern: ball 3 goes to character 2 at step 5, to 1
// at step 6 and to 0 at step 7, and is served at step 8.
engine::Routine GachaProduction::CapsuleRelay() {
  if (!charaObj) co_return;
  for (int step = 0; step < kRelaySteps; ++step) {
    switch (step) {
      case 0:
        if (charaObj->ball) charaObj->GachaServe(upPower, GetCapsulePosition(0), *charaObj->ball, SERVE_INTERVAL);
        break;
      case 1: Turn(0, RELAY_TURN); break;
      case 2:
        // Ball 0 needs no passing on, as its owner already stands next to the server.
        SeriviceCapsule(0, 1);
        Turn(0, -RELAY_TURN);
        Turn(1, RELAY_TURN);
        break;
      case 3:
        HandBall(1, 0);
        Turn(0, RELAY_TURN);
        Turn(1, -RELAY_TURN);
        Turn(2, RELAY_TURN);
        break;
      case 4:
        SeriviceCapsule(1, 2);
        HandBall(2, 1);
        Turn(0, -RELAY_TURN);
        Turn(1, RELAY_TURN);
        Turn(2, -RELAY_TURN);
        Turn(3, RELAY_TURN);
        break;
      case 5:
        HandBall(3, 2);
        // Two balls move in this step, each one place nearer to the server: ball 3 to character 2,
        // and ball 2 from character 1 to 0.
        HandBall(2, 0);
        Turn(0, RELAY_TURN);
        Turn(1, -RELAY_TURN);
        Turn(2, RELAY_TURN);
        break;
      case 6:
        SeriviceCapsule(2, 3);
        HandBall(3, 1);
        Turn(0, -RELAY_TURN);
        Turn(1, RELAY_TURN);
        break;
      case 7:
        HandBall(3, 0);
        Turn(0, RELAY_TURN);
        break;
      default: SeriviceCapsule(3, 4); break;
    }
    // The wait also follows the last step, so the relay returns when the fifth ball is struck and
    // the camera can then follow it.
    co_await engine::Wait(SERVE_INTERVAL);
  }
}

// `from` names the ball by its first owner, not by who holds it now: HandBall(3, 0) moves ball 3
// to character 0 although character 1 was holding it.
void GachaProduction::HandBall(int from, int to) {
  engine::GameObject* ball = nonPlayBall[static_cast<std::size_t>(from)].get();
  GachaCharacter* holder = nonPlayChara[static_cast<std::size_t>(to)].get();
  if (ball && holder) ball->SetParent(&holder->gameObject(), true);
}

void GachaProduction::SeriviceCapsule(int _ballNo, int _targetNo) {
  engine::GameObject* ballObject = nonPlayBall[static_cast<std::size_t>(_ballNo)].get();
  if (!ballObject || !charaObj) return;
  // The ball is hung on the server first, because the throw later moves it out to the level above
  // the server's parent.
  ballObject->SetParent(&charaObj->gameObject(), true);
  if (auto* ball = ballObject->GetComponent<GachaBall>())
    charaObj->GachaServe(upPower, GetCapsulePosition(_targetNo), *ball, SERVE_INTERVAL);
}

void GachaProduction::RotateChara(GachaCharacter& chara, float angle) {
  // A turn still running is dropped, so that two tweens never pull the same character to different
  // angles.
  engine::Tween::Stop(chara.gameObject());
  engine::Tween::RotateTo(chara.gameObject(), {0.0f, angle, 0.0f}).Time(kTurnTime).Ease(EaseType::easeInOutSine);
}

void GachaProduction::FreezeBalls() {
  // Served balls leave their characters but stay on the stage.
  for (auto* ball : gameObject().GetComponentsInChildren<GachaBall>(true)) {
    if (!ball->rigid) continue;
    // The speed is cleared before the body turns kinematic, so no motion is left over from the
    // flight.
    ball->rigid->SetVelocity({});
    ball->rigid->SetIsKinematic(true);
  }
}

void GachaProduction::HitProductionCallBack(engine::GameObject& obj) {
  // The capsule retags a ball right after this call, so a second touch by the same ball fails this
  // test and does not start the effect again.
  if (!obj.CompareTag("Ball")) return;
  ZoomCamera(HIT_ZOOM_DISTANCE, HIT_ZOOM_TIME);
  StartRoutine(SlowTimeScale(1.0f));
}

engine::Routine GachaProduction::SlowTimeScale(float _slowSeconds) {
  TimeScaleOwner::Hold(TimeScaleOwner::Reason::SLOW_MOTION, SLOW_SCALE);
  // Real time is counted because game time is slowed: at a scale of 0.2, one game second would
  // last five real ones.
  co_await engine::WaitRealtime(_slowSeconds);
  TimeScaleOwner::Release(TimeScaleOwner::Reason::SLOW_MOTION);
}

void GachaProduction::OnDisable() {
  // A stage left during the slow motion gives the time scale back.
  if (TimeScaleOwner::IsHeld(TimeScaleOwner::Reason::SLOW_MOTION)) TimeScaleOwner::Release(TimeScaleOwner::Reason::SLOW_MOTION);
}
