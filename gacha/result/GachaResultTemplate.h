#pragma once
#include "engine/core/GameObject.h"
#include "setup/common/SetupUi.h"

class GachaResult;
class Scene_Gacha;

// The result layer as the gacha screen's template holds it: the veil, the three prize anchors
// (item with its plate, uniform with its outline figure, the small formation court with its seven
// markers), the headlines, message, name, status and rarity panels, the buttons, the balance, and
// the five-fold line-up with its slots, detail view and drag area. Inactive until the first reveal.
class GachaResultTemplate {
 public:
  static GachaResult* Build(engine::GameObject& ui, const setup_ui::Art& art, Scene_Gacha& screen);

  GachaResultTemplate() = delete;
};
