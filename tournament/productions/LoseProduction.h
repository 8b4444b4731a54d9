#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/render/ParticleSystem.h"
#include "engine/sprite/TextRenderer.h"
#include "framework/effects/ParticleController.h"
#include "framework/widgets/SlicedSpriteController.h"
#include "framework/widgets/SpriteController.h"

// The knock-out: the screen dims and the music stops, spotlights open on a ball, the school's
// name and the lost round fade in, the defeat letters drop and spin into place with the lose
// sound, and the guide girl regrets, then (after a touch) encourages. Two more touches close
// it, restart the tournament music and call the end handler. It runs only when armed by
// SetData in the same enabling.
class LoseProduction : public engine::Component {
 public:
  void SetData(int _battleNum, int _battleNo, const std::string& _schoolName);
  void Play(float _delay, std::function<void()> _OnFinishProduction);
  void Reset();

  void OnEnable() override { Reset(); }

  // Scene data.
  engine::Ref<SpriteController> back;
  engine::Ref<SpriteController> navigatorBack;
  engine::Ref<SlicedSpriteController> battleDataTextBack;
  engine::Ref<engine::TextRenderer> battleDataText;
  engine::Ref<SlicedSpriteController> schoolNameBack;
  engine::Ref<engine::TextRenderer> schoolNameText;
  engine::Ref<engine::ParticleSystem> vsProduction;
  std::vector<engine::Ref<ParticleController>> vsText;
  std::vector<engine::Ref<engine::GameObject>> vsTextAnchor;
  std::vector<engine::Ref<engine::GameObject>> spotLight;
  engine::Ref<SpriteController> ball;
  engine::Ref<engine::GameObject> navigatorAnchor;

  std::function<void()> OnFinishProduction;
  bool isActive = false;
  engine::Color colorTemp;

 private:
  engine::Routine ProductionRoutine(float _delay);
  void FadePlates(float _alpha);
  void OpenSpotLights();
  void DropLetters();
  void ShowRegret();
  void ShowEncourage();
  void Close();
  bool Touched() const;
};
