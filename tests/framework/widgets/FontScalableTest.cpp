/*
 * Checks that a label's character size is recomputed on a step as 12.8 / font size * fontScale, so
 * the product of the two sizes stays constant.
 */
#include "framework/widgets/FontScalable.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/sprite/TextMesh.h"

namespace {

TEST(FontScalableTest, RaisesTheFontSizeAndKeepsTheWorldSize) {
  engine::Engine engine;
  engine::GameObject* o = engine::GameObject::Create("Label");
  auto* text = o->AddComponent<engine::TextMesh>();
  text->SetFontSize(0);
  auto* scalable = o->AddComponent<FontScalable>();
  scalable->fontScale = 2.0f;
  engine.Step(1.0f / 60.0f);
  // A font size of 0 is raised to 12, which also avoids dividing by zero.
  EXPECT_EQ(text->fontSize(), 12);
  EXPECT_NEAR(text->characterSize(), 12.8f / 12.0f * 2.0f, 1e-5f);
  text->SetFontSize(32);
  engine.Step(1.0f / 60.0f);
  // 12.8 / 32 * 2 = 0.8.
  EXPECT_NEAR(text->characterSize(), 0.8f, 1e-5f);
}

}  // namespace
