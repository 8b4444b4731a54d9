#pragma once
#include <functional>
#include <memory>
#include <string>


#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class RichLabel;
class SpriteCollection;
class TextMesh;
}  // namespace engine
class ButtonController;

// The pieces the title's templates are made of: sliced panels and pictures from one art
// collection, labels, and buttons whose completed press calls a handler. Sorting orders are
// the caller's, so a dialog's parts stack above the screen it opens over.
class TitleWidgets {
 public:
  explicit TitleWidgets(std::string collection = "title");

  const std::shared_ptr<engine::SpriteCollection>& art() const { return art_; }

  engine::GameObject* Panel(engine::GameObject& parent, const std::string& name, const std::string& picture,
                            engine::Vector3 at, engine::Vector2 size, int order) const;
  // A plain sprite at the picture's own size.
  engine::GameObject* Picture(engine::GameObject& parent, const std::string& name, const std::string& picture,
                              engine::Vector3 at, int order) const;
  ButtonController* Button(engine::GameObject& parent, const std::string& name, const std::string& picture,
                           engine::Vector3 at, engine::Vector2 size, int order, std::function<void()> handler) const;
  // A button on a plain sprite, for pictures swapped at run time (a sliced one is not one).
  ButtonController* PictureButton(engine::GameObject& parent, const std::string& name, const std::string& picture,
                                  engine::Vector3 at, engine::Vector2 size, int order,
                                  std::function<void()> handler) const;
  static engine::RichLabel* Label(engine::GameObject& parent, const std::string& name, const std::string& text,
                                  int fontSize, engine::Vector3 at, int order,
                                  engine::Color color = engine::Color::FromBytes(70, 52, 40));
  // A full-screen flat cover; alpha 0 leaves it invisible but still drawn.
  engine::GameObject* Cover(engine::GameObject& parent, const std::string& name, engine::Color color, int order) const;

  static constexpr float kScreenWidth = 750.0f;
  static constexpr float kScreenHeight = 1334.0f;

 private:
  std::shared_ptr<engine::SpriteCollection> art_;
};

// The common button sound, skipped while there is no sound manager.
void PlayButtonSound();
