#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/ParticleSystem.h"

// One firework: a group of particle systems (system 0 the rocket whose lifetime paces the
// explosion), on each template and each launched copy. It can be made to die away quickly by
// taking extra life from every live particle each frame.
class FireWorksEffect : public engine::Component {
 public:
  // The systems of this object's tree, in tree order. A copy's references would still point
  // into its template, so Init collects them from the object itself.
  std::vector<engine::Ref<engine::ParticleSystem>> particleList;
  // The main settings of each system, same order (they live on the system itself).
  std::vector<engine::Ref<engine::ParticleSystem>> data;
  std::vector<float> particles;
  bool isFadeOut = false;
  float fadeOutSpeed = 0.0f;

  void Awake() override { Init(); }
  void Update() override;

  void Init();
  void SetColor(int _index, engine::Color _startColor);
  engine::Color GetColor(int _index) const;
  void FadeOut(float _speed);
  const std::vector<engine::Ref<engine::ParticleSystem>>& GetData() const { return data; }
  const std::vector<engine::Ref<engine::ParticleSystem>>& GetParticle() const { return particleList; }
  int GetParticleNum() const { return static_cast<int>(particleList.size()); }

 private:
  engine::ParticleSystem* System(int _index) const;
};
