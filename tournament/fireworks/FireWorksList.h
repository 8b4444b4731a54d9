#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "tournament/fireworks/FireWorksEffect.h"

namespace engine {
class GameObject;
}

// The firework templates by kind, scaled once at the first frame.
class FireWorksList : public engine::Component {
 public:
  std::vector<engine::Ref<FireWorksEffect>> fireWorksList;
  float effectScale = 1.0f;

  void Start() override;

  int FireworksTypeNum() const { return static_cast<int>(fireWorksList.size()); }
  FireWorksEffect* GetFireworks(int _index) const;
  // The template whose system 0 sits on `_obj`, else the first template.
  FireWorksEffect* GetFireworks(const engine::GameObject* _obj) const;
  void FireWorksChange(int no, engine::Color startColor);
};
