/*
 * Draws a random number on each enable, maps it to a picture through a table of rising limits, and
 * sets that picture on the object's sprite if it has one.
 */
#include "framework/screens/LoadingObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/sprite/Sprite.h"

int LoadingObject::PictureForDraw(int draw) {
  for (std::size_t i = 0; i < CREATE_PERCENT.size(); ++i) {
    // Limits are inclusive: 0 to 70 gives picture 0, 71 to 80 gives 1, and 89 to 99 gives 4.
    if (CREATE_PERCENT[i] >= draw) return static_cast<int>(i);
  }
  return static_cast<int>(CREATE_PERCENT.size()) - 1;
}

void LoadingObject::OnEnable() {
  mCreateRand = engine::Random::Range(0, 100);
  engine::Log::Write("LoadingObject", "mCreateRand = " + std::to_string(mCreateRand));
  int no = PictureForDraw(mCreateRand);
  engine::Log::Write("LoadingObject", "Create No = " + std::to_string(no));
  mSpriteName = "loading_obj_" + std::to_string(no);
  if (auto* picture = gameObject().GetComponent<engine::Sprite>()) picture->SetSprite(mSpriteName);
}
