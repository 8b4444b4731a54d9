#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/render/MeshRenderer.h"
#include "engine/sprite/Sprite.h"
#include "match/character/CharacterCursor.h"

// The tutorial's guide marks: a finger that slides, taps or holds over a control, an arrow
// that bobs over one, a charging gauge with its labels, a pulsing court area, and a ball whose
// outline blinks. Each mark runs its own sequence from its Play to its Hide.
class TutorialAnimation : public engine::Component {
 public:
  enum class Type {
    MOVE_FINGER = 0,
    PUSH_FINGER = 1,
    HOLD_FINGER = 2,
    ARROW_MOVE = 3,
    GAUGE_CHARGE = 4,
    SHOOT_AREA = 5,
    DUNK_AREA = 6,
    CHANGE_BALL_OUTLINE_COLOR = 7,
    MAX = 8,
  };
  static constexpr float HALF_PI = 1.5707964f;
  static constexpr float HOLD_SPEED = 0.5f;
  static constexpr float REST_TIME = 0.5f;
  static constexpr float GAUGE_WAIT = 1.0f;
  static constexpr float GAUGE_SPEED = 0.75f;
  static constexpr float GAUGE_HOLD = 1.25f;
  static constexpr float AREA_PULSE_MAX = 0.375f;
  static constexpr const char* OUTLINE_COLOR = "_OutlineColor";

  Type type = Type::MAX;
  // Arrow.
  std::vector<engine::Ref<engine::GameObject>> arrowAnchor;
  engine::Ref<engine::Sprite> arrow;
  bool isShowArrow = false;
  int arrowAnchorNo = 0;
  float arrowTime = 0.0f;
  engine::RoutineHandle showArrow;
  // Finger.
  std::vector<engine::Ref<engine::GameObject>> fingerAnchor;
  engine::Ref<engine::Sprite> finger;
  bool isShowFinger = false;
  int fingerAnchorNo = 0;
  float fingerTime = 0.0f;
  float fingerAniSpeed = 1.0f;
  engine::RoutineHandle showFinger;
  // Gauge.
  engine::Ref<CharacterCursor> gauge;
  std::vector<engine::Ref<engine::GameObject>> gaugeTexts;
  bool isShowGauge = false;
  float gaugeTime = 0.0f;
  int gaugeShowDataType = 0;
  engine::RoutineHandle showGauge;
  // Area.
  std::vector<engine::Ref<engine::Sprite>> areaBaseTexs;
  std::vector<engine::Ref<engine::Sprite>> areaTexs;
  bool isShowArea = false;
  float showAreaTime = 0.0f;
  engine::RoutineHandle showArea;
  // Ball.
  engine::Ref<engine::MeshRenderer> ball;
  bool isShowBall = false;
  float showBallTime = 0.0f;
  engine::Color changeColor = engine::Color::white();
  std::vector<engine::Color> changeColorList;
  engine::RoutineHandle showBall;
  float ballAniTime = 0.0f;

  void Play(Type type, int selectNo = 0);
  void Hide(Type type = Type::MAX);
  void HideArrow();
  void HideFinger();
  void HideGauge();
  void HideArea();
  void HideBall();

  // The finger's motions: its local height under its anchor at time t.
  static float MoveFingerY(float t);
  static float PushFingerY(float t);
  static float HoldFingerY(float t);
  static float ArrowY(float t);
  void MoveFinger(float t);
  bool PushFinger(float t);
  bool HoldFinger(float t);

 private:
  static bool IsFinger(Type t) { return t == Type::MOVE_FINGER || t == Type::PUSH_FINGER || t == Type::HOLD_FINGER; }
  engine::Routine FingerSequence();
  engine::Routine ArrowSequence();
  engine::Routine GaugeSequence();
  engine::Routine AreaSequence();
  engine::Routine BallSequence();
  void Restart(engine::RoutineHandle& handle, engine::Routine routine);
  bool StopMark(bool& isShow, engine::RoutineHandle& handle);
  void SetFingerY(float y);
  void ShowGaugeLabels(int variant);
  void SetGaugeObjects(bool active);
  static void SetAlpha(engine::Sprite* sprite, float alpha);
  static void Attach(engine::GameObject& mark, const std::vector<engine::Ref<engine::GameObject>>& anchors, int no,
                     bool resetPlace);
};
