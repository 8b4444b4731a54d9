#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/render/ParticleSystem.h"
#include "engine/sprite/TextRenderer.h"
#include "framework/audio/AudioManager.h"
#include "framework/effects/ParticleController.h"
#include "framework/widgets/SlicedSpriteController.h"
#include "framework/widgets/SpriteController.h"

// The lead-in to the player's next tournament match: the screen dims, the guide girl says a
// match-start line, and after a touch both schools' plates slide in under the round's caption,
// a "VS" burst spins in with an explosion, and a cover turns opaque before the end handler.
class BattleStartProduction : public engine::Component {
 public:
  static constexpr const char* PLATE_OWN = "underlay21";
  static constexpr const char* PLATE_OTHER = "underlay28";
  static constexpr float SLIDE_DISTANCE = 500.0f;

  void Play(int _battleNum, int _battleNo, const std::string& _firstSchoolName, const std::string& _secondSchoolName,
            int _playerBenchNo, float _delay, std::function<void()> _OnFinishProduction);
  void Reset();
  float Fade(SpriteController* _element, float _alpha);
  float Fade(SlicedSpriteController* _element, float _alpha);
  float Fade(engine::TextRenderer* _element, float _alpha);
  engine::Routine _SePlay(AudioManager::SE_INDEX _index, float _delay);

  void OnEnable() override;

  // Scene data.
  engine::Ref<SpriteController> back;
  engine::Ref<SpriteController> fade;
  engine::Ref<SlicedSpriteController> battleDataTextBack;
  engine::Ref<engine::TextRenderer> battleDataText;
  std::array<engine::Ref<SlicedSpriteController>, 2> schoolNameBack;
  std::array<engine::Ref<engine::TextRenderer>, 2> schoolNameText;
  engine::Ref<engine::ParticleSystem> vsProduction;
  std::vector<engine::Ref<ParticleController>> vsEffect;
  engine::Ref<engine::GameObject> navigatorAnchor;

  std::vector<float> schoolNameBackDefPosX;
  std::function<void()> OnFinishProduction;
  engine::Color colorTemp;

 private:
  engine::Routine ProductionRoutine(float _delay);
  void TakeRestingPositions();
  void SlideIn();
  void SpinBurst();
  static float StartDelay(const engine::Ref<ParticleController>& _effect);
};
