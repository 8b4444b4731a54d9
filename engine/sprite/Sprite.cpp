/*
 * Shows one definition of a shared collection as a rectangle. The sprite holds just the collection
 * and an index and looks the definition up again whenever it draws or measures, so a changed
 * definition takes effect at the next use. pixelSize gives the size, localRect adds scale, units
 * and pivot, and WorldCorners carries the result into the world for drawing and for cover. The
 * render system knows the sprite from OnEnable until OnDisable or destruction.
 */
#include "engine/sprite/Sprite.h"

#include <cmath>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/OpaqueInterior.h"
#include "engine/render/RenderSystem.h"

namespace engine {

Sprite::Sprite(std::shared_ptr<SpriteCollection> collection, int spriteId)
    : collection_(std::move(collection)), spriteId_(spriteId) {}

void Sprite::SetSprite(std::shared_ptr<SpriteCollection> collection, int spriteId) {
  collection_ = std::move(collection);
  spriteId_ = spriteId;
  // Called last, so that an override sees the new collection and index together.
  OnSpriteChanged();
}

void Sprite::SetSprite(int spriteId) {
  spriteId_ = spriteId;
  OnSpriteChanged();
}

bool Sprite::SetSprite(std::string_view name) {
  // Resolve may append the picture from the collection's art source, whereas GetSpriteIdByName
  // only searches and leaves the collection as it is.
  int index = collection_ ? collection_->Resolve(name) : -1;
  if (index < 0) {
    Log::Write("Sprite", "no sprite named " + std::string(name) + " in " + (collection_ ? collection_->name() : "(none)"));
    return false;
  }
  SetSprite(index);
  return true;
}

int Sprite::GetSpriteIdByName(std::string_view name) const {
  return collection_ ? collection_->FindIndex(name) : -1;
}

// Null without a collection or when the index is out of range, so callers check before use.
const SpriteDefinition* Sprite::CurrentSprite() const {
  return collection_ ? collection_->At(spriteId_) : nullptr;
}

std::string Sprite::currentName() const {
  const SpriteDefinition* d = CurrentSprite();
  return d ? d->name : std::string();
}

Vector2 Sprite::pixelSize() const {
  const SpriteDefinition* d = CurrentSprite();
  return d ? Vector2{static_cast<float>(d->width), static_cast<float>(d->height)} : Vector2{};
}

Rect Sprite::localRect() const {
  float units = collection_ ? collection_->unitsPerPixel() : 1.0f;
  Vector2 px = pixelSize();
  float w = px.x * scale_.x * units;
  float h = px.y * scale_.y * units;
  // A 100 by 50 picture at scale 1 and one unit per pixel spans -50..50 and -25..25 with a centred
  // pivot, and 0..100 and 0..50 with pivot (0, 0).
  return Rect(-pivot_.x * w, -pivot_.y * h, w, h);
}

Vector3 Sprite::boundsSize() const {
  Rect r = localRect();
  // A negative scale makes the width or height negative; the reported size stays positive.
  return {std::fabs(r.width), std::fabs(r.height), 0.0f};
}

std::array<Vector3, 4> Sprite::WorldCorners(Rect r) const {
  const Transform& t = transform();
  return {t.TransformPoint({r.xMin(), r.yMax(), 0}), t.TransformPoint({r.xMax(), r.yMax(), 0}),
          t.TransformPoint({r.xMax(), r.yMin(), 0}), t.TransformPoint({r.xMin(), r.yMin(), 0})};
}

void Sprite::Draw(Canvas& canvas) {
  const SpriteDefinition* d = CurrentSprite();
  if (!d || !d->image || color_.a <= 0.0f) return;
  canvas.DrawImage(*d->image, d->source, WorldCorners(localRect()), color_);
}

void Sprite::AddOpaqueQuads(std::vector<std::array<Vector3, 4>>& quads) const {
  // A kind of sprite that draws its own way (sliced, clipped) says for itself what it covers.
  if (typeid(*this) != typeid(Sprite)) return;
  const SpriteDefinition* d = CurrentSprite();
  // Stricter than Draw: a tint below full alpha lets the background through, so the sprite is
  // drawn but covers nothing.
  if (!d || !d->image || color_.a < 1.0f) return;
  const Rect inner = OpaqueInterior::Of(d->image, d->source);
  if (inner.width <= 0.0f || inner.height <= 0.0f) return;
  const Rect r = localRect(), s = d->source;
  const float us[2] = {s.xMin(), s.xMax()}, xs[2] = {r.xMin(), r.xMax()};
  // Source y runs down and local y up, so the picture's top edge is paired with the rectangle's
  // top.
  const float vs[2] = {s.yMin(), s.yMax()}, ys[2] = {r.yMax(), r.yMin()};
  quads.push_back(WorldCorners(OpaqueInterior::MapRect(inner, us, xs, vs, ys, 2)));
}

// A sprite destroyed while enabled would otherwise leave a dangling reference behind. One disabled
// earlier is unregistered a second time here, so Unregister must accept that.
Sprite::~Sprite() { RenderSystem::Unregister(*this); }
void Sprite::OnEnable() { RenderSystem::Register(*this); }
void Sprite::OnDisable() { RenderSystem::Unregister(*this); }

}  // namespace engine
