#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenArgs.h"

// The game's own tween component: a tween vocabulary and a launch that records its delay.
// Launched tweens never advance (the productions use the engine's tween system); the easing
// functions are the engine's, reached through the numbering shared by both.
class cTween : public engine::Component {
 public:
  enum class SHOW_LOG_TYPE { VERVOSE = 0, WARNING, ERROR, NONE };
  enum class MODE { TO = 0, FROM, ADD, BY, SHAKE };
  enum class TYPE { POS = 0, ROTATE, SCALE, COLOR, VALUE };
  enum class LOOP_TYPE { NONE = 0, LOOP, PING_POING };
  enum class PLAY_MODE { WAIT = 0, PLAY, PAUSE };
  // Same numbers as engine::EaseType, so a value converts by cast.
  enum class EASE_TYPE {
    easeInQuad = 0, easeOutQuad, easeInOutQuad, easeInCubic, easeOutCubic, easeInOutCubic,
    easeInQuart, easeOutQuart, easeInOutQuart, easeInQuint, easeOutQuint, easeInOutQuint,
    easeInSine, easeOutSine, easeInOutSine, easeInExpo, easeOutExpo, easeInOutExpo,
    easeInCirc, easeOutCirc, easeInOutCirc, linear, spring, easeInBounce, easeOutBounce,
    easeInOutBounce, easeInBack, easeOutBack, easeInOutBack, easeInElastic, easeOutElastic,
    easeInOutElastic, punch, easeOutBackPowerful, easeInBackPowerful, easeOutBackFeeble,
    easeInBackFeeble,
  };

  struct PARAM_LIST {
    static constexpr const char* POSITION = "position";
    static constexpr const char* X = "x";
    static constexpr const char* Y = "y";
    static constexpr const char* Z = "z";
    static constexpr const char* SPEED = "speed";
    static constexpr const char* TIME = "time";
    static constexpr const char* DELAY = "delay";
    static constexpr const char* IS_LOCAL = "islocal";
    static constexpr const char* EASE_TYPE = "easetype";
    static constexpr const char* LOOP_TYPE = "looptype";
    static constexpr const char* AMOUNT = "amount";
    static constexpr const char* CALL_START_METHOD = "onstart";
    static constexpr const char* CALL_START_METHOD_PARAM = "onstartparams";
    static constexpr const char* CALL_UPDATE_METHOD = "onupdate";
    static constexpr const char* CALL_UPDATE_METHOD_PARAM = "onupdateparams";
    static constexpr const char* CALL_END_METHOD = "oncomplete";
    static constexpr const char* CALL_END_METHOD_PARAM = "oncompleteparams";
    static constexpr const char* CALL_END_METHOD_TARGET = "oncompletetarget";
    static constexpr const char* FROM = "from";
    static constexpr const char* TO = "to";
    static constexpr const char* COLOR = "color";
    static constexpr const char* PATH = "path";
    static constexpr const char* IGNORE_TIME_SCLAE = "ignoretimescale";
    static constexpr const char* TYPE = "type";
    static constexpr const char* MODE = "mode";
  };

  struct TWEEN_OBJ {
    TWEEN_OBJ(engine::GameObject* _obj, cTween* _tween) : obj(_obj), tween(_tween) {}
    engine::Ref<engine::GameObject> obj;
    engine::Ref<cTween> tween;
  };

  struct Defaults {
    static inline const engine::Vector3 up{0, 1, 0};
  };

  static void Launch(engine::GameObject& target, const engine::TweenArgs& _param);
  void Launch(const engine::TweenArgs& _param);
  static void MoveFrom(engine::GameObject& target, engine::TweenArgs& _param);
  static void MoveTo(engine::GameObject& target, engine::TweenArgs& _param);

  // The play controls have no effect: a launched tween never advances.
  static void Play(engine::GameObject&) {}
  static void Stop(engine::GameObject&) {}
  static void Pause(engine::GameObject&) {}
  static void Resume(engine::GameObject&) {}
  void Play() {}
  void Stop() {}
  void Pause() {}
  void Resume() {}
  static void PlayAll() {}
  static void StopAll() {}
  static void PauseAll() {}
  static void ResumeAll() {}

  // The easing function of `type` from `start` to `end` at progress `value`.
  float Ease(EASE_TYPE type, float start, float end, float value) const;
  float clerp(float start, float end, float value) const;
  float punch(float amplitude, float value) const;

  static const std::vector<TWEEN_OBJ>& TweensList() { return mTweensList; }
  static void ClearTweensList() { mTweensList.clear(); }
  float DelayTime() const { return mDelayTime; }
  float AniTime() const { return mAniTime; }

  SHOW_LOG_TYPE SHOW_LOG = SHOW_LOG_TYPE::VERVOSE;

 private:
  // Keys in lower case; the engine's table already keeps every number as a float.
  static engine::TweenArgs CleanArgs(engine::TweenArgs& args);
  bool IsShowLog(SHOW_LOG_TYPE _data) const;

  float mAniTime = 0.0f;
  float mDelayTime = 0.0f;
  std::vector<engine::Vector3> mMovePos;
  engine::TweenArgs mAniParam;
  static inline std::vector<TWEEN_OBJ> mTweensList;
};
