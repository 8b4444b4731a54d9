/*
 * Turns a court number into a set of decorations and builds each as child objects of the court's
 * stage. Decorate looks the number up through ForCourt and runs one builder for each part set in
 * the row, so an empty row adds nothing. The builders hang their pieces under nodes, add the
 * component that drives them and fill that component's public fields with the objects it needs.
 * Nothing is kept here between calls: the result lives in the scene objects alone.
 */
#include "match_presentation/ambience/StageAmbience.h"

#include <memory>
#include <string>

#include "data/tables/GameDataParams.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sprite/ArtLibrary.h"
#include "engine/sprite/SlicedSprite.h"
#include "engine/sprite/SpriteCollection.h"
#include "match_presentation/ambience/AudienceArt.h"
#include "match_presentation/ambience/AudienceManager.h"
#include "match_presentation/ambience/DeskGraffiti.h"
#include "match_presentation/ambience/EnvironmentalSound.h"
#include "match_presentation/ambience/RefereeScript.h"
#include "match_presentation/ambience/SeaWaveAnimation.h"
#include "match_presentation/ambience/SeaWaveSwingAnim.h"
#include "match_presentation/ambience/TrainScript.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using Row = StageAmbience::Row;
using Crowd = StageAmbience::Crowd;
using SE = AudioManager::SE_INDEX;

// Court units from the court's centre; the camera looks from team 0's end towards +z.
constexpr int kCrowdRows = 3;
constexpr int kCrowdPerRow = 10;
constexpr float kCrowdFirstZ = 15.5f;
constexpr float kCrowdWidth = 20.0f;
constexpr float kSpectatorSize = 1.6f;
// At z 16.5 the train passes through the depth the crowd rows take up. That works because no row
// of the table has both a train and a crowd; keep it so when adding courts.
constexpr Vector3 kTrainRail{0.0f, -0.6f, 16.5f};
constexpr int kCarriages = 3;
constexpr Vector3 kCarriageSize{1.6f, 1.6f, 4.0f};
constexpr Vector3 kRefereeSpot{6.0f, 0.0f, 0.0f};
constexpr int kGraffitiCollections = 2;
constexpr int kGraffitiPerCollection = 4;
constexpr std::array<Vector3, 6> kGraffitiSpots{{{-6.8f, 0.02f, -6.0f}, {6.9f, 0.02f, -3.0f}, {-7.2f, 0.02f, 4.0f},
                                                 {7.0f, 0.02f, 7.5f}, {-3.0f, 0.02f, 11.2f}, {3.5f, 0.02f, -11.0f}}};
constexpr float kGraffitiSize = 1.5f;

// Courts by their catalogue number: the gym, the schoolyard, the pool and the national final
// have their people; the evening and outdoor courts see the line; the sea lies beyond the
// rooftop; every desk top but the plain classroom one has its scribbles.
Row TableRow(int areaNo) {
  Row row;
  // Set before the switch, so it also holds for numbers without a case of their own: court 3 gets
  // graffiti and nothing else, court 0 nothing at all.
  row.graffiti = areaNo != 13 && areaNo != 14 && areaNo != 0;
  switch (areaNo) {
    case 7: case 8: row.train = true; break;
    case 9: row.crowd = Crowd::ZOMBIE; row.sound = SE::RAIN; break;
    case 11: case 15: row.crowd = Crowd::NORMAL; row.referee = true; break;
    case 12: row.sea = true; row.sound = SE::SEA_WAVE; break;
    case 13: row.train = true; row.referee = true; break;
    case 14: row.crowd = Crowd::SWIMSUIT; row.referee = true; break;
    default: break;
  }
  return row;
}

// Creates a child of `parent` on the object layer, placed in the parent's local space. The pieces
// built below all go through here, so this is the one place that sets their layer.
GameObject* Node(const std::string& name, GameObject& parent, Vector3 at) {
  GameObject* o = GameObject::Create(name, &parent);
  o->SetLayer(GameDataParams::ConvertLayerNo(GameDataParams::LAYER_OBJECT));
  o->transform().SetLocalPosition(at);
  return o;
}

// A node that draws a mesh. Mesh and material are shared pointers, so several shapes can use the
// same ones, as the carriages do.
GameObject* Shape(const std::string& name, GameObject& parent, Vector3 at, std::shared_ptr<engine::Mesh> mesh,
                  std::shared_ptr<engine::Material> material) {
  GameObject* o = Node(name, parent, at);
  o->AddComponent<engine::MeshFilter>(std::move(mesh));
  o->AddComponent<engine::MeshRenderer>(std::move(material));
  return o;
}

// A picture `size` units tall.
engine::SpriteRenderer* Picture(const std::string& name, GameObject& parent, Vector3 at, float size,
                                std::shared_ptr<const engine::Image> image) {
  GameObject* o = Node(name, parent, at);
  auto* sprite = o->AddComponent<engine::SpriteRenderer>(image);
  // Pixels per unit is the image height divided by the wanted height: an image 128 pixels tall at
  // size 1.6 gets 80 and so stands 1.6 units tall. Without an image a height of 64 is assumed.
  float pixels = image ? static_cast<float>(image->height) : 64.0f;
  sprite->SetPixelsPerUnit(pixels / size);
  return sprite;
}

}  // namespace

// Numbers outside 0 to 15 must not reach TableRow, whose graffiti test would be true for them:
// court 16 gets an empty row instead of scribbles.
Row StageAmbience::ForCourt(int areaNo) { return areaNo >= 0 && areaNo <= 15 ? TableRow(areaNo) : Row{}; }

// The parts are built independently of each other, and one court may have several: court 12 gets
// graffiti, the sea and the wave sound. `context` is used by the referee alone.
void StageAmbience::Decorate(GameObject& stage, int areaNo, MatchContext* context) {
  Row row = ForCourt(areaNo);
  if (row.crowd != Crowd::NONE) BuildCrowd(stage, row.crowd);
  if (row.train) BuildTrain(stage);
  if (row.referee) BuildReferee(stage, context);
  if (row.graffiti) BuildGraffiti(stage);
  if (row.sea) BuildSea(stage);
  // Tests whether a sound was set, not its value, so an effect with index 0 would still be built.
  if (row.sound) BuildSound(stage, *row.sound);
}

void StageAmbience::BuildCrowd(GameObject& stage, Crowd crowd) {
  GameObject* root = Node("Audience", stage, {});
  auto* audience = root->AddComponent<AudienceManager>();
  // A normal crowd leaves both flags false.
  audience->isSwimsuit = crowd == Crowd::SWIMSUIT;
  audience->isZombie = crowd == Crowd::ZOMBIE;
  for (int r = 0; r < kCrowdRows; ++r) {
    float z = kCrowdFirstZ + 1.6f * static_cast<float>(r);
    GameObject* group = Node("AudienceGroup" + std::to_string(r), *root, {0.0f, 0.8f + 0.9f * static_cast<float>(r), z});
    for (int i = 0; i < kCrowdPerRow; ++i) {
      // People stand 2 units apart, and odd rows shift by half a step so that they show in the
      // gaps of the row in front: row 0 runs from x -10 to 8, row 1 from -9 to 9.
      float x = -kCrowdWidth * 0.5f + kCrowdWidth * (static_cast<float>(i) + 0.5f * static_cast<float>(r % 2)) / kCrowdPerRow;
      Picture("People" + std::to_string(i), *group, {x, 0.0f, 0.0f}, kSpectatorSize, AudienceArt::Picture("audience_0"));
    }
    // The manager is given whole rows, not single people.
    audience->AudienceObj.emplace_back(group);
  }
}

// The rail runs across the view beyond the far end: the train's own z is the rail's x.
void StageAmbience::BuildTrain(GameObject& stage) {
  GameObject* rail = Node("TrainRail", stage, kTrainRail);
  // The quarter turn lets TrainScript change local z alone while the train crosses the view.
  rail->transform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
  GameObject* train = Node("Train", *rail, {});
  auto* script = train->AddComponent<TrainScript>();
  // The body is a separate child because two motions are combined: the script moves the train
  // along z while its tweens shake the body on x and y.
  GameObject* body = Node("TrainBody", *train, {});
  script->trainObj = body;
  // The order matters: ChooseColors takes index 0 for a usual run and index 1 for a rare one.
  script->trainMaterial = {std::make_shared<engine::Material>("Train", Color::FromBytes(90, 170, 110)),
                           std::make_shared<engine::Material>("TrainRare", Color::FromBytes(240, 190, 40))};
  auto box = engine::MeshPrimitives::Box(kCarriageSize);
  for (int i = 0; i < kCarriages; ++i) {
    // Each carriage is 4 long with a gap of 0.3, so they sit at z 0, 4.3 and 8.6 of the body.
    GameObject* car = Shape("Carriage" + std::to_string(i), *body, {0.0f, kCarriageSize.y * 0.5f, (kCarriageSize.z + 0.3f) * static_cast<float>(i)},
                            box, script->trainMaterial[0]);
    // The renderers are collected so that ChooseColors can recolour the whole train when a run
    // starts.
    script->trainMesh.emplace_back(car->GetComponent<engine::MeshRenderer>());
  }
}

void StageAmbience::BuildReferee(GameObject& stage, MatchContext* context) {
  GameObject* root = Node("Referee", stage, kRefereeSpot);
  // Beside the net post, facing across the court.
  root->transform().SetLocalEulerAngles({0.0f, -90.0f, 0.0f});
  auto* referee = root->AddComponent<RefereeScript>();
  referee->context = context;
  Shape("Body", *root, {0.0f, 0.7f, 0.0f}, engine::MeshPrimitives::Cylinder(0.35f, 1.4f),
        std::make_shared<engine::Material>("RefereeBody", Color::FromBytes(30, 30, 40)));
  GameObject* head = Shape("Head", *root, {0.0f, 1.75f, 0.0f}, engine::MeshPrimitives::Sphere(0.35f),
                           std::make_shared<engine::Material>("RefereeHead", Color::FromBytes(250, 215, 180)));
  // The cap is a child of the head, which is the object handed to the script, so it follows when
  // the head moves or turns.
  Shape("Cap", *head, {0.0f, 0.15f, 0.25f}, engine::MeshPrimitives::Box({0.5f, 0.12f, 0.4f}),
        std::make_shared<engine::Material>("RefereeCap", Color::FromBytes(230, 60, 50)));
  referee->bodyParts[0] = head;
}

void StageAmbience::BuildGraffiti(GameObject& stage) {
  GameObject* root = Node("DeskGraffiti", stage, {});
  auto* graffiti = root->AddComponent<DeskGraffiti>();
  for (int c = 0; c < kGraffitiCollections; ++c) {
    // Declared inside the loop, so each collection starts with an empty list after the previous
    // one was moved away.
    std::vector<std::string> names;
    for (int i = 0; i < kGraffitiPerCollection; ++i) {
      names.push_back("graffiti_" + std::to_string(c) + "_" + std::to_string(i));
      // Made with the stage: the scribbles are drawn at random once the match runs, where a
      // picture made on first use would cost a step.
      engine::ArtLibrary::Default().Definition(names.back());
    }
    graffiti->arrayCollectionData.push_back(std::move(names));
  }
  for (std::size_t i = 0; i < kGraffitiSpots.size(); ++i) {
    // All six spots start with the same picture, a placeholder until others are drawn.
    auto* sprite = Picture("Graffiti" + std::to_string(i), *root, kGraffitiSpots[i], kGraffitiSize,
                           engine::ArtLibrary::Default().Picture("graffiti_0_0"));
    sprite->SetColor({1.0f, 1.0f, 1.0f, 0.7f});
    graffiti->arraySprite.emplace_back(sprite);
  }
}

// The sea's edge swells in height while the whole shore sways from side to side.
void StageAmbience::BuildSea(GameObject& stage) {
  // Two nested objects keep the two motions apart: the swing's tween owns the shore's position,
  // while SeaWaveAnimation works on the sprite of the sea below it.
  GameObject* shore = Node("SeaSwing", stage, {0.0f, -1.0f, 22.0f});
  shore->AddComponent<SeaWaveSwingAnim>();
  GameObject* sea = Node("Sea", *shore, {});
  // Shrinks the sprite's dimensions in x and y, so a height set on the sprite later is scaled by
  // 0.08 too.
  sea->transform().SetLocalScale({0.08f, 0.08f, 1.0f});
  auto collection = engine::SpriteCollection::FromArt("stage_sea", {"sea_wave"});
  auto* wave = sea->AddComponent<engine::SlicedSprite>(collection, collection->Resolve("sea_wave"));
  wave->SetDimensions({SeaWaveAnimation::WIDTH, SeaWaveAnimation::HEIGHT_FROM});
  sea->AddComponent<SeaWaveAnimation>()->waveSprite = wave;
}

void StageAmbience::BuildSound(GameObject& stage, SE se) {
  Node("EnvironmentalSound", stage, {})->AddComponent<EnvironmentalSound>()->_seType = se;
}
