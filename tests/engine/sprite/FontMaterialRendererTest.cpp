/*
 * Checks that a font material assigned to the slot passes its colour on to the text mesh of the
 * same object.
 */
#include "engine/sprite/FontMaterialRenderer.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/sprite/TextMesh.h"

namespace engine {
namespace {

TEST(FontMaterialRenderer, SwappingTheMaterialChangesTheLookAtOnce) {
  Engine engine;
  auto* object = GameObject::Create("OnOff");
  auto* mesh = object->AddComponent<TextMesh>();
  auto* slot = object->AddComponent<FontMaterialRenderer>();
  auto on = std::make_shared<FontMaterial>(FontMaterial{"On", {1, 1, 1, 1}});
  auto off = std::make_shared<FontMaterial>(FontMaterial{"Off", {0.3f, 0.3f, 0.3f, 1}});
  // No frame is stepped between the assignment and the check, so the colour must be applied inside
  // the setter and not in a later update.
  slot->SetSharedMaterial(off);
  EXPECT_EQ(slot->sharedMaterial(), off);
  EXPECT_FLOAT_EQ(mesh->color().r, 0.3f);
  slot->SetSharedMaterial(on);
  EXPECT_FLOAT_EQ(mesh->color().r, 1.0f);
  slot->SetSharedMaterial(nullptr);
  EXPECT_FLOAT_EQ(mesh->color().r, 1.0f) << "no material leaves the colour alone";
}

}  // namespace
}  // namespace engine
