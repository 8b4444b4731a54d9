/*
 * Checks the wrappers around plain, sliced and clipped sprites: which picture name they report,
 * and that writing one component leaves its neighbours alone. Make() builds an object with the
 * sprite first and its wrapper second. Tests then write through the wrapper and read the sprite,
 * or change the sprite behind the wrapper's back to show what the wrapper remembers.
 */
#include "framework/widgets/SpriteController.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/sprite/ClippedSprite.h"
#include "engine/sprite/SlicedSprite.h"
#include "framework/widgets/ClippedSpriteController.h"
#include "framework/widgets/SlicedSpriteController.h"

namespace {

// The order of the names fixes their ids: 0 and 1 are the loading pictures and 2 is "panel". The
// tests select pictures by these numbers, so a new name belongs at the end.
std::shared_ptr<engine::SpriteCollection> Pictures() {
  auto collection = std::make_shared<engine::SpriteCollection>("test");
  for (const char* name : {"loading_obj_0", "loading_obj_1", "panel"}) {
    collection->Add(name, std::make_shared<engine::Image>(16, 8));
  }
  return collection;
}

class SpriteControllerTest : public ::testing::Test {
 protected:
  template <class SpriteT, class WrapperT>
  WrapperT* Make(std::shared_ptr<engine::SpriteCollection> collection) {
    auto* object = engine::GameObject::Create("Sprite");
    if (collection) {
      // Starting at id 1 rather than 0 lets a test tell the chosen picture from the first one in
      // the collection.
      object->AddComponent<SpriteT>(collection, 1);
    } else {
      object->AddComponent<SpriteT>();
    }
    return object->AddComponent<WrapperT>();
  }
  engine::Engine engine_;
};

TEST_F(SpriteControllerTest, PlainWrapperRemembersNamesAndAsksAgainWhileEmpty) {
  auto* wrapper = Make<engine::Sprite, SpriteController>(nullptr);
  EXPECT_EQ(wrapper->TextureName(), "");
  wrapper->SetCollectionData(Pictures());
  EXPECT_EQ(wrapper->TextureName(), "loading_obj_0") << "an empty name is asked again";
  wrapper->SetTextureName("loading_obj_1");
  EXPECT_EQ(wrapper->Sprite()->currentName(), "loading_obj_1");
  // This changes the picture without telling the wrapper, so its remembered name no longer matches
  // what is shown. Ask the sprite itself for the current picture.
  wrapper->Sprite()->SetSprite(0);
  EXPECT_EQ(wrapper->TextureName(), "loading_obj_1") << "the remembered name is answered";
}

TEST_F(SpriteControllerTest, SlicedAndClippedWrappersKeepAnEmptyName) {
  auto* sliced = Make<engine::SlicedSprite, SlicedSpriteController>(nullptr);
  auto* clipped = Make<engine::ClippedSprite, ClippedSpriteController>(nullptr);
  EXPECT_EQ(sliced->TextureName(), "");
  EXPECT_EQ(clipped->TextureName(), "");
  // Both sprites now show "panel", yet the names stay empty: unlike the plain wrapper, these two
  // do not ask the sprite again.
  sliced->Sliced()->SetSprite(Pictures(), 2);
  clipped->Clipped()->SetSprite(Pictures(), 2);
  EXPECT_EQ(sliced->TextureName(), "");
  EXPECT_EQ(clipped->TextureName(), "");
  // A plain wrapper does not take a sliced sprite for a plain one.
  EXPECT_EQ(sliced->Sprite(), nullptr);
}

TEST_F(SpriteControllerTest, ScaleWritesKeepOrDropDepth) {
  auto* wrapper = Make<engine::Sprite, SpriteController>(Pictures());
  wrapper->Sprite()->SetScale({1, 1, 5});
  // A single number scales x and y and keeps the depth of 5.
  wrapper->SetScale(2.0f);
  EXPECT_EQ(wrapper->Sprite()->scale(), (engine::Vector3{2, 2, 5}));
  wrapper->SetScaleY(4.0f);
  EXPECT_EQ(wrapper->Sprite()->scale(), (engine::Vector3{2, 4, 5}));
  // The two-component form replaces the whole scale, so the depth falls from 5 to 0.
  wrapper->SetScale(engine::Vector2{2, 3});
  EXPECT_EQ(wrapper->Sprite()->scale(), (engine::Vector3{2, 3, 0}));
}

TEST_F(SpriteControllerTest, ChannelWritesKeepTheOtherChannels) {
  auto* wrapper = Make<engine::Sprite, SpriteController>(Pictures());
  wrapper->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
  // Each channel write must start from the current colour: if the green write used an older copy,
  // the alpha of 0.25 would be lost.
  wrapper->SetColorA(0.25f);
  wrapper->SetColorG(0.5f);
  EXPECT_EQ(wrapper->SpriteColor(), (engine::Color{0.2f, 0.5f, 0.6f, 0.25f}));
  wrapper->SetPositionY(12.0f);
  EXPECT_EQ(wrapper->transform().position(), (engine::Vector3{0, 12, 0}));
}

TEST_F(SpriteControllerTest, SlicedDimensionsAndBordersOneAtATime) {
  auto* sliced = Make<engine::SlicedSprite, SlicedSpriteController>(Pictures());
  sliced->SetDimensions({100, 50});
  sliced->SetDimensionsX(300);
  EXPECT_EQ(sliced->Dimensions(), (engine::Vector2{300, 50}));
  sliced->SetDimensionsY(80);
  EXPECT_EQ(sliced->Dimensions(), (engine::Vector2{300, 80}));
  sliced->SetBorderLeft(7);
  EXPECT_EQ(sliced->BorderLeft(), 7.0f);
  sliced->SetColor32({255, 0, 51, 128});
  EXPECT_EQ(sliced->GetColor32(), (Color32{255, 0, 51, 128}));
}

TEST_F(SpriteControllerTest, RegionWritesKeepTheOtherValues) {
  auto* clipped = Make<engine::ClippedSprite, ClippedSpriteController>(Pictures());
  clipped->Clipped()->SetClipRect({0.1f, 0.2f, 0.5f, 0.6f});
  // Reads the region afresh on each call and allows a small tolerance, since the values may pass
  // through float arithmetic.
  auto expectRect = [&](engine::Rect want) {
    const engine::Rect got = clipped->Clipped()->clipRect();
    EXPECT_NEAR(got.x, want.x, 1e-6f);
    EXPECT_NEAR(got.y, want.y, 1e-6f);
    EXPECT_NEAR(got.width, want.width, 1e-6f);
    EXPECT_NEAR(got.height, want.height, 1e-6f);
  };
  // Moving the left edge from 0.1 to 0.3 keeps the width of 0.5, so the right edge moves along
  // from 0.6 to 0.8.
  clipped->SetRegionX(0.3f);
  expectRect({0.3f, 0.2f, 0.5f, 0.6f});
  // Changing the width holds the left edge at 0.3 and brings the right edge back to 0.7.
  clipped->SetRegionW(0.4f);
  expectRect({0.3f, 0.2f, 0.4f, 0.6f});
}

TEST_F(SpriteControllerTest, AFollowingSpriteReturnsToItsDefaultPictureWhenEnabledAgain) {
  auto* follows = Make<engine::Sprite, SpriteController>(Pictures());
  follows->ENGLISH_CHANGE_FLG = true;
  auto* keeps = Make<engine::Sprite, SpriteController>(Pictures());
  // The step runs before the names change, while both sprites still show loading_obj_1, the
  // picture they were built with.
  engine_.Step(1.0f / 60.0f);
  follows->SetTextureName("panel");
  keeps->SetTextureName("panel");
  // Both objects go off and on in the same way, so the flag is the only difference between the
  // sprite that returns to its default and the one that keeps "panel".
  follows->gameObject().SetActive(false);
  follows->gameObject().SetActive(true);
  keeps->gameObject().SetActive(false);
  keeps->gameObject().SetActive(true);
  EXPECT_EQ(follows->Sprite()->currentName(), "loading_obj_1");
  EXPECT_EQ(keeps->Sprite()->currentName(), "panel");
}

}  // namespace
