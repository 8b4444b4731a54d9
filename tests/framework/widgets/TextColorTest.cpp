/*
 * Checks that a colour component tints whatever draws the text on its object, either a mesh
 * renderer or a text mesh, and does no harm when neither is there. The colour is applied on
 * activation, so the tests read the result without stepping the engine.
 */
#include "framework/widgets/TextColor.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/sprite/TextMesh.h"

namespace {

const engine::Color kRed{0.9f, 0.1f, 0.1f, 1.0f};

// Built inactive so the colour is set before creation runs, as a template builder does.
template <class Receiver, class... Args>
Receiver* WithTextColor(Args&&... args) {
  engine::GameObject* o = engine::GameObject::Create("Caption");
  o->SetActive(false);
  auto* receiver = o->AddComponent<Receiver>(std::forward<Args>(args)...);
  o->AddComponent<TextColor>()->mColor = kRed;
  o->SetActive(true);
  return receiver;
}

TEST(TextColorTest, TintsTheRenderersOwnMaterialAndLeavesTheSharedOne) {
  engine::Engine engine;
  auto shared = std::make_shared<engine::Material>("Font", engine::Color::white());
  auto* renderer = WithTextColor<engine::MeshRenderer>(shared);
  // The tint must go to a material of the renderer's own. Writing to the shared one would recolour
  // everything else that draws with it.
  EXPECT_EQ(renderer->material()->color(), kRed);
  EXPECT_EQ(shared->color(), engine::Color::white());
}

TEST(TextColorTest, TintsATextMeshThatDrawsItself) {
  engine::Engine engine;
  auto* text = WithTextColor<engine::TextMesh>();
  EXPECT_EQ(text->color(), kRed);
}

TEST(TextColorTest, WithNothingToTintNothingHappens) {
  engine::Engine engine;
  engine::GameObject* o = engine::GameObject::Create("Empty");
  o->AddComponent<TextColor>();
  engine.Step(1.0f / 60.0f);
  EXPECT_TRUE(o->activeSelf());
}

}  // namespace
