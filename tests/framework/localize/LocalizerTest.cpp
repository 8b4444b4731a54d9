/*
 * Checks that localizers write their values into sibling components when their object is enabled,
 * and that TextMeshController puts back the authored text in the same way. Each test builds its
 * object inactive, fills in the fields and then activates it, so the enable step sees complete
 * data. The language is never set, and the Japanese values are the ones expected.
 */
#include "framework/localize/Localizer.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/TextMesh.h"
#include "framework/localize/ColorLocalizer.h"
#include "framework/localize/GameObjectLocalizer.h"
#include "framework/localize/SpriteLocalizer.h"
#include "framework/localize/TextLocalizer.h"
#include "framework/widgets/TextMeshController.h"

namespace {

class LocalizerTest : public ::testing::Test {
 protected:
  engine::Engine engine_;
};

TEST_F(LocalizerTest, EnablingAppliesTheJapaneseValues) {
  engine::GameObject* o = engine::GameObject::Create("Caption");
  // Components added to an active object would be enabled at once, before their language values
  // are assigned below.
  o->SetActive(false);
  auto* sprite = o->AddComponent<engine::Sprite>();
  auto* text = o->AddComponent<engine::TextMesh>();
  auto* colour = o->AddComponent<ColorLocalizer>();
  colour->m_JapaneseColor = {1, 0, 0, 1};
  colour->m_EnglishColor = {0, 0, 1, 1};
  auto* words = o->AddComponent<TextLocalizer>();
  words->m_JapaneseText = "はじめる";
  words->m_EnglishText = "START";
  engine::GameObject* japanese = engine::GameObject::Create("JP");
  engine::GameObject* english = engine::GameObject::Create("EN");
  // Both objects start in the opposite state to the expected one, so the test fails if either
  // switch is left out.
  japanese->SetActive(false);
  auto* objects = o->AddComponent<GameObjectLocalizer>();
  objects->m_JapaneseObject = japanese;
  objects->m_EnglishObject = english;
  o->SetActive(true);
  EXPECT_EQ(sprite->color(), (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(text->text(), "はじめる");
  EXPECT_TRUE(japanese->activeSelf());
  EXPECT_FALSE(english->activeSelf());
}

TEST_F(LocalizerTest, ASpriteLocalizerChangesNothing) {
  engine::GameObject* o = engine::GameObject::Create("Icon");
  o->SetActive(false);
  auto* sprite = o->AddComponent<engine::Sprite>();
  sprite->SetColor({0.3f, 0.3f, 0.3f, 1});
  o->AddComponent<SpriteLocalizer>();
  o->SetActive(true);
  EXPECT_EQ(sprite->color(), (engine::Color{0.3f, 0.3f, 0.3f, 1}));
}

TEST_F(LocalizerTest, TheTextMeshControllerRestoresTheAuthoredTextOnEveryEnable) {
  engine::GameObject* o = engine::GameObject::Create("Label");
  o->SetActive(false);
  auto* text = o->AddComponent<engine::TextMesh>();
  text->SetText("得点");
  text->SetCharacterSize(0.5f);
  auto* controller = o->AddComponent<TextMeshController>();
  o->SetActive(true);
  // The first enable records the authored character size, 0.5, which later enables write back.
  EXPECT_FLOAT_EQ(controller->ENGLISH_SIZE, 0.5f);
  controller->SetText("書き換え");
  text->SetCharacterSize(2.0f);
  // Text() reports the rewritten text, so the authored text must be held separately to survive
  // SetText.
  EXPECT_EQ(controller->Text(), "書き換え");
  o->SetActive(false);
  // Enabling again discards both runtime changes: the text returns to the authored one and the
  // size drops from 2.0 to 0.5.
  o->SetActive(true);
  EXPECT_EQ(text->text(), "得点");
  EXPECT_FLOAT_EQ(text->characterSize(), 0.5f);
}

}  // namespace
