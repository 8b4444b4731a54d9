#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "framework/widgets/ColorPalet.h"
#include "match/character/CharacterCursor.h"
#include "match_presentation/minigame/MiniGameBall.h"
#include "match_presentation/minigame/MiniGameCharacter.h"

class MatchBall;
class MatchController;
struct MatchContext;
class Scene_MiniGame;

// The mini-game's toss and spike: the setter throws the ball up and tosses it, the spiker runs
// under it, and the player holds the action control to fill the gauge and taps to spike.
class MiniGameCharacterController : public engine::Component {
 public:
  static constexpr float GAUGE_MAX_NEED_TIME = 1.0f;
  static constexpr float TOSS_TIME = 2.5f;
  static constexpr float MOVE_TIME = 0.5f;
  static constexpr float TOSS_RATE_MIN = 0.4f;
  static constexpr float THROW_WAIT = 1.5f;
  static constexpr float TOSS_WAIT = 1.0f;
  static constexpr engine::Vector3 THROW_VELOCITY{0.0f, 6.0f, 0.0f};

  engine::Ref<MiniGameCharacter> spiker;
  engine::Ref<MiniGameCharacter> setter;
  engine::Ref<MiniGameBall> ballObj;
  // The screen's ball and its managers; set by the screen's template.
  engine::Ref<MiniGameBall> miniGameBall;
  MatchContext* context = nullptr;
  engine::Ref<CharacterCursor> cursor;
  engine::Ref<engine::ParticleSystem> buttonEffect;
  // The setter and spiker's places, and the ball in the setter's hands (scene data).
  engine::Ref<engine::GameObject> setterAnchor;
  engine::Ref<engine::GameObject> spikerAnchor;
  engine::Vector3 holdOffset{0.0f, 1.9f, 0.35f};
  int _teamNo = 0;
  engine::Vector3 tossVector{-2.0f, 8.0f, -0.15f};
  engine::Vector3 tossWorldPos;
  bool isActive = false;
  engine::Color outlineColor = ColorPalet::green;
  engine::Ref<Scene_MiniGame> owner;
  float tossCorr = 1.0f;
  bool useBM = true;

  bool IsBallAction() const { return isBallAction_; }

  void Init();
  void Play();
  void Stop();
  void SpawnBall();
  engine::Routine TossBall();
  engine::Vector3 GetTossedBallPos() const;
  void UpdateBallOutLineColor();

  void Update() override;

 private:
  engine::Routine MiniGameAction();
  void StepGauge(MatchController& controller);
  void StopButtonEffect();
  MatchBall* Balls() const;
  MatchController* Controller() const;

  bool isBallAction_ = false;
};
