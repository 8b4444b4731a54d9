/*
 * Checks that a setting component paints one receiver on its object in the main colour and leaves
 * the others alone. Receivers puts one of each kind on an object, all grey; the table test
 * activates that object once per type and compares every colour with the index expected to change.
 */
#include "framework/effects/MainColorSetting.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/UiImage.h"
#include "engine/sprite/RichLabel.h"
#include "engine/sprite/SlicedSprite.h"
#include "engine/sprite/TextMesh.h"

namespace {

using Type = MainColorSetting::ObjectType;

const engine::Color kCream{1.0f, 252.0f / 255.0f, 236.0f / 255.0f, 1.0f};
// Red, green and blue differ from one another and from cream, so a receiver that was tinted only
// in part would show.
const engine::Color kGrey{0.2f, 0.3f, 0.4f, 1.0f};

// The tolerance is far below one byte step, 1/255 or about 0.0039, so neighbouring byte colours
// still count as different.
void ExpectColor(engine::Color actual, engine::Color expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-5f);
  EXPECT_NEAR(actual.g, expected.g, 1e-5f);
  EXPECT_NEAR(actual.b, expected.b, 1e-5f);
  EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

// An object carrying one receiver of every kind, all grey, so a test sees which one changed.
struct Receivers {
  explicit Receivers(engine::GameObject& o)
      : camera(o.AddComponent<engine::Camera>()),
        sprite(o.AddComponent<engine::SlicedSprite>()),
        label(o.AddComponent<engine::RichLabel>()),
        spriteRenderer(o.AddComponent<engine::SpriteRenderer>()),
        image(o.AddComponent<engine::UiImage>()),
        renderer(o.AddComponent<engine::MeshRenderer>(shared)),
        textMesh(o.AddComponent<engine::TextMesh>()),
        light(o.AddComponent<engine::Light>()) {
    camera->SetBackgroundColor(kGrey);
    sprite->SetColor(kGrey);
    label->SetColor(kGrey);
    spriteRenderer->SetColor(kGrey);
    image->SetColor(kGrey);
    textMesh->SetColor(kGrey);
    light->SetColor(kGrey);
  }
  // Every receiver's colour in table order (the material's is the renderer's own instance).
  std::vector<engine::Color> Colors() const {
    // Keep this order in step with the receiver numbers in the table below. Calling material()
    // gives the renderer's own instance, so a tint is looked for there and not on the shared
    // material.
    return {camera->backgroundColor(), sprite->color(),      label->color(),    spriteRenderer->color(),
            image->color(),            renderer->material()->color(), textMesh->color(), light->color()};
  }

  // Must stay above renderer: members are initialised in the order of declaration, and the
  // renderer is built from this pointer.
  std::shared_ptr<engine::Material> shared = std::make_shared<engine::Material>("Body", kGrey);
  engine::Camera* camera;
  engine::Sprite* sprite;
  engine::RichLabel* label;
  engine::SpriteRenderer* spriteRenderer;
  engine::UiImage* image;
  engine::MeshRenderer* renderer;
  engine::TextMesh* textMesh;
  engine::Light* light;
};

TEST(MainColorSettingTest, TheMainColourIsCream) {
  engine::Engine engine;
  auto* setting = engine::GameObject::Create("Panel")->AddComponent<MainColorSetting>();
  ExpectColor(setting->MainColor(), kCream);
  ASSERT_EQ(setting->ObjTypeName().size(), 11u);
  EXPECT_EQ(setting->ObjTypeName()[0], "なし");
}

// Each kind tints exactly its own receiver; the kinds with no receiver in the engine and NONE
// change nothing.
TEST(MainColorSettingTest, EachKindTintsOnlyItsReceiver) {
  const struct {
    Type type;
    int receiver;  // index into Receivers::Colors, -1 for none
  } cases[] = {
      {Type::NONE, -1},     {Type::CAMERA, 0},   {Type::TOOLKIT_SPRITE, 1}, {Type::TEXT_LABEL, 2},
      {Type::SPRITE_RENDERER, 3}, {Type::UI_IMAGE, 4}, {Type::RENDERER, 5},    {Type::GUI_TEXTURE, -1},
      {Type::GUI_TEXT, -1}, {Type::TEXT_MESH, 6}, {Type::LIGH, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // A new engine for each case, so no object or tint is carried over from the one before.
    engine::Engine engine;
    engine::GameObject* o = engine::GameObject::Create("Receiver");
    o->SetActive(false);
    Receivers receivers(*o);
    o->AddComponent<MainColorSetting>(c.type);
    // Activation alone applies the colour; no frame is stepped before the colours are read.
    o->SetActive(true);
    const std::vector<engine::Color> colors = receivers.Colors();
    // For TEXT_LABEL the receiver is 2, so entry 2 must be cream and the other seven grey. With -1
    // no index matches and all eight must stay grey.
    for (int i = 0; i < static_cast<int>(colors.size()); ++i) ExpectColor(colors[i], i == c.receiver ? kCream : kGrey);
    ExpectColor(receivers.shared->color(), kGrey);  // the shared material is never touched
  }
}

TEST(MainColorSettingTest, MissingReceiverIsHarmless) {
  engine::Engine engine;
  engine::GameObject* o = engine::GameObject::Create("Empty");
  // Casting 0 up to the count reaches every type only while the enum's values run from 0 without
  // gaps.
  for (int t = 0; t < MainColorSetting::kObjectTypeCount; ++t) o->AddComponent<MainColorSetting>(static_cast<Type>(t));
  engine.Step(1.0f / 60.0f);
  // There is nothing to compare: getting here without a crash is the result.
  SUCCEED();
}

}  // namespace
