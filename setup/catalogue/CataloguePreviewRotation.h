#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// The turning of a catalogue preview: after a second's rest the roots turn about the world
// vertical axis by themselves; a finger that goes down on the hit area stops that and turns
// them by its own movement until the next preview.
class CataloguePreviewRotation : public engine::Component {
 public:
  // Scene data.
  std::vector<engine::Ref<engine::GameObject>> roots;
  engine::Ref<engine::GameObject> hitCheckArea;
  engine::Vector2 hitCheckSize{300.0f, 300.0f};
  float ROT_SPEED = 0.5f;

  // A new preview: the rest starts again and the automatic turn is back on.
  void Restart();
  void Update() override;

  bool IsAutoRot() const { return isAutoRot; }
  bool IsTouch() const { return isTouch; }

 private:
  void TurnRoots(engine::Vector3 _degrees);

  float rotIntervalTime = 1.0f;
  bool isAutoRot = true;
  bool isTouch = false;
};
