#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "framework/core/BoundMethod.h"

// A component run as a state machine, stepped once a frame, and the owner of the global pause
// mask, which pauses the engine's time scale through TimeScaleOwner.
class StateBaseClass : public engine::Component {
 public:
  using StateMethod = BoundMethod<>;

  enum class PAUSE_LEVEL : int {
    NONE = 0,
    ALL = 1,
    GAME = 2,
    EFFECT_CUT_IN = 4,
    EFFECT = 8,
    CHARACTER = 16,
    OBJECT = 32,
    MAX = 64,
  };

  // NONE clears the mask; any other level adds its bits. While the mask holds ALL or GAME the
  // pause holds the time scale at 0 (TimeScaleOwner); otherwise it gives its share back.
  static void SetPauseFlg(PAUSE_LEVEL _level);
  static bool CheckPauseFlg(PAUSE_LEVEL _level);
  static int GetPauseMask() { return mPauseFlg; }

  float GetStateTime() const { return mStateTime; }
  float GetTotalTime() const { return mTotalTime; }
  void SetPauseLevel(PAUSE_LEVEL level) { mPauseLevel = static_cast<int>(level); }
  void SetUnscaledDeltaTime(bool unscaled) { mIsUnscaledDeltaTime = unscaled; }
  void SetStateDebugFlg(bool on) { mStateDebugFlg = on; }

  void Awake() override;
  void OnEnable() override;
  // Subclasses with their own per-frame step call this first.
  void Update() override;

 protected:
  float DELTA_TIME() const;

  void SetState(StateMethod _Initmethod, StateMethod _method, float _interval = 0.0f);
  void SetState(StateMethod _method, float _interval = 0.0f, bool _isInit = false);
  bool IsState(const StateMethod& _method) const;
  // IsState(StateMethod(owner, method)) for a check made every step.
  template <class C>
  bool IsState(const C* owner, void (C::*method)()) const {
    return CurrentState().IsBoundTo(owner, method);
  }
  StateMethod GetState() const;
  void ReduceState();
  void ResetState();
  void ResetStateInit();
  void ResetStateInitFlg();

  void CalcTranslate(engine::GameObject& _obj, engine::Vector3 _dir) const;
  void CalcRotate(engine::GameObject& _obj, engine::Vector3 _rot) const;
  void CalcScale(engine::GameObject& _obj, engine::Vector3 _scale) const;
  void StatePause() {}
  void StateResume() {}

  virtual void Init() {}
  virtual void Resume() {}
  virtual void UpdateMethod() {}

  float mTotalTime = 0.0f;
  float mStateTime = 0.0f;
  bool mStateInitFlg = false;
  float mIntervalTime = 0.0f;
  bool mStateDebugFlg = false;
  int mPauseLevel = 0;
  bool mIsUnscaledDeltaTime = false;
  StateMethod mStateMethod;
  StateMethod mStateInitMethod;
  StateMethod mStateMethodBackUp;

 private:
  void RunLogged(const StateMethod& method, const char* missingText);
  // The running state, or during an interval the one it replaced.
  const StateMethod& CurrentState() const;

  static inline int mPauseFlg = 0;
};
