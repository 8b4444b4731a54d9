/*
 * Checks that each depth change is added to the current render queue of the renderer's own
 * materials, while the shared material keeps its value.
 */
#include "framework/effects/Material_Depth.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace {

TEST(Material_DepthTest, ShiftsAddUpOnTheRenderersOwnMaterials) {
  engine::Engine engine;
  auto shared = std::make_shared<engine::Material>();
  shared->SetRenderQueue(2000);
  engine::GameObject* o = engine::GameObject::Create("Body");
  auto* renderer = o->AddComponent<engine::MeshRenderer>(shared);
  auto* depth = o->AddComponent<Material_Depth>();
  EXPECT_EQ(renderer->materials()[0]->renderQueue(), 2000);
  depth->ChangeDepth(10);
  EXPECT_EQ(renderer->materials()[0]->renderQueue(), 2010);
  depth->ChangeDepth(10);
  // 2000 + 10 + 10: a shift measured from the original queue would stay at 2010 here.
  EXPECT_EQ(renderer->materials()[0]->renderQueue(), 2020);
  EXPECT_EQ(depth->RenderQueue(), 2020);
  EXPECT_EQ(shared->renderQueue(), 2000);
}

}  // namespace
