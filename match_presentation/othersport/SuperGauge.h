#pragma once
#include <array>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/sprite/Sprite.h"

// The super-shot gauge of another ball game: it fills as its member plays, shows a pulsing mark
// when full, and a tap then readies or cancels the member's super shot.
class SuperGauge : public engine::Component {
 public:
  static constexpr float gaugeMaxCut = 0.25f;
  static constexpr float gaugeMaxVal = 0.9f;
  static constexpr float fluctuationSpeed = 10.0f;
  static constexpr float PULSE_SPEED = 2.25f;
  static constexpr const char* CUTOFF = engine::Material::kCutoffProperty;
  static constexpr const char* MARK_MAX = "tex_supershot_max";
  static constexpr const char* MARK_SHOT = "tex_supershot_shot";

  int memberNo = 0;
  std::array<engine::Color, 2> gaugeColor{engine::Color::white(), engine::Color::white()};
  engine::Ref<engine::MeshRenderer> gauge;
  float gaugeValue = 0.0f;
  engine::Ref<engine::Sprite> maxMark;
  std::vector<engine::Ref<engine::ParticleSystem>> maxGaugeEffect;
  bool isUseSuperShot = false;
  bool isPlayer = true;
  bool isTwoPlayer = false;
  // What readying and cancelling a super shot does to the member's team.
  std::function<void(int member)> superShotReady;
  std::function<void(int member)> superShotCancel;

  void Init();
  void ResetGauge();
  void AddGauge(float value, bool setting = false);
  bool IsMax() const { return isMax_; }
  float Cutoff() const { return cutoff_; }
  void ClickChangeUseSuperShot();
  void Update() override;

 private:
  void StartMax();
  void SetMark(const char* name);

  bool isMax_ = false;
  float cutoff_ = 1.0f;
  float pulseTime_ = 0.0f;
};
