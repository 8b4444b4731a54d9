#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class TurnOrderRouletteManager;

// The roulette's window: the items fade out as they leave it, so one side shows at a time while
// the strip falls. Runs after the strip has moved in the frame.
class RouletteItemFade : public engine::Component {
 public:
  void LateUpdate() override;

  // Scene data.
  engine::Ref<TurnOrderRouletteManager> roulette;
};
