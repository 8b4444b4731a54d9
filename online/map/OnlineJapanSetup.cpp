/*
 * Assembles the map as a tree of objects and hands the finished parts to the OnlineJapan component
 * through its fields. The picture carries the markers, while the crosshair and the guide lines
 * hang beside it under the map object, so the zoom scales the markers but not the crosshair. The
 * crosshair has to exist before the lines, which copy its reference when they are built.
 */
#include "online/map/OnlineJapanSetup.h"

#include <string>

#include "engine/render/ParticleSystem.h"
#include "engine/render/UiImage.h"
#include "engine/sprite/Sprite.h"
#include "online/map/OnlineJapan.h"
#include "online/map/OnlineJapanArt.h"
#include "online/map/OnlineJapanLine.h"

namespace {

using Line = OnlineJapanLine;

constexpr float kLineWidth = 3.0f;
const engine::Color kLineColor = engine::Color::FromBytes(230, 40, 50, 170);

engine::GameObject* Child(engine::GameObject& parent, const std::string& name, engine::Vector3 at) {
  auto* object = engine::GameObject::Create(name, &parent);
  object->transform().SetLocalPosition(at);
  return object;
}

engine::Sprite* AddSprite(engine::GameObject& object, const std::shared_ptr<engine::SpriteCollection>& art,
                          const char* picture, int order) {
  auto* sprite = object.AddComponent<engine::Sprite>(art, art->FindIndex(picture));
  sprite->SetSortingOrder(order);
  return sprite;
}

void BuildPicture(OnlineJapan& map, const std::shared_ptr<engine::SpriteCollection>& art, int order) {
  auto* object = Child(map.gameObject(), "JapanImage", {0, 0, 0});
  const engine::SpriteDefinition* picture = art->At(art->FindIndex(OnlineJapanArt::MAP));
  // The size equals the painted picture's 673 by 567 pixels, so one pixel is one map unit and the
  // marker positions fit without scaling.
  auto* image = object->AddComponent<engine::UiImage>(engine::Vector2{OnlineJapan::OFFSET_SIZE.x, OnlineJapan::OFFSET_SIZE.y});
  image->SetImage(picture->image);
  image->SetSortingOrder(order);
  map.japan = image;
  // A separate parent for the markers lets Zoom shift them all back in one step when it moves the
  // picture's origin.
  auto* content = Child(*object, "Address", {0, 0, 0});
  map.japanContent = content;
  const auto& places = OnlineJapanArt::MarkerPositions();
  for (std::size_t i = 0; i < places.size(); ++i) {
    // Pads the number to two digits: 7 gives Address07 and 12 gives Address12.
    std::string name = (i < 10 ? "Address0" : "Address") + std::to_string(i);
    auto* marker = Child(*content, name, {places[i].x, places[i].y, 0});
    AddSprite(*marker, art, OnlineJapanArt::MARKER, order + 1);
    // Added in table order, so a marker's index in the list is the number that SetAddress takes.
    map.addressObject.emplace_back(marker);
  }
}

// A line starts on its edge and points at the centre; its length at factor 1 reaches it.
void BuildLine(OnlineJapan& map, Line::STATE_TYPE type, const char* name, engine::Vector3 at, float angle,
               float length, int order) {
  auto* object = Child(map.gameObject(), name, at);
  object->transform().SetLocalEulerAngles({0, 0, angle});
  auto* image = object->AddComponent<engine::UiImage>(engine::Vector2{length, kLineWidth}, kLineColor);
  // The origin sits on the line's end at the map's edge, so scaling x moves only the end at the
  // crosshair.
  image->SetPivot({0.0f, 0.5f});
  image->SetSortingOrder(order);
  auto* line = object->AddComponent<Line>();
  line->StateType = type;
  line->obj = object;
  line->target = map.target;
}

// Settings shared by both effects: nothing plays until Play is called, the bursts are the sole
// source of particles because the rate is 0, and the particles fade to transparent over their
// life.
engine::ParticleSystem* Effect(engine::GameObject& parent, const char* name, int order) {
  auto* system = Child(parent, name, {0, 0, 0})->AddComponent<engine::ParticleSystem>();
  system->playOnAwake = false;
  system->loop = false;
  system->duration = 0.2f;
  system->rateOverTime = 0.0f;
  system->shape = engine::ParticleSystem::Shape::Sphere;
  system->endColorMultiplier = {1, 1, 1, 0};
  system->SetSortingOrder(order);
  return system;
}

void BuildTarget(OnlineJapan& map, const std::shared_ptr<engine::SpriteCollection>& art, int order) {
  auto* target = Child(map.gameObject(), "Target", {OnlineJapan::DEFAULT_POS.x, OnlineJapan::DEFAULT_POS.y, 0});
  AddSprite(*target, art, OnlineJapanArt::TARGET, order);
  map.target = target;
  // Sparks bursting from the rival's prefecture, then a white flash that covers the screen.
  engine::ParticleSystem* sparks = Effect(*target, "TargetEffect", order + 1);
  sparks->bursts = {{0.0f, 60}};
  sparks->startSpeed = 260.0f;
  sparks->startLifetime = 1.2f;
  sparks->startSize = 18.0f;
  sparks->startColor = engine::Color::FromBytes(255, 220, 60);
  sparks->endSizeMultiplier = 0.3f;
  map.targetEffect = sparks;
  engine::ParticleSystem* flash = Effect(*target, "FadeEffect", order + 2);
  flash->bursts = {{0.0f, 24}};
  flash->startSpeed = 500.0f;
  flash->startLifetime = 1.6f;
  // With the end multiplier of 2.5 a particle grows from 420 to 1050 units, so 24 of them overlap
  // into one white area.
  flash->startSize = 420.0f;
  flash->startColor = engine::Color::white();
  flash->endSizeMultiplier = 2.5f;
  map.fadeEffect = flash;
}

}  // namespace

OnlineJapan* OnlineJapanSetup::Build(engine::GameObject& parent, engine::Vector3 at, int order) {
  auto* object = Child(parent, OBJECT_NAME, at);
  auto* map = object->AddComponent<OnlineJapan>();
  std::shared_ptr<engine::SpriteCollection> art = OnlineJapanArt::Collection();
  BuildPicture(*map, art, order);
  BuildTarget(*map, art, order + 3);
  // The angle turns the line's local x axis toward the centre: from (0, 245), -90 degrees points
  // straight down, and a length of 245 ends at (0, 0).
  BuildLine(*map, Line::STATE_TYPE::UP, "LineUp", {0, Line::HALF_HEIGHT, 0}, -90.0f, Line::HALF_HEIGHT, order + 2);
  BuildLine(*map, Line::STATE_TYPE::BOTTOM, "LineBottom", {0, -Line::HALF_HEIGHT, 0}, 90.0f, Line::HALF_HEIGHT,
            order + 2);
  BuildLine(*map, Line::STATE_TYPE::LEFT, "LineLeft", {-Line::HALF_WIDTH, 0, 0}, 0.0f, Line::HALF_WIDTH, order + 2);
  BuildLine(*map, Line::STATE_TYPE::RIGHT, "LineRight", {Line::HALF_WIDTH, 0, 0}, 180.0f, Line::HALF_WIDTH,
            order + 2);
  return map;
}
