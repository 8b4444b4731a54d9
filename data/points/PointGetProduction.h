#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "engine/sprite/TextRenderer.h"
#include "framework/core/SingletonRuntime.h"

// The point-gain production: a label with the amount and "P" slides in from its resting side
// to the middle with a particle effect and the point sound, stays, and slides out to the
// mirrored side. It rests there until the next ResetProduction.
class PointGetProduction : public SingletonRuntime<PointGetProduction> {
 public:
  using Action = std::function<void()>;

  // Callers credit the points themselves and pass _addPoint false.
  void Play(int _getPoint, bool _addPoint = false, Action _action = nullptr, float _posY = 0, bool _isPlaySe = true);
  void ResetProduction();
  void CallBackAnim();
  void AniFinish();

  // Template.
  // The objects whose transforms slide and shift.
  engine::Ref<engine::GameObject> pointAnchor;
  engine::Ref<engine::TextRenderer> getPoint;
  engine::Ref<engine::GameObject> textAnchor;
  engine::Ref<engine::ParticleSystem> getEffect;

  const float ANI_TIME = 1.0f;
  engine::Vector3 GetPosDef() const { return posDef; }

 protected:
  void Start() override { TakeDefaults(); }

 private:
  void TakeDefaults();

  bool defaultsTaken = false;
  engine::TextRenderer* Label() const;
  engine::Ref<engine::TextRenderer> textRenderer;
  float wSizeDef = 0.0f;
  engine::Vector3 posDef;
  Action finishCallBack;
};
