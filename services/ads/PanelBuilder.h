#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/sprite/RichLabel.h"
#include "engine/sprite/SpriteCollection.h"
#include "framework/widgets/ButtonController.h"

// Builds the pieces the advert panels and dialogs are made of, all from one sprite collection
// on the art library and above a given drawing order.
class PanelBuilder {
 public:
  explicit PanelBuilder(std::string collectionName, int baseOrder);

  const std::shared_ptr<engine::SpriteCollection>& art() const { return art_; }

  // A screen-sized dimmer over the screen beneath.
  engine::GameObject* Dimmer(engine::GameObject& parent, float alpha, int order = 0);
  // A sliceable rounded panel of `size` pixels.
  engine::GameObject* Panel(engine::GameObject& parent, const char* name, const std::string& sprite,
                            engine::Vector3 at, engine::Vector2 size, int order);
  // A picture at its own size.
  engine::GameObject* Picture(engine::GameObject& parent, const char* name, const std::string& sprite,
                              engine::Vector3 at, int order);
  engine::RichLabel* Label(engine::GameObject& parent, const char* name, const std::string& text, int fontSize,
                           engine::Vector3 at, int order, engine::Color color = Ink());
  // Makes the object a button whose press runs `action`; the hit area is `size` around its centre.
  ButtonController* MakeButton(engine::GameObject& object, engine::Vector2 size, std::function<void()> action);

  static engine::Color Ink() { return engine::Color::FromBytes(58, 42, 34); }

 private:
  std::shared_ptr<engine::SpriteCollection> art_;
  int baseOrder_;
};
