#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/sprite/RichLabel.h"
#include "engine/sprite/SlicedSprite.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteCollection.h"

// The building blocks of the match's interface templates (what the original kept as scene
// data): pictures by sprite name from the game's art, sliced panels, labels and buttons, all on
// the interface layer with a draw order.
class PresentationArt {
 public:
  // Draw orders: the display under the banners, the banners under the pause and result panels,
  // all of them under the message dialog.
  static constexpr int DISPLAY_ORDER = 100;
  static constexpr int BANNER_ORDER = 300;
  static constexpr int PANEL_ORDER = 500;

  static const engine::Color kInk;

  // One collection shared by every picture of the match interface; names are added on use.
  static std::shared_ptr<engine::SpriteCollection> Collection();

  static engine::GameObject* Node(const std::string& name, engine::GameObject* parent, engine::Vector3 at = {});
  static engine::Sprite* Picture(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                                 engine::Vector3 at, int order);
  static engine::SlicedSprite* Panel(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                                     engine::Vector3 at, engine::Vector2 size, int order);
  static engine::RichLabel* Label(engine::GameObject& parent, const std::string& name, const std::string& text,
                                  int fontSize, engine::Vector3 at, int order, engine::Color color = kInk);
  // A panel button whose press calls `onClick`; its caption is a label, or none when empty.
  static engine::GameObject* Button(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                                    const std::string& caption, engine::Vector3 at, engine::Vector2 size, int order,
                                    std::function<void()> onClick);
};
