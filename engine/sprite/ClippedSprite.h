#pragma once
#include "engine/sprite/Sprite.h"

namespace engine {

// A sprite of which only the clip rectangle shows, in fractions 0..1 of the picture measured
// from its bottom-left corner; the visible part stays where it is in the whole picture.
class ClippedSprite : public Sprite {
 public:
  using Sprite::Sprite;

  Rect clipRect() const { return clip_; }
  // Clamped to the picture.
  void SetClipRect(Rect clip);
  // The visible part in local units.
  Rect clippedLocalRect() const;

  void Draw(Canvas& canvas) override;

 private:
  Rect clip_{0, 0, 1, 1};
};

}  // namespace engine
