/*
 * Fills a rectangle of one colour around the object's world position, its sides along the axes
 * because rotation is not read.
 */
#include "framework/screens/FadeImage.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/Canvas.h"

bool FadeImage::IsShown() const { return gameObject().activeInHierarchy(); }

void FadeImage::Draw(engine::Canvas& canvas) {
  engine::Vector3 c = transform().position();
  engine::Vector3 s = transform().lossyScale();
  // Half the scaled width: a size of 100 at scale 2 reaches 100 to each side.
  float hw = size_.x * 0.5f * s.x;
  float hh = size_.y * 0.5f * s.y;
  std::array<engine::Vector3, 4> corners{engine::Vector3{c.x - hw, c.y + hh, c.z}, engine::Vector3{c.x + hw, c.y + hh, c.z},
                                         engine::Vector3{c.x + hw, c.y - hh, c.z}, engine::Vector3{c.x - hw, c.y - hh, c.z}};
  // An alpha outside 0 to 1 is drawn at the nearer limit.
  canvas.FillQuad(corners, color_.WithAlpha(engine::Mathf::Clamp01(color_.a)));
}
