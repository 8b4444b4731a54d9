/*
 * Turns touch input into one stick and one tap per player. Update() queues finger pictures as
 * display frames come, and UpdateMethod() consumes one per match step: held finger indices move up
 * for new fingers, the records are tracked, downs and ups are applied, the knobs follow, and the
 * indices close up after lifts. The order matters because a record finds its finger only by its
 * index in the current picture. A tap set by a lift lasts until the next UpdateMethod() clears the
 * freed record, so it has to be read between two steps.
 */
#include "match/controller/ControllerManager.h"

#include <algorithm>
#include <cmath>

#include "data/save/GameSaveData.h"
#include "engine/core/Time.h"
#include "engine/prefs/PreferenceStore.h"
#include "framework/screens/GlobalCameraManager.h"
#include "match/context/MatchContext.h"
#include "match/context/MatchTeamControl.h"

using engine::Vector3;
using Mode = GameSaveData::MainGameMode;

namespace {

// Pictures that hold no finger going down or up replace each other, so the queue only grows
// by the events a match step has not read yet; past this many the oldest go.
constexpr size_t kPictureMax = 16;

// The interface camera's round trip leaves float noise on whole design units; a grid finer
// than any touch screen's pixel removes it, so a drag of ten units measures ten.
float Snap(float v) { return std::round(v * 256.0f) / 256.0f; }

}  // namespace

void ControllerManager::Init() {
  isShowVirtualStick = engine::PreferenceStore::Current().GetInt(PREF_IS_SHOW_VIRTUAL_STICK, 1) == 1;
}

void ControllerManager::SetIsShowVirtualStick(bool show) {
  engine::PreferenceStore::Current().SetInt(PREF_IS_SHOW_VIRTUAL_STICK, show ? 1 : 0);
  engine::PreferenceStore::Current().Save();
  // The stick bases are not touched here; they follow at the next ShowStickBases(), which ends
  // every UpdateMethod().
  isShowVirtualStick = show;
}

// ---- The touch picture ----

void ControllerManager::Update() {
  FingerFrame picture = TakePicture();
  // Only a last picture without an edge is overwritten. Quiet, quiet, down, quiet with no step in
  // between leaves down and quiet in the queue, so the down is still there to be read.
  if (!pictures_.empty() && !pictures_.back().HasEdge()) pictures_.back() = picture;
  else pictures_.push_back(picture);
  if (pictures_.size() > kPictureMax) pictures_.pop_front();
}

FingerFrame ControllerManager::TakePicture() {
  auto touch = TouchManager::Instance();
  if (!touch) return FingerFrame{};
  Vector3 origin{NativeWidth() * 0.5f, NativeHeight() * 0.5f, 0.0f};
  bool fingerDown = false;
  for (int f = 0; f < FingerFrame::TOUCH_MAX; ++f) fingerDown = fingerDown || touch->TouchFlg(f);
  if (fingerDown) return TakeLivePicture(*touch, origin);
  // With no finger down the picture holds only the last positions, which move with a new sample.
  if (restStamp_ != touch->SampleStamp() || restOrigin_ != origin) {
    restPicture_ = TakeLivePicture(*touch, origin);
    restStamp_ = touch->SampleStamp();
    restOrigin_ = origin;
  }
  return restPicture_;
}

FingerFrame ControllerManager::TakeLivePicture(const TouchManager& touch, Vector3 origin) const {
  FingerFrame picture;
  for (int f = 0; f < FingerFrame::TOUCH_MAX; ++f) {
    // The last flag that is set wins, so UP outranks MOVE and MOVE outranks DOWN; a finger with no
    // flag keeps MAX.
    for (TOUCH_TYPE t : {TOUCH_TYPE::DOWN, TOUCH_TYPE::MOVE, TOUCH_TYPE::UP}) {
      if (!touch.CheckTouchFlg(t, f)) continue;
      picture.type[f] = t;
    }
    // All three positions are stored whatever the finger's type, because Held() can turn DOWN into
    // MOVE and Pos() then reads the MOVE entry.
    for (int t = 0; t < 3; ++t) {
      Vector3 p = touch.GetTouchPos(static_cast<TOUCH_TYPE>(t), f);
      picture.pos[f][t] = {Snap(p.x + origin.x), Snap(p.y + origin.y), 0.0f};
    }
    // The hit test is made while the picture is taken; CanTouch() later reads only this stored
    // answer.
    picture.onTouchArea[f] = touchArea && touch.CheckHitObject(touchArea.get(), f);
  }
  return picture;
}

// A step with no new picture sees the last fingers still held.
FingerFrame ControllerManager::NextFrame() {
  if (pictures_.empty()) return frame_.Held();
  FingerFrame next = pictures_.front();
  pictures_.pop_front();
  return next;
}

// ---- Per step ----

void ControllerManager::UpdateMethod() {
  frame_ = NextFrame();
  RenumberOnDown();
  Track(engine::Time::DeltaTime());
  TakeNewFingers();
  UpdateKnobs();
  RenumberOnUp();
  ShowStickBases();
}

// The touch input lists its fingers in order, so a new finger at an index already held
// pushes the older fingers one place up.
void ControllerManager::RenumberOnDown() {
  // With a finger held at 0, a new one going down at 0 moves the held record to 1. This has to
  // precede Track(), which would otherwise read the new finger's position into the old record.
  for (int f = 0; f < FingerFrame::TOUCH_MAX; ++f) {
    if (!frame_.Is(TOUCH_TYPE::DOWN, f)) continue;
    bool held = false;
    for (const auto& data : controllerData)
      for (const auto& record : data.touchData) held = held || (record.isTouch && record.fingerNo == f);
    if (!held) continue;
    for (auto& data : controllerData)
      for (auto& record : data.touchData)
        if (record.isTouch && record.fingerNo >= f) ++record.fingerNo;
  }
}

void ControllerManager::Track(float dt) {
  for (auto& data : controllerData)
    for (int no = 0; no < static_cast<int>(data.touchData.size()); ++no) TrackRecord(data, no, dt);
}

void ControllerManager::TrackRecord(ControllerData& data, int no, float dt) {
  TouchData& record = data.touchData[no];
  if (!record.isTouch) {
    // Clears a released record on the step after its lift, which also ends a pending tap. The
    // backup hold time stays until the record has been free for 0.5 seconds.
    data.ResetTouchData(no, record.touchTimeResetTime >= BACKUP_RESET_TIME);
    record.touchTimeResetTime += dt;
    return;
  }
  int f = record.fingerNo;
  // The range is tested first because Is() does not check its index. A finger that vanishes
  // without an UP ends here and makes no tap; the branch above clears the rest on the next step.
  if (f < 0 || f >= FingerFrame::TOUCH_MAX || frame_.Is(TOUCH_TYPE::MAX, f)) {
    record.isTouch = false;
    return;
  }
  // A finger being lifted is still tracked in this step, before Release() runs, so the hold time
  // of its tap includes the step.
  record.touchTime += dt;
  record.touchTimeBk += dt;
  record.prevPos = record.nowPos;
  record.nowPos = frame_.Pos(TOUCH_TYPE::MAX, f);
  if (data.isMove == -1 && record.isTouchLeft && record.GetLength() >= STICK_START_LENGTH) {
    data.isMove = no;
    // The player number comes from the address, so `data` must be an element of `controllerData`,
    // never a copy.
    int player = static_cast<int>(&data - controllerData.data());
    if (isShowVirtualStick && stickObj[player].stick) stickObj[player].stick->transform().SetLocalPosition({});
  }
  // The record is freed while the finger is still down, so the later lift finds no record and
  // makes no tap.
  if (data.isMove != no && !record.isTouchLeft && record.GetLength() >= TAP_CANCEL_LENGTH) data.ResetTouchData(no, false);
}

void ControllerManager::TakeNewFingers() {
  for (int f = 0; f < FingerFrame::TOUCH_MAX; ++f) {
    if (frame_.Is(TOUCH_TYPE::DOWN, f)) {
      if (CanTouch(f)) StartRecord(f);
    } else if (frame_.Is(TOUCH_TYPE::UP, f)) {
      Release(f);
    }
  }
}

void ControllerManager::StartRecord(int finger) {
  touchPosTemp = frame_.Pos(TOUCH_TYPE::DOWN, finger);
  playerNoTemp = CheckPlayerNo(touchPosTemp);
  ControllerData& data = Data(playerNoTemp);
  int no = data.FreeRecord();
  // A player's third finger is ignored until it goes down again with a record free.
  if (no == -1) return;
  bool left = CheckLeftArea(playerNoTemp, touchPosTemp);
  data.touchData[no].Start(finger, touchPosTemp, left);
  if (left) return;
  data.isTouchRightStart = no;
  data.AddTouchDownTime(engine::Time::GameTime());
}

void ControllerManager::Release(int finger) {
  for (auto& data : controllerData) {
    for (int no = 0; no < static_cast<int>(data.touchData.size()); ++no) {
      TouchData& record = data.touchData[no];
      if (!record.isTouch || record.fingerNo != finger) continue;
      // Tested before `isMove` is dropped below. `touchTime` is left alone, so the hold time can
      // still be read until the next step clears the record.
      if (data.isMove != no && !record.isTouchLeft) data.isTap = no;
      record.touchTimeResetTime = 0.0f;
      record.isTouch = false;
      record.fingerNo = -1;
      if (data.isMove == no) data.isMove = -1;
    }
  }
}

void ControllerManager::UpdateKnobs() {
  for (int p = 0; p < PLAYER_MAX; ++p) {
    const StickObj& obj = stickObj[p];
    if (!obj.back || !obj.back->activeSelf() || !obj.stick) continue;
    // The direction's z is the screen's y. A drag of 34 units gives a length of 0.4 and puts the
    // knob 34 units from the centre.
    Vector3 dir = GetMoveDir(p);
    float length = GetMoveLength(p) * STICK_MOVE_MAX;
    obj.stick->transform().SetLocalPosition({dir.x * length, dir.z * length, 0.0f});
  }
}

// The touch input closes the gap a lifted finger leaves.
void ControllerManager::RenumberOnUp() {
  // Runs from the highest index down. With 0 and 1 lifted and 2 still held, the held record goes
  // to 1 and then to 0; counting upwards would leave it at 1.
  for (int f = FingerFrame::TOUCH_MAX - 1; f >= 0; --f) {
    if (!frame_.Is(TOUCH_TYPE::UP, f)) continue;
    for (auto& data : controllerData)
      for (auto& record : data.touchData)
        if (record.fingerNo > f) --record.fingerNo;
  }
}

// A side nobody plays has no button either.
void ControllerManager::ShowStickBases() {
  for (int p = 0; p < PLAYER_MAX; ++p) {
    bool human = IsSoloMode() ? p == 0 : IsPlayerTeam(p);
    if (stickObj[p].back) stickObj[p].back->SetActive(isShowVirtualStick && human);
    if (stickObj[p].button) stickObj[p].button->SetActive(human);
  }
}

// ---- Queries ----

Vector3 ControllerManager::GetMoveDir(int no) {
  ControllerData& data = Data(no);
  return data.isMove == -1 ? Vector3::zero() : data.touchData[data.isMove].GetDir();
}

float ControllerManager::GetMoveLength(int no) const {
  const ControllerData& data = Data(no);
  if (data.isMove == -1) return 0.0f;
  // Deflection from 0 to 1: 34 units of drag give 0.4, and 85 or more give 1.
  return std::min(1.0f, data.touchData[data.isMove].GetLength() / FINGER_MOVE_MAX);
}

float ControllerManager::GetTapTime(int no) const {
  const ControllerData& data = Data(no);
  for (int i = 0; i < static_cast<int>(data.touchData.size()); ++i)
    if (i != data.isMove && !data.touchData[i].isTouchLeft) return data.touchData[i].touchTime;
  return 0.0f;
}

// Using a tap also drops any other finger held on the right half.
void ControllerManager::ResetTapData(int no) {
  ControllerData& data = Data(no);
  // A finger still down on the right half loses its record too, so it must be lifted and put down
  // again to make a tap.
  for (int i = 0; i < static_cast<int>(data.touchData.size()); ++i)
    if (i == data.isTap || !data.touchData[i].isTouchLeft) data.ResetTouchData(i, true);
}

void ControllerManager::ResetTouchData(int no, bool bkReset) {
  ControllerData& data = Data(no);
  for (int i = 0; i < static_cast<int>(data.touchData.size()); ++i) data.ResetTouchData(i, bkReset);
}

void ControllerManager::SetBtnText(int no, bool action) {
  const StickObj& obj = stickObj[no == 1 ? 1 : 0];
  if (obj.btnText) obj.btnText->SetText(action ? "ACTION" : "SHOOT");
}

bool ControllerManager::CanTouch(int touchNo) const {
  if (!touchArea) return true;
  return touchNo >= 0 && touchNo < FingerFrame::TOUCH_MAX && frame_.onTouchArea[touchNo];
}

int ControllerManager::CheckPlayerNo(Vector3 pos) const {
  if (IsSoloMode()) return 0;
  // In a two-player match y 700 belongs to player 1 and y 600 to player 0. When team 1 is not
  // human, the whole screen is player 0's.
  return pos.y >= PLAYER_SPLIT_Y && IsPlayerTeam(1) ? 1 : 0;
}

bool ControllerManager::CheckLeftArea(int playerNo, Vector3 pos) const {
  float half = NativeWidth() * 0.5f;
  // At width 750, x 100 is left for player 0 and right for player 1; the middle, 375, counts as
  // left for both.
  return playerNo == 1 ? pos.x >= half : pos.x <= half;
}

bool ControllerManager::IsPlayerTeam(int teamNo) const {
  // Without a context or team control no side counts as human.
  return context && context->team && context->team->IsPlayer(teamNo);
}

bool ControllerManager::IsSoloMode() const {
  return GameSaveData::CheckSelectMainGameMode(Mode::MINI_GAME) || GameSaveData::CheckSelectMainGameMode(Mode::GACHA);
}

float ControllerManager::NativeWidth() const {
  auto cameras = GlobalCameraManager::Instance();
  return cameras ? static_cast<float>(cameras->GetNativeWidth()) : 750.0f;
}

float ControllerManager::NativeHeight() const {
  auto cameras = GlobalCameraManager::Instance();
  return cameras ? static_cast<float>(cameras->GetNativeHeight()) : 1334.0f;
}
