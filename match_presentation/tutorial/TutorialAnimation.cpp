/*
 * Animates the tutorial's guide marks, each through a coroutine that fades in or enables its mark
 * and then loops frame by frame. Play records the type and the selection, then restarts the
 * matching sequence; Hide stops it and clears the mark from view. Each kind of mark has its own
 * handle, flag and clock, so different kinds can run side by side, but they share the single type
 * field, which the finger reads every frame. The static formulas turn a clock value into a local
 * height.
 */
#include "match_presentation/tutorial/TutorialAnimation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "framework/widgets/ColorPalet.h"

namespace {
float Dt() { return engine::Time::DeltaTime(); }
}  // namespace

// ---- Formulas ----

float TutorialAnimation::MoveFingerY(float t) { return (1.0f - std::sin(3.0f * t + HALF_PI)) * 50.0f; }
// Equals 25 * (1 - |cos 3t|): one tap rises to 25 at t = 0.52 and is back at 0 at t = 1.05, the
// point where PushFinger reports the end.
float TutorialAnimation::PushFingerY(float t) { return -25.0f * (std::abs(std::sin(3.0f * t + HALF_PI)) - 1.0f); }
// The cap of 0.25 makes the hold: the finger rises to 70 * 0.25 = 17.5 by about t = 0.23, stays
// there until about 0.77 and returns to 0 at t = 1.
float TutorialAnimation::HoldFingerY(float t) {
  return 70.0f * std::min(-(std::abs(std::sin(std::numbers::pi_v<float> * t + HALF_PI)) - 1.0f), 0.25f);
}
// The fmod keeps the angle between 0 and pi, where the sine is not negative, so the arrow only
// dips below its rest height: -25 at t = 0.79, back to 0 at t = 1.57.
float TutorialAnimation::ArrowY(float t) { return std::sin(std::fmod(2.0f * t, std::numbers::pi_v<float>)) * -25.0f; }

// Replaces y alone, so the x and z the finger got from its anchor stay.
void TutorialAnimation::SetFingerY(float y) {
  if (!finger) return;
  engine::Vector3 p = finger->transform().localPosition();
  finger->transform().SetLocalPosition({p.x, y, p.z});
}

void TutorialAnimation::MoveFinger(float t) { SetFingerY(MoveFingerY(t)); }

// True once the tap is complete, which tells FingerSequence to rest and set the clock back;
// HoldFinger does the same at t = 1.
bool TutorialAnimation::PushFinger(float t) {
  SetFingerY(PushFingerY(t));
  return 3.0f * t >= std::numbers::pi_v<float>;
}

bool TutorialAnimation::HoldFinger(float t) {
  SetFingerY(HoldFingerY(t));
  return t >= 1.0f;
}

// ---- Play and hide ----

// A new sequence of a mark replaces the one running, so a mark shown again starts afresh at
// its normal pace instead of two sequences driving the one mark.
void TutorialAnimation::Restart(engine::RoutineHandle& handle, engine::Routine routine) {
  if (handle) StopRoutine(handle);
  handle = {};
  handle = StartRoutine(std::move(routine));
}

// The type is stored before the restart because the sequences read it. What selectNo means depends
// on the type: an anchor index for finger and arrow, the display variant for the gauge, an index
// into changeColorList for the ball; the areas ignore it.
void TutorialAnimation::Play(Type _type, int selectNo) {
  type = _type;
  ballAniTime = 0.0f;
  switch (_type) {
    case Type::MOVE_FINGER:
    case Type::PUSH_FINGER:
    case Type::HOLD_FINGER:
      fingerAnchorNo = selectNo;
      // The hold runs at half speed, so its motion from t = 0 to 1 takes two seconds.
      fingerAniSpeed = _type == Type::HOLD_FINGER ? HOLD_SPEED : 1.0f;
      Restart(showFinger, FingerSequence());
      break;
    case Type::ARROW_MOVE:
      arrowAnchorNo = selectNo;
      Restart(showArrow, ArrowSequence());
      break;
    case Type::GAUGE_CHARGE:
      gaugeShowDataType = selectNo;
      Restart(showGauge, GaugeSequence());
      break;
    case Type::SHOOT_AREA:
    case Type::DUNK_AREA: Restart(showArea, AreaSequence()); break;
    case Type::CHANGE_BALL_OUTLINE_COLOR:
      // An index outside the list keeps the colour chosen before.
      if (selectNo >= 0 && selectNo < static_cast<int>(changeColorList.size()))
        changeColor = changeColorList[static_cast<std::size_t>(selectNo)];
      Restart(showBall, BallSequence());
      break;
    default: break;
  }
}

// The three finger types share one mark, so any of them hides it. MAX, the default argument, falls
// to the last case and hides all the marks.
void TutorialAnimation::Hide(Type _type) {
  switch (_type) {
    case Type::MOVE_FINGER:
    case Type::PUSH_FINGER:
    case Type::HOLD_FINGER: HideFinger(); break;
    case Type::ARROW_MOVE: HideArrow(); break;
    case Type::GAUGE_CHARGE: HideGauge(); break;
    case Type::SHOOT_AREA:
    case Type::DUNK_AREA: HideArea(); break;
    case Type::CHANGE_BALL_OUTLINE_COLOR: HideBall(); break;
    default:
      HideArrow();
      HideFinger();
      HideGauge();
      HideArea();
      HideBall();
      break;
  }
}

// A mark's sequence ends only while it runs; then the mark is put out of sight.
bool TutorialAnimation::StopMark(bool& isShow, engine::RoutineHandle& handle) {
  if (!handle) return false;
  isShow = false;
  StopRoutine(handle);
  handle = {};
  return true;
}

// The stopped sequence never reaches its own closing lines, so the Hide methods put the mark out
// of sight themselves. Their result from StopMark keeps them from touching a mark that isn't
// running.
void TutorialAnimation::HideArrow() {
  if (StopMark(isShowArrow, showArrow)) SetAlpha(arrow.get(), 0.0f);
}

void TutorialAnimation::HideFinger() {
  if (StopMark(isShowFinger, showFinger)) SetAlpha(finger.get(), 0.0f);
}

void TutorialAnimation::HideGauge() {
  if (!StopMark(isShowGauge, showGauge)) return;
  if (gauge) gauge->SetGauge(0.0f);
  SetGaugeObjects(false);
}

void TutorialAnimation::HideArea() {
  if (!StopMark(isShowArea, showArea)) return;
  for (auto& s : areaBaseTexs) SetAlpha(s.get(), 0.0f);
  for (auto& s : areaTexs) SetAlpha(s.get(), 0.0f);
}

void TutorialAnimation::HideBall() {
  if (StopMark(isShowBall, showBall) && ball) ball->SetEnabled(false);
}

// ---- Sequences ----

void TutorialAnimation::SetAlpha(engine::Sprite* sprite, float alpha) {
  if (!sprite) return;
  engine::Color c = sprite->color();
  c.a = alpha;
  sprite->SetColor(c);
}

// An index out of range or an empty anchor leaves the mark under its present parent. With
// resetPlace the mark then moves exactly onto the new anchor.
void TutorialAnimation::Attach(engine::GameObject& mark, const std::vector<engine::Ref<engine::GameObject>>& anchors,
                               int no, bool resetPlace) {
  if (no < 0 || no >= static_cast<int>(anchors.size()) || !anchors[static_cast<std::size_t>(no)]) return;
  mark.SetParent(anchors[static_cast<std::size_t>(no)].get(), true);
  if (!resetPlace) return;
  mark.transform().SetLocalPosition({});
  mark.transform().SetLocalRotation(engine::Quaternion::identity());
}

engine::Routine TutorialAnimation::FingerSequence() {
  isShowFinger = true;
  if (finger) Attach(finger->gameObject(), fingerAnchor, fingerAnchorNo, IsFinger(type));
  fingerTime = 0.0f;
  // The clock serves first as the alpha, clamped so that the fade ends at exactly 1 after one
  // second, and is then set back to 0 to drive the motion.
  while (fingerTime < 1.0f) {
    fingerTime = std::min(fingerTime + Dt(), 1.0f);
    SetAlpha(finger.get(), fingerTime);
    co_await engine::NextFrame();
  }
  fingerTime = 0.0f;
  while (isShowFinger) {
    fingerTime += Dt() * fingerAniSpeed;
    // The motion follows the latest Play of any mark: after a mark of another kind the finger
    // stays where it is.
    bool rest = false;
    if (type == Type::MOVE_FINGER) MoveFinger(fingerTime);
    else if (type == Type::PUSH_FINGER) rest = PushFinger(fingerTime);
    else if (type == Type::HOLD_FINGER) rest = HoldFinger(fingerTime);
    // A tap or hold pauses between repeats: a hold takes 2 seconds of motion and 0.5 of rest.
    // Sliding never sets rest and runs on.
    if (rest) {
      fingerTime = 0.0f;
      co_await engine::Wait(REST_TIME);
    }
    co_await engine::NextFrame();
  }
  SetAlpha(finger.get(), 0.0f);
}

engine::Routine TutorialAnimation::ArrowSequence() {
  isShowArrow = true;
  if (arrow) Attach(arrow->gameObject(), arrowAnchor, arrowAnchorNo, type == Type::ARROW_MOVE);
  arrowTime = 0.0f;
  while (arrowTime < 1.0f) {
    arrowTime = std::min(arrowTime + Dt(), 1.0f);
    SetAlpha(arrow.get(), arrowTime);
    co_await engine::NextFrame();
  }
  arrowTime = 0.0f;
  while (isShowArrow) {
    arrowTime += Dt();
    if (arrow) {
      engine::Vector3 p = arrow->transform().localPosition();
      arrow->transform().SetLocalPosition({p.x, ArrowY(arrowTime), p.z});
    }
    co_await engine::NextFrame();
  }
  SetAlpha(arrow.get(), 0.0f);
}

// The labels go off even when the gauge is switched on; ShowGaugeLabels then turns on the one that
// fits the fill.
void TutorialAnimation::SetGaugeObjects(bool active) {
  if (gauge) gauge->gameObject().SetActive(active);
  for (auto& label : gaugeTexts)
    if (label) label->SetActive(false);
}

// Variant 2 labels 0 and 1, variant 3 labels 2 and 3, variant 4 labels 4 and 5: the first of a
// pair for the first quarter of the fill.
void TutorialAnimation::ShowGaugeLabels(int variant) {
  // For variant 3 at a fill of 0.4 this gives (3 - 2) * 2 + 1 = 3. An index that matches no label
  // leaves them all off.
  int shown = (variant - 2) * 2 + (gaugeTime < 0.25f ? 0 : 1);
  for (int i = 0; i < static_cast<int>(gaugeTexts.size()); ++i)
    if (auto& label = gaugeTexts[static_cast<std::size_t>(i)]) label->SetActive(i == shown);
}

engine::Routine TutorialAnimation::GaugeSequence() {
  isShowGauge = true;
  SetGaugeObjects(true);
  // Copied once, so a running sequence keeps its variant. Variant 1 shows a full gauge that stands
  // still; those above 1 fill it again and again.
  int variant = gaugeShowDataType;
  if (variant == 1 && gauge) gauge->SetGauge(1.0f);
  co_await engine::Wait(GAUGE_WAIT);
  gaugeTime = 0.0f;
  while (isShowGauge) {
    gaugeTime += Dt() * GAUGE_SPEED;
    if (variant > 1) {
      if (gauge) gauge->SetGauge(std::min(gaugeTime, 1.0f));
      ShowGaugeLabels(variant);
      // At 0.75 per second a fill takes about 1.33 seconds. The clock is set back before the wait,
      // but the gauge itself isn't written until the wait is over, so it stays full for 1.25
      // seconds.
      if (gaugeTime >= 1.0f) {
        gaugeTime = 0.0f;
        co_await engine::Wait(GAUGE_HOLD);
      }
    }
    co_await engine::NextFrame();
  }
  SetGaugeObjects(false);
}

engine::Routine TutorialAnimation::AreaSequence() {
  isShowArea = true;
  showAreaTime = 0.0f;
  while (showAreaTime < 1.0f) {
    showAreaTime += Dt();
    for (auto& s : areaBaseTexs) SetAlpha(s.get(), showAreaTime);
    showAreaTime = std::min(showAreaTime, 1.0f);
    co_await engine::NextFrame();
  }
  // Starting at -pi/2 makes the sine -1 and the alpha 0, so the pulse grows out of nothing. It
  // peaks at (1 + 1) * 0.5 * 0.375 = 0.375 and repeats about every 3.14 seconds.
  showAreaTime = -HALF_PI;
  // The base textures all fade in for either type, but one overlay pulses: entry 1 for the dunk
  // area, otherwise entry 0.
  std::size_t pulsed = type == Type::DUNK_AREA ? 1 : 0;
  while (isShowArea) {
    showAreaTime += 2.0f * Dt();
    float a = (std::sin(showAreaTime) + 1.0f) * 0.5f * AREA_PULSE_MAX;
    if (pulsed < areaTexs.size()) SetAlpha(areaTexs[pulsed].get(), a);
    co_await engine::NextFrame();
  }
  for (auto& s : areaBaseTexs) SetAlpha(s.get(), 0.0f);
  for (auto& s : areaTexs) SetAlpha(s.get(), 0.0f);
}

engine::Routine TutorialAnimation::BallSequence() {
  isShowBall = true;
  showBallTime = 0.0f;
  if (ball) ball->SetEnabled(true);
  while (isShowBall) {
    showBallTime += Dt();
    // Each cycle lasts about a second: a black outline up to 0.5, then changeColor until the clock
    // wraps.
    if (showBallTime > 1.0f) showBallTime = 0.0f;
    if (ball) {
      engine::Color outline = showBallTime <= 0.5f ? ColorPalet::black : changeColor;
      for (engine::Material* material : ball->materials()) material->SetColor(OUTLINE_COLOR, outline);
    }
    co_await engine::NextFrame();
  }
  if (ball) ball->SetEnabled(false);
}
