/*
 * Sets up the court of a match, answers questions about positions on it and drives the match
 * camera. Init picks the court and measures the half-court size, which the conversions, aim points
 * and benches need before they are called. Each frame UpdateMethod steps a running court turn,
 * then picks a camera target from the referee's state and hands it to MoveCamera. World z runs
 * from team 0's end to team 1's, while team-local z starts at a team's own end line.
 */
#include "match/field/FieldManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/catalogue/FormationListManager.h"
#include "data/catalogue/StageData.h"
#include "data/catalogue/StageListManager.h"
#include "data/save/GameSaveData.h"
#include "data/school/SchoolData.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/Easing.h"
#include "framework/geometry/CalcManager.h"
#include "match/context/MatchBall.h"
#include "match/context/MatchChara.h"
#include "match/context/MatchContext.h"
#include "match/context/MatchTeamControl.h"
#include "match/referee/MainGameManager.h"

namespace {

using engine::Vector3;

StageListManager* Stages() { return StageListManager::Instance().get(); }

void Dress(engine::MeshRenderer* renderer, const MaterialData& data) {
  if (!renderer) return;
  renderer->material()->SetName(data.name);
  renderer->material()->SetColor(data.color);
}

}  // namespace

bool FieldManager::IsMulti() { return GameSaveData::CheckSelectMainGameMode(GameSaveData::MainGameMode::MULTI); }

// ---- Set-up ----

void FieldManager::Init() {
  // The order matters: BuildStage needs the court number and measures the half-court size, and
  // both SetupFormation calls place their spots and benches with that size.
  ChooseArea();
  SetupCamera();
  BuildStage();
  SetupFormation(0);
  SetupFormation(1);
  bool noDesk = areaNo == NO_DESK_STAGE_A || areaNo == NO_DESK_STAGE_B;
  if (desk) {
    // The box stays, so the desk is still the desk to the ball and the players.
    for (auto* renderer : desk->gameObject().GetComponentsInChildren<engine::MeshRenderer>(true))
      renderer->SetEnabled(!noDesk);
  }
  if (chairObj) chairObj->SetActive(!noDesk);
  isReverseField = false;
}

void FieldManager::ChooseArea() {
  areaNo = GameSaveData::GetSelectArea(GameSaveData::MainGameMode::NONE);
  int count = Stages() ? Stages()->GetStageNum() : 0;
  // -1 asks for a random court, drawn again at each set-up; an empty catalogue gives court 0.
  if (areaNo == -1) {
    areaNo = count > 0 ? engine::Random::Range(0, count) : 0;
  } else if (areaNo < -1 || areaNo >= count) {
    // A saved number the catalogue does not have would build nothing: play the first court.
    engine::Log::Write(LOG_TAG, "saved court " + std::to_string(areaNo) + " is not in the catalogue; court 0 is played");
    areaNo = 0;
  }
}

void FieldManager::SetupCamera() {
  auto& work = cameraWorkData;
  engine::Transform& camera = cameradData.camera->transform();
  engine::Transform& root = cameradData.root->transform();
  Vector3 euler = camera.localEulerAngles();
  // Multi mode looks straight down: both poses get a pitch of 90 and no pull-back, and the root
  // rises to 29 + 6 = 35.
  if (IsMulti()) {
    work.offsetZ = {0.0f, 0.0f};
    work.gameShowSize = work.gameShowSizeMulti;
    work.rot = {90.0f, 90.0f};
    camera.SetLocalEulerAngles({90.0f, euler.y, euler.z});
    root.SetLocalPosition({work.defLocalPos.x, work.defLocalPos.y + work.multiOffsetY, 0.0f});
  } else {
    camera.SetLocalEulerAngles({work.rot[0], euler.y, euler.z});
    root.SetLocalPosition({0.0f, work.defLocalPos.y, work.defLocalPos.z});
  }
  cameradData.fieldOfViewHalf = cameradData.camera->fieldOfView() * 0.5f;
  cameradData.defPos = camera.localPosition();
  // The view size depends on the camera's height, so it is measured after the root has been placed
  // and before the pull-back below uses it.
  UpdateViewSize();
  cameraOffsetZ = work.offsetZ[0];
  Vector3 def = cameradData.defPos;
  camera.SetLocalPosition({def.x, def.y, def.z - work.offsetZ[0] * cameradData.viewSize.y});
}

void FieldManager::BuildStage() {
  Vector3 back = fieldData.backRight->transform().position();
  Vector3 front = fieldData.frontLeft->transform().position();
  // The default layout gives 9 wide and 9 deep. Set ahead of the catalogue check, so conversions
  // and aim points have their measures even when no stage can be built.
  fieldData.SetHalfCourtSize(back.x - front.x, fieldData.GetCenterPos().z - front.z);
  StageListManager* stages = Stages();
  if (!stages || stages->GetStageNum() == 0) return;
  const StageData& row = stages->GetStageData(areaNo);
  Dress(field.get(), row.GetFieldMaterial());
  Dress(floor.get(), row.GetFloorMaterial());
  if (desk) {
    Dress(desk->gameObject().GetComponent<engine::MeshRenderer>(), row.GetDeskMaterial());
    if (engine::GameObject* rim = desk->gameObject().FindChild("DeskRim")) {
      MaterialData edge = row.GetDeskMaterial();
      edge.color = edge.subColor;
      Dress(rim->GetComponent<engine::MeshRenderer>(), edge);
    }
  }
  // A second set-up of the same screen replaces the stage instead of stacking a second one.
  if (fieldObj) gameObject().engine().Destroy(fieldObj.get());
  engine::GameObject* anchor = fieldData.fieldAnchor.get();
  engine::GameObject* stage = stages->InstantiateObj(areaNo, anchor->transform().position(), engine::Quaternion::identity());
  if (stage) {
    stage->SetParent(anchor);
    fieldObj.Reset(stage);
    if (decorateStage) decorateStage(*stage, areaNo, context);
  }
  // Both look inside the stage object, so they come after fieldObj has been set; set 0 then shows
  // the far side.
  nearsideObj.Reset(BuildScenery(true));
  farsideObj.Reset(BuildScenery(false));
  ShowHideObjectBySetNo(0);
  if (context && context->ball) {
    context->ball->SetBallLook(GameSaveData::GetSelectBallNo(static_cast<int>(GameSaveData::GetSelectMainGameMode())),
                               row.GetBallOutLineColor());
  }
}

// The scenery belongs to the stage object just built: its own copy of the row's decorations.
engine::GameObject* FieldManager::BuildScenery(bool nearside) {
  const StageData* built = fieldObj ? fieldObj->GetComponent<StageData>() : nullptr;
  if (!built) return nullptr;
  return nearside ? built->GetNearSideObject() : built->GetFarSideObject();
}

void FieldManager::SetupFormation(int teamNo) {
  formationNo[static_cast<std::size_t>(teamNo)] = SchoolData::GetCommonFormationNo(teamNo);
  auto formations = FormationListManager::Instance();
  const AnchorList& anchors = Anchors(teamNo);
  if (formations) {
    const auto& players = formations->GetPlayerData(formationNo[static_cast<std::size_t>(teamNo)]);
    Vector3 half = fieldData.halfCourtSize;
    for (int no = 0; no < AnchorList::FORMATION_NUM; ++no) {
      engine::Vector2 p = players[static_cast<std::size_t>(no)].pos;
      // The anchor's parent sits at the net and scales z by -0.5. So y = 0.5 is stored as 0.5 * 2
      // * 9 = 9 and lands 4.5 from the net, while y = 1 lands on the end line.
      anchors.formationAnchor[static_cast<std::size_t>(no)]->transform().SetLocalPosition(
          {(p.x - 0.5f) * half.x, 0.0f, p.y * 2.0f * half.z});
    }
  }
  anchors.benchAnchor->transform().SetPosition(GetBenchPos(teamNo, 0, true));
}

// ---- Anchors and conversions ----

engine::GameObject* FieldManager::GetFormationAnchor(int _teamNo, int _no) const {
  return Anchors(_teamNo).formationAnchor[static_cast<std::size_t>(std::clamp(_no, 0, AnchorList::FORMATION_NUM - 1))].get();
}

Vector3 FieldManager::GetFormationPos(int _teamNo, int _no) const {
  return GetFormationAnchor(_teamNo, _no)->transform().position();
}

float FieldManager::GetCameraHeight() const {
  return cameradData.camera->transform().position().y - objAnchor->transform().position().y;
}

// Gives shares of the whole court: x is 0 in the middle and 0.5 at a side line, z is 0 at the
// team's own end line, 0.5 at the net and 1 at the far end. The height is dropped.
Vector3 FieldManager::ConvertLocalPosPer(Vector3 _pos, int _teamNo) const {
  Vector3 local = ConvertLocalPos(_pos, _teamNo);
  Vector3 half = fieldData.halfCourtSize;
  return {local.x / half.x, 0.0f, local.z / (2.0f * half.z)};
}

Vector3 FieldManager::ConvertPosPerToLocal(Vector3 _posPer) const {
  Vector3 half = fieldData.halfCourtSize;
  return {_posPer.x * half.x, 0.0f, _posPer.z * 2.0f * half.z};
}

Vector3 FieldManager::ConvertPosPerToWorld(Vector3 _posPer, int _teamNo) const {
  return ConvertWorldPos(ConvertPosPerToLocal(_posPer), _teamNo);
}

// Keeps the last result for each team and works it out again only when the world stamp of the line
// or the team anchor has changed. The default layout gives 6 / 18, about 0.33.
float FieldManager::AttackLineDepthPer(int _teamNo) const {
  const engine::Transform& line = GetAttackLineAnchor(_teamNo)->transform();
  uint64_t lineStamp = line.worldStamp();
  uint64_t teamStamp = GetTeamAnchor(_teamNo)->transform().worldStamp();
  LineDepth& kept = attackLineDepth_[_teamNo == 1 ? 1 : 0];
  if (kept.lineStamp != lineStamp || kept.teamStamp != teamStamp)
    kept = {lineStamp, teamStamp, ConvertLocalPosPer(line.position(), _teamNo).z};
  return kept.depth;
}

// ---- Court tests ----

bool FieldManager::CheckInCourt(Vector3 _pos, float r) const {
  // A positive r widens the court on every side, unlike the desk and antenna tests, where it
  // narrows the area. The height is not looked at.
  Vector3 front = fieldData.frontLeft->transform().position();
  Vector3 back = fieldData.backRight->transform().position();
  return front.x - r <= _pos.x && _pos.x <= back.x + r && front.z - r <= _pos.z && _pos.z <= back.z + r;
}

// Any team number other than 0 is tested as team 1. The margin also crosses the centre line: with
// r = 0.5 the halves overlap by a strip 1 wide.
bool FieldManager::CheckInCourt(Vector3 _pos, float _teamNo, float r) const {
  Vector3 front = fieldData.frontLeft->transform().position();
  Vector3 back = fieldData.backRight->transform().position();
  float centreZ = fieldData.GetCenterPos().z;
  bool inX = front.x - r <= _pos.x && _pos.x <= back.x + r;
  // Both halves include the centre line here.
  if (_teamNo == 0.0f) return inX && front.z - r <= _pos.z && _pos.z <= centreZ + r;
  return inX && centreZ - r <= _pos.z && _pos.z <= back.z + r;
}

// Takes a team-local position. There is no far bound, so a point across the net passes too; one
// exactly on the line does not.
bool FieldManager::CheckInFrontZone(Vector3 _localPos, int _teamNo) const {
  return _localPos.z > GetAttackLineAnchor(_teamNo)->transform().localPosition().z;
}

bool FieldManager::CheckOnDesk(Vector3 _pos, float r) const {
  if (!desk) return false;
  const engine::Transform& box = desk->gameObject().transform();
  Vector3 centre = box.position();
  Vector3 scale = box.localScale();
  // The desk stands turned by a quarter turn: its own z runs across the court, its x along it.
  float halfX = desk->size().z * scale.z / 2.0f;
  float halfZ = desk->size().x * scale.x / 2.0f;
  return centre.x - halfX + r <= _pos.x && _pos.x <= centre.x + halfX - r && centre.z - halfZ + r <= _pos.z &&
         _pos.z <= centre.z + halfZ - r;
}

// Covers the opening over the net between the antennas: r narrows it from both sides, and a height
// equal to the net top does not count. z is not tested.
bool FieldManager::CheckAntennaInsideArea(Vector3 _pos, float r) const {
  Vector3 centre = fieldData.GetCenterPos();
  float a = fieldData.antennaAnchor->transform().localPosition().x;
  return centre.x - a + r <= _pos.x && _pos.x <= centre.x + a - r && _pos.y > fieldData.GetNetTopPos().y;
}

bool FieldManager::CheckPosWhichTeamArea(Vector3 _pos, int _teamNo) const {
  // A point on the centre line is team 1's here.
  return (_pos.z >= fieldData.GetCenterPos().z) == (_teamNo == 1);
}

// ---- Aim points and benches ----

Vector3 FieldManager::GetTargetPos(int _teamNo, Vector3 _vec, float _offsetX, float _offsetZ) const {
  Vector3 c = fieldData.GetCenterPos();
  Vector3 half = fieldData.halfCourtSize;
  // Shift and reach add up to half.z, so the far edge stays on the end line and the offset opens a
  // gap at the net. With half.z 9 and _offsetZ 0.5, the area runs from 1 to 9 from the net.
  float shift = half.z * 0.5f + _offsetZ;
  float z0 = _teamNo == 0 ? c.z - shift : c.z + shift;
  float length = _vec.Magnitude();
  if (length == 0.0f) return {c.x, c.y, z0};
  // Square the direction onto the rectangle: a unit diagonal reaches its corner.
  float m = std::max(std::fabs(_vec.x), std::fabs(_vec.z));
  return {c.x + length * (_vec.x / m) * (half.x * 0.5f - _offsetX), c.y,
          z0 + length * (_vec.z / m) * (half.z * 0.5f - _offsetZ)};
}

// Uses the same area as GetTargetPos, but x and z scale separately. Positive z is world +z for
// both teams: towards the net for team 0, towards the end line for team 1.
Vector3 FieldManager::GetTargetPosByPer(int _teamNo, Vector3 _posPer, float _offsetX, float _offsetZ) const {
  Vector3 c = fieldData.GetCenterPos();
  Vector3 half = fieldData.halfCourtSize;
  float a = half.z * 0.5f;
  float middle = _teamNo == 0 ? c.z - (a + _offsetZ) : c.z + (a + _offsetZ);
  return {c.x + _posPer.x * (half.x * 0.5f - _offsetX), c.y, middle + _posPer.z * (a - _offsetZ)};
}

Vector3 FieldManager::GetBenchPos(int _teamNo, int _setNo, bool _benchCenter) const {
  Vector3 b;
  if (StageListManager* stages = Stages(); stages && stages->GetStageNum() > 0)
    b = stages->GetStageData(areaNo).GetBenchPosition(_teamNo);
  Vector3 c = fieldData.GetCenterPos();
  Vector3 half = fieldData.halfCourtSize;
  // b.x is a share of the full width, so 0.5 is a side line; b.z is a share of one half's depth,
  // counted from the centre line.
  float x = c.x + b.x * half.x;
  if (_setNo >= 2) x = c.x + (c.x - x);
  float z = _teamNo == 0 ? c.z - b.z * half.z : c.z + b.z * half.z;
  if (!_benchCenter) {
    bool smooth = areaNo == SMOOTH_BENCH_STAGE_A || areaNo == SMOOTH_BENCH_STAGE_B;
    // Each call draws anew, so a caller that needs a stable spot must keep the result or ask for
    // the bench centre, as SetupFormation does.
    z += smooth ? engine::Random::Range(-BENCH_SCATTER, BENCH_SCATTER) : static_cast<float>(engine::Random::Range(-2, 2));
  }
  return {x, c.y, z};
}

// ---- Dormant queries ----

void FieldManager::TutorialCameraPosReset() {
  cameradData.camera->transform().SetLocalPosition({0.0f, CAMERA_DEFENCE_OFFSET_Y, CAMERA_DEFENCE_OFFSET_Z});
  cameraOffsetZ = 0.9f;
}

int FieldManager::CheckBallWhichTeamArea() const {
  if (!context || !context->ball) return 0;
  return context->ball->GetPosition().z >= fieldData.GetCenterPos().z ? 1 : 0;
}

// Tells whether the ball is heading for the given team's end, not who hit it. At a z speed of 1 or
// less it is false for both teams.
bool FieldManager::CheckBallThrowAirTeam(int _teamNo) const {
  if (!context || !context->ball) return false;
  float vz = context->ball->GetVelocity().z;
  if (std::fabs(vz) <= 1.0f) return false;
  return _teamNo == 0 ? vz < 0.0f : vz > 0.0f;
}

bool FieldManager::CheckBallAir() const {
  if (!context || !context->ball) return false;
  float height = context->ball->GetPosition().y - objAnchor->transform().position().y;
  return height > 1.5f * context->ball->GetBallSize();
}

Vector3 FieldManager::GetFrontZonePos(int _teamNo) const {
  const engine::Transform& line = GetAttackLineAnchor(_teamNo)->transform();
  // Halfway between the attack line and the net.
  float frontDepth = fieldData.halfCourtSize.z - line.localPosition().z;
  // Each team anchor's forward points at the net. By default the zone is 9 - 6 = 3 deep, so the
  // spot is 1.5 past the line.
  return line.position() + GetTeamAnchor(_teamNo)->transform().forward() * (frontDepth * 0.5f);
}

Vector3 FieldManager::GetTargetPos(Vector3 _centerPos, Vector3 _size, Vector3 _vec) {
  return {_centerPos.x + _size.x * _vec.x, _centerPos.y, _centerPos.z + _size.z * _vec.z};
}

bool FieldManager::CheckCameraMoveLimitArea(float _offset) {
  cameradData.offsetPos = cameradData.camera->transform().localPosition();
  return Limit().IsOut(cameradData.offsetPos, _offset);
}

Vector3 FieldManager::GetCameraMoveLimitAreaPos(float _offset) {
  cameradData.offsetPos = cameradData.camera->transform().localPosition();
  return Limit().Clamp(cameradData.offsetPos, _offset);
}

// ---- Camera ----

void FieldManager::UpdateViewSize() {
  engine::Camera& camera = *cameradData.camera;
  cameradData.viewSize = CalcManager::CalcCameraViewSize(camera.fieldOfView(), camera.aspect(), GetCameraHeight());
}

Vector3 FieldManager::ToRootLocal(Vector3 world) const {
  return cameradData.root->transform().InverseTransformPoint(world);
}

void FieldManager::UpdateMethod() {
  cameraChangeInterval -= engine::Time::DeltaTime();
  StepCameraReverse();
  if (!context || !context->referee) return;
  using State = MainGameManager::GameState;
  switch (context->referee->GetGameState()) {
    case State::GAME_START:
    case State::GAME_START_STANDBY:
    case State::SCORE_UP:
    case State::SET_INTERVAL:
    case State::GAME_END_WAIT:
    case State::GAME_END:
      // CameraToRally sets the interval to 1 on each frame it runs, so the camera waits about a
      // second after a rally before it pulls out.
      if (cameraChangeInterval <= 0.0f) CameraToOverview();
      break;
    case State::SERVE_STANDBY:
    case State::SERVE:
      CameraToServe();
      break;
    case State::IN_PLAY:
    case State::SET_INTERVAL_WAIT:
      CameraToRally();
      break;
    case State::NONE:
      break;
  }
  UpdateViewSize();
}

void FieldManager::CameraToOverview() {
  MoveCamera(cameradData.defPos, cameraWorkData.moveSpeedWhenSetPlay, 0, false, cameraWorkData.approachDistance);
}

void FieldManager::CameraToServe() {
  int serveTeam = context->referee->GetSetPlayTeamNo() == 1 ? 1 : 0;
  Vector3 target;
  float approach = cameraWorkData.approachDistance;
  if (IsMulti()) {
    target = GetAttackLineAnchor(serveTeam)->transform().position();
    approach = cameraWorkData.approachDistanceMulti[0];
  } else {
    Vector3 team0 = GetTeamAnchor(0)->transform().position();
    // For team 1's serve the view stays on the receiving side, 0.5 * 9 = 4.5 in front of team 0's
    // end line; x follows the serving team's controlled player.
    target = serveTeam == 0 ? GetServeAnchor(0)->transform().position()
                            : Vector3{0.0f, team0.y, team0.z + 0.5f * fieldData.halfCourtSize.z};
    target.x = context->team ? context->team->GetControlCharaPos(serveTeam).x : target.x;
  }
  MoveCamera(ToRootLocal(target), cameraWorkData.moveSpeedWhenSetPlay, 1, true, approach);
}

void FieldManager::CameraToRally() {
  cameraChangeInterval = 1.0f;
  MatchBall* ball = context->ball;
  if (!ball) return;
  Vector3 target = ball->DropPrediPosGround();
  float approach = cameraWorkData.approachDistanceMulti[1];
  if (!IsMulti()) {
    approach = cameraWorkData.approachDistance;
    float nearZ = GetTeamAnchor(0)->transform().position().z + 0.3f * fieldData.halfCourtSize.z;
    MatchTeamControl* team = context->team;
    // A landing point past team 0's attack line, the far half included, would draw the camera too
    // far forward. It is held at the attack line if team 0 touched last, otherwise at nearZ, 0.3 *
    // 9 = 2.7 from the end line.
    if (CheckInFrontZone(ConvertLocalPos(target, 0), 0)) {
      bool lastTouch = team && team->CheckLastTouch(0);
      target.z = lastTouch ? GetAttackLineAnchor(0)->transform().position().z : nearZ;
    }
    const MatchChara* hitter = ball->LastHitChara();
    // Overrides the choice above: while team 1 has the ball or hit it last, the view waits deep in
    // team 0's half.
    if ((team && team->BallControllTeam() == 1) || (hitter && hitter->GetTeamNo() == 1)) target.z = nearZ;
  }
  float speed = cameraWorkData.moveSpeed + 0.1f * ball->GetVelocity().Magnitude();
  MoveCamera(ToRootLocal(target), speed, 1, true, approach);
}

void FieldManager::MoveCamera(Vector3 _targetPos, float _moveSpeed, int _offsetNo, bool _changeY,
                              float _approachDistance, bool _lerp) {
  // Pitch, pull-back and position share this factor, so they change together. At speed 3 and a
  // frame of 1/60 second it is 0.05: each frame closes 5 percent of the remaining gap.
  float t = _lerp ? engine::Time::DeltaTime() * _moveSpeed : 1.0f;
  engine::Transform& camera = cameradData.camera->transform();
  std::size_t pose = static_cast<std::size_t>(_offsetNo == 1 ? 1 : 0);
  Vector3 euler = camera.localEulerAngles();
  camera.SetLocalEulerAngles({engine::Mathf::Lerp(euler.x, cameraWorkData.rot[pose], t), euler.y, euler.z});
  UpdateViewSize();
  cameraOffsetZ = engine::Mathf::Lerp(cameraOffsetZ, cameraWorkData.offsetZ[pose], t);
  Vector3 p = _targetPos;
  // The root hangs 29 above the court in the normal mode, so an approach distance of 11 puts the
  // camera 18 above it.
  if (_changeY) p.y = -_approachDistance;
  // The pull-back grows with what is visible: a view height of 20 and an offset of 0.7 give 14.
  p.z -= cameradData.viewSize.y * cameraOffsetZ;
  cameradData.offsetPos = p;
  // The target is clamped, not the camera, so the camera eases up to the limit; offsetPos keeps
  // the unclamped point.
  if (Limit().IsOut(p, cameraOffsetZ)) p = Limit().Clamp(p, cameraOffsetZ);
  camera.SetLocalPosition(Vector3::Lerp(camera.localPosition(), p, t));
}

// ---- Court change ----

void FieldManager::SetLocalYaw(engine::GameObject* object, float degrees) {
  if (!object) return;
  Vector3 euler = object->transform().localEulerAngles();
  object->transform().SetLocalEulerAngles({euler.x, degrees, euler.z});
}

void FieldManager::SetWorldYaw(engine::GameObject* object, float degrees) {
  if (!object) return;
  Vector3 euler = object->transform().eulerAngles();
  object->transform().SetEulerAngles({euler.x, degrees, euler.z});
}

// Each call flips between the reversed and the normal view. The yaws are absolute, so repeated
// changes do not add up; the desk's values are 90 higher because it rests at a quarter turn.
void FieldManager::ReverseField(int _setNo) {
  isReverseField = !isReverseField;
  if (isReverseField) {
    engine::Log::Write(LOG_TAG, "反転する");
    bool odd = _setNo % 2 == 1;
    SetLocalYaw(fieldData.net.get(), 0.0f);
    SetLocalYaw(field ? &field->gameObject() : nullptr, odd ? 180.0f : 0.0f);
    SetLocalYaw(floor ? &floor->gameObject() : nullptr, odd ? 180.0f : 0.0f);
    SetLocalYaw(fieldObj.get(), odd ? 180.0f : 0.0f);
    SetLocalYaw(desk ? &desk->gameObject() : nullptr, odd ? 270.0f : 90.0f);
    SetLocalYaw(backgroundAnchor.get(), odd ? 180.0f : 0.0f);
    SetWorldYaw(cameradData.rotationAnchor.get(), 180.0f);
  } else {
    engine::Log::Write(LOG_TAG, "もとに戻す");
    ShowHideObjectBySetNo(_setNo);
    SetWorldYaw(cameradData.rotationAnchor.get(), 0.0f);
  }
}

void FieldManager::ShowHideObjectBySetNo(int setNo) {
  bool odd = setNo % 2 == 1;
  if (nearsideObj) nearsideObj->SetActive(odd);
  if (farsideObj) farsideObj->SetActive(!odd);
}

void FieldManager::StartCameraReverseAnimation(float _time) {
  // A positive reverseTime marks a running turn, so zero is raised to a tiny time: the next step
  // with any elapsed time to speak of then finishes the turn and still flips the net.
  reverseTime = std::max(_time, 0.0001f);
  reverseElapsed = 0.0f;
  netTurned = false;
}

// The turn advances with the match frame, so it stands still while the match is paused.
void FieldManager::StepCameraReverse() {
  if (reverseTime <= 0.0f) return;
  reverseElapsed += engine::Time::DeltaTime();
  // Tested before the turn can end, so one long frame still flips the net, and netTurned keeps it
  // to a single flip. By half time easeOutCubic has covered 1 - 0.125 = 0.875 of the turn, leaving
  // 22.5 degrees.
  if (!netTurned && reverseElapsed >= reverseTime * 0.5f) {
    netTurned = true;
    if (fieldData.net) SetLocalYaw(fieldData.net.get(), fieldData.net->transform().localEulerAngles().y + 180.0f);
  }
  float t = std::min(reverseElapsed / reverseTime, 1.0f);
  SetLocalYaw(cameradData.rotationAnchor.get(), engine::Easing::Evaluate(engine::EaseType::easeOutCubic, 180.0f, 0.0f, t));
  if (t >= 1.0f) {
    reverseTime = 0.0f;
    SetWorldYaw(cameradData.rotationAnchor.get(), 0.0f);
  }
}
