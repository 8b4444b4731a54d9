#include "match/controller/ControllerPad.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/sprite/GeneratedArt.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteCollection.h"
#include "engine/sprite/TextMesh.h"
#include "match/controller/ControllerManager.h"

using engine::Color;
using engine::GameObject;
using engine::GeneratedArt;
using engine::Vector3;

namespace {

// Design units from the screen's centre.
constexpr Vector3 kStickPos{-225.0f, -467.0f, 0.0f};
constexpr Vector3 kButtonPos{225.0f, -467.0f, 0.0f};
constexpr int kBaseSize = 240;
constexpr int kKnobSize = 110;
constexpr int kButtonSize = 170;
// The pad lies above the court picture and below every panel.
constexpr int kPadOrder = 5;

std::shared_ptr<engine::SpriteCollection> PadArt() {
  static std::shared_ptr<engine::SpriteCollection> art = [] {
    auto collection = std::make_shared<engine::SpriteCollection>("ControllerPad");
    Color base{1.0f, 1.0f, 1.0f, 0.35f}, knob{1.0f, 1.0f, 1.0f, 0.75f}, button{1.0f, 0.55f, 0.15f, 0.8f};
    collection->Add("stick_back", std::make_shared<engine::Image>(GeneratedArt::Panel(kBaseSize, kBaseSize, kBaseSize * 0.5f, base)));
    collection->Add("stick", std::make_shared<engine::Image>(GeneratedArt::Panel(kKnobSize, kKnobSize, kKnobSize * 0.5f, knob)));
    collection->Add("button", std::make_shared<engine::Image>(GeneratedArt::Panel(kButtonSize, kButtonSize, kButtonSize * 0.5f, button)));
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
    obj.btnText->SetSortingOrder(kPadOrder + 1);
  }
}
