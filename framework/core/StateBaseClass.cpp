/*
 * Runs a small state machine: SetState stores an init step, a state method and an interval, and
 * Update counts the interval down, runs the init step once and then runs the state on each later
 * call. UpdateMethod follows in every Update, even during the interval. The timers and the Calc
 * helpers take their step from DELTA_TIME, so the pause flags halt them together unless the object
 * uses unscaled time.
 */
#include "framework/core/StateBaseClass.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/core/TimeScaleOwner.h"

namespace {
constexpr const char* kTag = "StateBaseClass";
constexpr int kAll = static_cast<int>(StateBaseClass::PAUSE_LEVEL::ALL);
constexpr int kGame = static_cast<int>(StateBaseClass::PAUSE_LEVEL::GAME);
}  // namespace

void StateBaseClass::SetPauseFlg(PAUSE_LEVEL _level) {
  if (_level == PAUSE_LEVEL::NONE) {
    mPauseFlg = 0;
  } else {
    // Levels add up as bits and are not lifted one by one; NONE clears them all.
    mPauseFlg |= static_cast<int>(_level);
  }
  // ALL and GAME also hold the global time scale at 0. Any other level acts only through
  // DELTA_TIME.
  if ((mPauseFlg & (kAll | kGame)) != 0) {
    TimeScaleOwner::Hold(TimeScaleOwner::Reason::PAUSE, 0.0f);
  } else {
    TimeScaleOwner::Release(TimeScaleOwner::Reason::PAUSE);
  }
}

bool StateBaseClass::CheckPauseFlg(PAUSE_LEVEL _level) { return (mPauseFlg & static_cast<int>(_level)) != 0; }

void StateBaseClass::Awake() {
  mIntervalTime = 0.0f;
  mPauseLevel = 0;
  mStateMethodBackUp = nullptr;
  mStateInitFlg = false;
  mTotalTime = 0.0f;
  mStateTime = 0.0f;
  // Comes last so that a state set inside Init is not wiped by the resets above.
  Init();
}

void StateBaseClass::OnEnable() { Resume(); }

float StateBaseClass::DELTA_TIME() const {
  if (mIsUnscaledDeltaTime) return engine::Time::UnscaledDeltaTime();
  // ALL stops every object that reaches this line, while another level stops only those whose
  // mPauseLevel shares a bit with it. Unscaled objects have returned already and ignore the pause.
  if (mPauseFlg != 0 && ((mPauseFlg & kAll) != 0 || (mPauseFlg & mPauseLevel) != 0)) return 0.0f;
  return engine::Time::DeltaTime();
}

void StateBaseClass::Update() {
  float dt = DELTA_TIME();
  mTotalTime += dt;
  if (mStateDebugFlg) engine::Log::Write(kTag, "mTotalTime = " + std::to_string(mTotalTime));
  // With an interval of 0.5 and steps of 0.25, two updates only count down, the third runs the
  // init step and the fourth runs the state for the first time.
  if (mIntervalTime > 0.0f) {
    mIntervalTime -= dt;
  } else {
    mStateTime += dt;
    if (mStateInitFlg) {
      // A copy: the state may replace itself while it runs.
      StateMethod state = mStateMethod;
      RunLogged(state, " > mStateMethod = null");
    } else {
      StateMethod init = mStateInitMethod;
      RunLogged(init, " > mStateInitMethod = null");
      mStateInitFlg = true;
    }
  }
  UpdateMethod();
}

void StateBaseClass::RunLogged(const StateMethod& method, const char* missingText) {
  if (!method) {
    if (mStateDebugFlg) engine::Log::Write(kTag, gameObject().name() + missingText);
    return;
  }
  if (mStateDebugFlg) engine::Log::Write(kTag, gameObject().name());
  method();
}

void StateBaseClass::SetState(StateMethod _Initmethod, StateMethod _method, float _interval) {
  // Kept because CurrentState answers with the previous state until the new one's init step has
  // run.
  mStateMethodBackUp = mStateMethod;
  mStateTime = 0.0f;
  mStateInitFlg = false;
  mStateInitMethod = _Initmethod;
  mIntervalTime = _interval;
  // An interval of exactly 0 runs the init step inside this call, while mStateMethod still holds
  // the old state, so IsState asked from that step answers for the old one. Other values leave the
  // step to Update.
  if (_interval == 0.0f) {
    mStateInitFlg = true;
    if (_Initmethod) _Initmethod();
  }
  mStateMethod = std::move(_method);
}

void StateBaseClass::SetState(StateMethod _method, float _interval, bool _isInit) {
  // With _isInit the init step of the last SetState is used again; otherwise the new state has
  // none.
  SetState(_isInit ? mStateInitMethod : StateMethod{}, std::move(_method), _interval);
}

// Compared in place: a copy of the state would cost an allocation on every step's check.
bool StateBaseClass::IsState(const StateMethod& _method) const { return CurrentState() == _method; }

StateBaseClass::StateMethod StateBaseClass::GetState() const { return CurrentState(); }

const StateBaseClass::StateMethod& StateBaseClass::CurrentState() const {
  return mStateInitFlg ? mStateMethod : mStateMethodBackUp;
}

void StateBaseClass::ReduceState() {
  // The timers and the backup are left alone, so Update keeps counting with nothing to run.
  mStateMethod = nullptr;
  mStateInitMethod = nullptr;
}

void StateBaseClass::ResetState() { ReduceState(); }

void StateBaseClass::ResetStateInit() { mStateInitMethod = nullptr; }

// The next Update outside an interval runs the stored init step again, without restarting
// mStateTime.
void StateBaseClass::ResetStateInitFlg() { mStateInitFlg = false; }

void StateBaseClass::CalcTranslate(engine::GameObject& _obj, engine::Vector3 _dir) const {
  // The vector is an amount per second, and a paused object gets a step of 0 and stays put.
  _obj.transform().Translate(_dir * DELTA_TIME());
}

void StateBaseClass::CalcRotate(engine::GameObject& _obj, engine::Vector3 _rot) const {
  _obj.transform().Rotate(_rot * DELTA_TIME());
}

void StateBaseClass::CalcScale(engine::GameObject& _obj, engine::Vector3 _scale) const {
  _obj.transform().SetLocalScale(_obj.transform().localScale() + _scale * DELTA_TIME());
}
