#include "match/controller/ControllerPad.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteCollection.h"
#include "engine/sprite/TextMesh.h"
#include "match/controller/ControllerManager.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

// Design units from the screen's centre.
// The pad keeps to the bottom band of the player's half, below the nearest court players.
constexpr Vector3 kStickPos{-240.0f, -500.0f, 0.0f};
constexpr Vector3 kButtonPos{260.0f, -500.0f, 0.0f};
constexpr int kBaseSize = 180;
constexpr int kKnobSize = 80;
constexpr int kButtonSize = 130;
// The label in design pixels: one local unit per font pixel, so "ACTION" fits the button.
constexpr float kLabelCharacterSize = 10.0f;
constexpr int kLabelFontSize = 30;
// The pad lies above the court picture and below every panel.
constexpr int kPadOrder = 5;

// A see-through disc with a firmer rim, so the court shows through the pad.
std::shared_ptr<engine::Image> Disc(int size, Color fill) {
  auto image = std::make_shared<engine::Image>(size, size);
  float r = size * 0.5f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      float d = std::hypot(x + 0.5f - r, y + 0.5f - r) / r;
      float a = d > 1.0f ? 0.0f : (d > 0.9f ? std::min(1.0f, fill.a * 2.0f) : fill.a);
      uint8_t* p = image->Pixel(x, y);
      p[0] = static_cast<uint8_t>(fill.r * 255.0f);
      p[1] = static_cast<uint8_t>(fill.g * 255.0f);
      p[2] = static_cast<uint8_t>(fill.b * 255.0f);
      p[3] = static_cast<uint8_t>(a * 255.0f);
    }
  }
  return image;
}

std::shared_ptr<engine::SpriteCollection> PadArt() {
  static std::shared_ptr<engine::SpriteCollection> art = [] {
    auto collection = std::make_shared<engine::SpriteCollection>("ControllerPad");
    collection->Add("stick_back", Disc(kBaseSize, Color{1.0f, 1.0f, 1.0f, 0.25f}));
    collection->Add("stick", Disc(kKnobSize, Color{1.0f, 1.0f, 1.0f, 0.6f}));
    collection->Add("button", Disc(kButtonSize, Color{1.0f, 0.55f, 0.15f, 0.55f}));
    return collection;
  }();
  return art;
}

GameObject* SpriteObject(const char* name, GameObject* parent, Vector3 position, int order) {
  GameObject* o = GameObject::Create(name, parent);
  o->transform().SetLocalPosition(position);
  auto* sprite = o->AddComponent<engine::Sprite>(PadArt());
  sprite->SetSprite(std::string_view(name));
  sprite->SetSortingOrder(order);
  return o;
}

}  // namespace

void ControllerPad::Build(ControllerManager& controller) {
  for (int p = 0; p < ControllerManager::PLAYER_MAX; ++p) {
    GameObject* pad = GameObject::Create(p == 0 ? "Pad_0" : "Pad_1", &controller.gameObject());
    pad->transform().SetLocalEulerAngles({0.0f, 0.0f, p == 0 ? 0.0f : 180.0f});
    ControllerManager::StickObj& obj = controller.stickObj[p];
    obj.back = SpriteObject("stick_back", pad, kStickPos, kPadOrder);
    obj.stick = SpriteObject("stick", obj.back.get(), {}, kPadOrder + 1);
    obj.button = SpriteObject("button", pad, kButtonPos, kPadOrder);
    GameObject* text = GameObject::Create("btnText", obj.button.get());
    obj.btnText = text->AddComponent<engine::TextMesh>();
    obj.btnText->SetText("ACTION");
    obj.btnText->SetCharacterSize(kLabelCharacterSize);
    obj.btnText->SetFontSize(kLabelFontSize);
    obj.btnText->SetSortingOrder(kPadOrder + 1);
  }
}
