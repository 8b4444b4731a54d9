#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Drawable.h"
#include "engine/sprite/SpriteCollection.h"

namespace engine {

// A picture from a sprite collection, drawn as a quad in the object's x-y plane.
// One picture pixel is collection.unitsPerPixel() local units, times the sprite's own scale.
// The pivot is the point of the picture at the object's origin: (0, 0) bottom-left, (1, 1) top-right.
class Sprite : public Component, public Drawable {
 public:
  Sprite() = default;
  explicit Sprite(std::shared_ptr<SpriteCollection> collection, int spriteId = 0);
  Sprite(const Sprite&) = default;
  ~Sprite() override;

  const std::shared_ptr<SpriteCollection>& collection() const { return collection_; }
  // Selects a collection together with one of its definitions.
  void SetSprite(std::shared_ptr<SpriteCollection> collection, int spriteId = 0);
  void SetSprite(int spriteId);
  // False (and the picture unchanged) when the collection has no such name.
  bool SetSprite(std::string_view name);
  int GetSpriteIdByName(std::string_view name) const;
  int spriteId() const { return spriteId_; }
  const SpriteDefinition* CurrentSprite() const;
  // The current definition's name; empty without a collection or definition.
  std::string currentName() const;
  // Re-applies the current definition (after the collection's pictures changed).
  virtual void ForceBuild() {}

  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  Vector3 scale() const { return scale_; }
  void SetScale(Vector3 scale) { scale_ = scale; }
  Vector2 pivot() const { return pivot_; }
  void SetPivot(Vector2 pivot) { pivot_ = pivot; }

  // Size of the drawn area in picture pixels before the sprite's scale.
  virtual Vector2 pixelSize() const;
  // The drawn rectangle in local units, sprite scale included.
  Rect localRect() const;
  // Size of that rectangle (z 0), as the toolkit reports bounds.
  Vector3 boundsSize() const;

  int sortingOrder() const override { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  GameObject& drawableObject() const override { return gameObject(); }
  void Draw(Canvas& canvas) override;
  void AddOpaqueQuads(std::vector<std::array<Vector3, 4>>& quads) const override;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // World corners (top-left, top-right, bottom-right, bottom-left) of a local rectangle.
  std::array<Vector3, 4> WorldCorners(Rect local) const;
  virtual void OnSpriteChanged() {}

 private:
  std::shared_ptr<SpriteCollection> collection_;
  int spriteId_ = 0;
  Color color_ = Color::white();
  Vector3 scale_{1, 1, 1};
  Vector2 pivot_{0.5f, 0.5f};
  int sortingOrder_ = 0;
};

}  // namespace engine
