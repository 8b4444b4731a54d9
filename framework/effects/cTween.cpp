/*
 * Attaches tween components to objects and checks their parameter tables. The static Launch adds a
 * component, records it with its object in a list shared by all instances, and passes the table to
 * the instance Launch, which stores the delay when the type is known. The list grows until
 * ClearTweensList is called. The easing calls pass straight to the engine.
 */
#include "framework/effects/cTween.h"

#include "engine/core/Log.h"

namespace {

// Holds only while both enums keep the same numbers: a value inserted into one shifts those after
// it.
engine::EaseType ToEngine(cTween::EASE_TYPE type) { return static_cast<engine::EaseType>(type); }

}  // namespace

void cTween::Launch(engine::GameObject& target, const engine::TweenArgs& _param) {
  target.AddComponent<cTween>();
  mTweensList.emplace_back(&target, target.GetComponent<cTween>());
  // The list entry is already made, so it stays even when the table is refused.
  if (cTween* tween = mTweensList.back().tween.get()) tween->Launch(_param);
}

void cTween::Launch(const engine::TweenArgs& _param) {
  const std::optional<float> type = _param.Float(PARAM_LIST::TYPE);
  // The cast drops the fraction, so 1.9 counts as 1; -1 stands for a missing type and fails the
  // range test below.
  const int kind = type ? static_cast<int>(*type) : -1;
  if (kind >= static_cast<int>(TYPE::POS) && kind <= static_cast<int>(TYPE::VALUE)) {
    mAniTime = 0.0f;
    mDelayTime = _param.Float(PARAM_LIST::DELAY).value_or(0.0f);
    return;
  }
  // A table without a type is treated as an invalid type rather than a crash.
  if (IsShowLog(SHOW_LOG_TYPE::VERVOSE) || IsShowLog(SHOW_LOG_TYPE::WARNING)) {
    engine::Log::Write("cTween", "無効なタイプ");
  }
}

void cTween::MoveFrom(engine::GameObject& target, engine::TweenArgs& _param) { Launch(target, CleanArgs(_param)); }

void cTween::MoveTo(engine::GameObject&, engine::TweenArgs& _param) { CleanArgs(_param); }

engine::TweenArgs cTween::CleanArgs(engine::TweenArgs& args) { return args; }

bool cTween::IsShowLog(SHOW_LOG_TYPE _data) const {
  // VERVOSE lets every level through; another setting passes only its own level.
  return _data == SHOW_LOG || SHOW_LOG == SHOW_LOG_TYPE::VERVOSE;
}

float cTween::Ease(EASE_TYPE type, float start, float end, float value) const {
  return engine::Easing::Evaluate(ToEngine(type), start, end, value);
}

float cTween::clerp(float start, float end, float value) const { return engine::Easing::Clerp(start, end, value); }

float cTween::punch(float amplitude, float value) const { return engine::Easing::Punch(amplitude, value); }
