#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/sprite/RichLabel.h"
#include "engine/sprite/Sprite.h"

// One player marker of a field view: the position picture, the player's name (the sprite of its
// parent object is the name plate) and the shirt number. It only holds its pieces.
class PositionCheckPlayerData : public engine::Component {
 public:
  engine::Ref<engine::Sprite> playerTex;
  engine::Ref<engine::RichLabel> nameText;
  engine::Ref<engine::RichLabel> uniformNumberText;
};
