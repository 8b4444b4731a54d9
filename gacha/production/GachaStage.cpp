/*
 * Builds the gacha's stage in code as a tree of objects under one root and links the pieces to the
 * GachaProduction that runs them. Build creates the production first, because the camera and path
 * builders write straight into its fields, while capsules and characters are returned by their
 * builders and stored by Build. Places are local to the parent node, so the desk, rig, paths and
 * actors all hang from the stage root; the two capsule anchors sit on the interface root. Capsules
 * and balls are left kinematic, and the bursts wait for a Play call.
 */
#include "gacha/production/GachaStage.h"

#include <string>

#include "data/catalogue/MaterialData.h"
#include "data/tables/GameDataParams.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/screens/GlobalCameraManager.h"
#include "gacha/capsule/CapsuleShadow.h"
#include "gacha/capsule/GachaCapsule.h"
#include "gacha/production/GachaBall.h"
#include "gacha/production/GachaCharaMovePath.h"
#include "gacha/production/GachaCharacter.h"
#include "gacha/production/GachaProduction.h"
#include "match/ball/BallArt.h"
#include "match/ball/BallManager.h"
#include "match/ball/BallTemplate.h"
#include "match/character/CharacterTemplate.h"
#include "setup/common/SetupUi.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

// Edge length of the square desk. The wall in BuildDesk stands at z = 7, half of this, so the two
// must change together.
constexpr float kDeskSize = 14.0f;
constexpr Color kDesk = Color::FromBytes(214, 170, 112);
constexpr Color kTape = Color::FromBytes(250, 250, 245);
constexpr Color kWall = Color::FromBytes(226, 236, 242);
// Height at which the capsules hang before the show, measured from the desk top at y = 0.
constexpr float kCapsuleStartY = 3.0f;
constexpr float kCapsuleZ = 3.5f;
constexpr float kShadowSize = 0.9f;
// Walking paths: loops round the middle of the desk, each a little different.
constexpr std::array<std::array<Vector3, 4>, 6> kPaths{{
    {{{-1.5f, 0, -1.0f}, {1.5f, 0, -1.0f}, {1.5f, 0, 1.0f}, {-1.5f, 0, 1.0f}}},
    {{{-1.0f, 0, 0.0f}, {0.0f, 0, 1.5f}, {1.0f, 0, 0.0f}, {0.0f, 0, -1.5f}}},
    {{{-2.0f, 0, 0.5f}, {-0.5f, 0, 1.2f}, {1.0f, 0, 0.5f}, {-0.5f, 0, -0.2f}}},
    {{{0.5f, 0, -1.5f}, {2.0f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-1.0f, 0, -0.5f}}},
    {{{-1.2f, 0, -1.2f}, {1.2f, 0, -1.2f}, {0.0f, 0, 1.2f}, {-1.2f, 0, 0.0f}}},
    {{{-0.8f, 0, 0.8f}, {0.8f, 0, 0.8f}, {0.8f, 0, -0.8f}, {-0.8f, 0, -0.8f}}},
}};
// One place per character, indexed by the number passed to BuildCharacter, which must stay within
// 0 to 4.
constexpr std::array<Vector3, 5> kStartPos{
    {{-2.4f, 0, -1.0f}, {-1.2f, 0, 0.2f}, {0.0f, 0, -0.6f}, {1.2f, 0, 0.4f}, {2.4f, 0, -0.8f}}};

int Layer(std::string_view name) { return GameDataParams::ConvertLayerNo(name); }

GameObject* Node(GameObject& parent, const std::string& name, Vector3 at, int layer) {
  GameObject* object = setup_ui::Node(parent, name, at);
  object->SetLayer(layer);
  return object;
}

// Each call makes its own material, so recolouring one object leaves the others alone. The
// renderer is returned so that a caller can go on to its object and transform.
engine::MeshRenderer* Solid(GameObject& object, std::shared_ptr<engine::Mesh> mesh, Color color) {
  object.AddComponent<engine::MeshFilter>(std::move(mesh));
  return object.AddComponent<engine::MeshRenderer>(std::make_shared<engine::Material>(object.name(), color));
}

void BuildDesk(GameObject& root) {
  int field = Layer(GameDataParams::LAYER_FIELD);
  // Centred at -0.1 with a height of 0.2, the box has its top at exactly y = 0, the level that
  // paths, start places and shadows count from.
  GameObject* desk = Node(root, "Field", {0, -0.1f, 0}, field);
  desk->SetTag("Field");
  Solid(*desk, engine::MeshPrimitives::Box({kDeskSize, 0.2f, kDeskSize}), kDesk);
  // Only the desk gets a collider here; the tape and the wall are there to be seen.
  desk->AddComponent<engine::BoxCollider>()->SetSize({kDeskSize, 0.2f, kDeskSize});
  // The strips are centred at 0.002 and 0.01 thick, so they rise 0.007 above the desk and do not
  // flicker against its surface. Being 7 long around z = 1, they run from -2.5 to 4.5 and meet the
  // cross strip at z = -2.5.
  for (float x : {-2.9f, 2.9f}) Solid(*Node(root, "Tape", {x, 0.002f, 1.0f}, field), engine::MeshPrimitives::Box({0.08f, 0.01f, 7.0f}), kTape);
  Solid(*Node(root, "Tape", {0, 0.002f, -2.5f}, field), engine::MeshPrimitives::Box({5.9f, 0.01f, 0.08f}), kTape);
  Solid(*Node(root, "Wall", {0, 4.0f, 7.0f}, field), engine::MeshPrimitives::Box({kDeskSize, 8.0f, 0.2f}), kWall);
}

// Makes a one-shot effect: with a rate of zero and no loop, the single burst at time 0 is its
// whole output. Particles live half a second and fade to clear through the zero alpha of the end
// multiplier.
engine::ParticleSystem* Burst(GameObject& parent, const std::string& name, Color color, int count, int layer) {
  GameObject* object = Node(parent, name, {}, layer);
  auto* effect = object->AddComponent<engine::ParticleSystem>();
  effect->playOnAwake = false;
  effect->loop = false;
  effect->duration = 0.4f;
  effect->startLifetime = 0.5f;
  effect->startSpeed = 2.0f;
  effect->startSize = 0.15f;
  effect->startColor = color;
  effect->endColorMultiplier = {1, 1, 1, 0};
  effect->rateOverTime = 0.0f;
  effect->bursts = {{0.0f, count}};
  return effect;
}

GachaCapsule* BuildCapsule(GameObject& holder, int no, const std::array<engine::Ref<GameObject>, 2>& anchors) {
  int layer = Layer(GameDataParams::LAYER_CAPSULE);
  // Capsules 0 to 4 stand at x = -2 to 2, one unit apart. With a radius of 0.35 that leaves a gap
  // of 0.3 between neighbours.
  GameObject* root = Node(holder, "Capsule" + std::to_string(no), {-2.0f + no, kCapsuleStartY, kCapsuleZ}, layer);
  // The root is off while its parts are added and comes on at the end, when the capsule's links
  // are all filled in.
  root->SetActive(false);
  auto* rigid = root->AddComponent<engine::Rigidbody>();
  rigid->SetMass(GachaStage::CAPSULE_MASS);
  // Kinematic keeps the capsule hanging at its start height; gravity acts on it only once this is
  // switched off.
  rigid->SetIsKinematic(true);
  auto* collider = root->AddComponent<engine::SphereCollider>();
  collider->SetRadius(GachaStage::CAPSULE_RADIUS);
  engine::PhysicMaterial surface;
  surface.bounciness = 0.3f;
  collider->SetMaterial(surface);
  GameObject* upper = Node(*root, "UpperLid", {}, layer);
  // The flattening scale goes on a child, so the UpperLid node that the capsule script holds keeps
  // a plain scale of one.
  Solid(*Node(*upper, "Shell", {0, 0.01f, 0}, layer), engine::MeshPrimitives::Sphere(GachaStage::CAPSULE_RADIUS, 16, 8),
        Color{0.96f, 0.97f, 1.0f, 1.0f})
      ->gameObject()
      .transform()
      .SetLocalScale({1.0f, 0.55f, 1.0f});
  GameObject* lower = Node(*root, "LowerLid", {0, -0.08f, 0}, layer);
  // One percent wider than the upper shell, so the two surfaces do not coincide where the lids
  // overlap.
  Solid(*lower, engine::MeshPrimitives::Sphere(GachaStage::CAPSULE_RADIUS * 1.01f, 16, 8), Color::white());
  lower->transform().SetLocalScale({1.0f, 0.6f, 1.0f});
  auto* capsule = root->AddComponent<GachaCapsule>();
  capsule->Rigid = rigid;
  capsule->upperLid = upper;
  capsule->lowerLid = lower;
  capsule->moveAnchor = {anchors[0], anchors[1]};
  capsule->hitEffect = Burst(*root, "HitEffect", Color::FromBytes(255, 240, 120), 16, layer);
  engine::ParticleSystem* aura = Burst(*root, "RareAura", Color::FromBytes(255, 220, 40), 24, layer);
  // Beyond not playing on its own, the aura's whole object starts switched off, so it must be
  // activated before it can show.
  aura->gameObject().SetActive(false);
  capsule->rareEffect = {aura};
  root->SetActive(true);
  return capsule;
}

// The shadow is a sibling of its capsule, not a child, so it does not inherit the capsule's fall
// or spin. It is turned flat and lies 0.01 above the desk; targetObj is its only tie to the
// capsule.
void BuildShadow(GameObject& holder, GachaCapsule& capsule) {
  GameObject* shadow = Node(holder, capsule.gameObject().name() + "Shadow", {0, 0.01f, 0}, capsule.gameObject().layer());
  shadow->transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
  auto image = BallArt::ShadowImage();
  // The width is read before the image is moved into the sprite, since the pointer is empty
  // afterwards.
  float pixels = static_cast<float>(image->width);
  auto* sprite = shadow->AddComponent<engine::SpriteRenderer>(std::move(image));
  // Makes the shadow kShadowSize units wide whatever the image's resolution: 90 pixels would give
  // 100 pixels per unit, hence 0.9 units.
  sprite->SetPixelsPerUnit(pixels / kShadowSize);
  sprite->SetColor({1, 1, 1, CapsuleShadow::SHADOW_ALPHA_DEF});
  shadow->AddComponent<CapsuleShadow>()->targetObj = &capsule.gameObject();
}

GachaCharacter* BuildCharacter(GameObject& holder, int no) {
  GameObject* root = Node(holder, "GachaCharacter" + std::to_string(no), kStartPos[static_cast<std::size_t>(no)], 0);
  root->SetActive(false);
  // The template builds the body, and the callback decides the script type, so the stage gets a
  // GachaCharacter. The lookup that follows relies on the script sitting on the root itself.
  CharacterTemplate::Build(*root, [](GameObject& o) -> CharacterScript* { return o.AddComponent<GachaCharacter>(); });
  auto* chara = root->GetComponent<GachaCharacter>();
  // Each character holds its ball at its side until the serve.
  BallTemplate::Parts ball = BallTemplate::Build(*root, BallTemplate::DEFAULT_LOOK, nullptr,
                                                 [](GameObject& o) -> BallScript* { return o.AddComponent<GachaBall>(); });
  ball.ball->transform().SetLocalPosition({0.35f, 0.9f, 0.35f});
  // Without this the ball would drop from the character's side as soon as the root is switched on.
  ball.rigid->SetIsKinematic(true);
  for (auto* mark : {ball.ballShadow.get(), ball.dropPrediPosMark.get()})
    if (mark) mark->gameObject().SetActive(false);
  // The cast holds because the callback given to BallTemplate creates a GachaBall and nothing
  // else.
  chara->ball = static_cast<GachaBall*>(ball.script.get());
  chara->serviceEffect = Burst(*root, "ServiceEffect", Color::FromBytes(255, 255, 255), 14, root->layer());
  root->SetActive(true);
  return chara;
}

void BuildCamera(GameObject& root, GachaProduction& production) {
  // The camera sits at the rig's origin with no turn of its own, so placing or tilting the rig
  // sets the whole view.
  GameObject* rig = Node(root, "StageCameraRoot", {0.0f, 7.0f, -12.0f}, 0);
  rig->transform().SetLocalEulerAngles({24.0f, 0.0f, 0.0f});
  GameObject* cameraObject = Node(*rig, "StageCamera", {}, 0);
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->SetFieldOfView(45.0f);
  camera->SetFarClipPlane(100.0f);
  camera->SetDepth(-1.0f);
  camera->SetBackgroundColor(Color::FromBytes(236, 214, 170));
  // Clears the low eight bits, so this camera skips layers 0 to 7 and draws the rest.
  camera->SetCullingMask(~0xFFu);
  // The same viewport as the interface: the court stays clear of the banner's strip.
  if (auto cameras = GlobalCameraManager::Instance()) cameras->SetCameraGlobalRect(*camera);
  production.stageCameraRoot = rig;
  production.stageCamera = camera;
  // The start of a draw, an unused place, and the serving view.
  const std::array<std::pair<Vector3, float>, 3> places{{{{0.0f, 6.5f, -10.5f}, 28.0f}, {{0.0f, 5.0f, -9.0f}, 24.0f},
                                                        {{-1.2f, 4.2f, -8.5f}, 20.0f}}};
  // The index is the contract with the production: places must keep their order and cannot
  // outnumber its three anchors. Each pair is a position and a downward pitch in degrees.
  for (std::size_t i = 0; i < places.size(); ++i) {
    GameObject* anchor = Node(root, "CameraMoveAnchor" + std::to_string(i), places[i].first, 0);
    anchor->transform().SetLocalEulerAngles({places[i].second, 0.0f, 0.0f});
    production.cameraMoveAnchor[i] = anchor;
  }
}

void BuildPaths(GameObject& root, GachaProduction& production) {
  GameObject* holder = Node(root, "Paths", {}, 0);
  for (std::size_t p = 0; p < kPaths.size(); ++p) {
    GameObject* pathObject = Node(*holder, "Path" + std::to_string(p), {}, 0);
    auto* path = pathObject->AddComponent<GachaCharaMovePath>();
    // Path times run from 5 for the first path to 10 for the sixth.
    path->moveTime = 5.0f + static_cast<float>(p);
    for (std::size_t w = 0; w < kPaths[p].size(); ++w)
      path->path.push_back(Node(*pathObject, "Point" + std::to_string(w), kPaths[p][w], 0));
    // Paths are appended, so a second build on the same production would add to the list instead
    // of replacing it.
    production.charaMovePath.push_back(path);
  }
}

}  // namespace

GachaStage::Parts GachaStage::Build(GameObject& screen, GameObject& ui) {
  Parts parts;
  GameObject* root = Node(screen, "Stage", ORIGIN, 0);
  auto* production = root->AddComponent<GachaProduction>();
  parts.production = production;
  production->ballManager = Node(*root, "BallManager", {}, 0)->AddComponent<BallManager>();
  BuildDesk(*root);
  BuildCamera(*root, *production);
  BuildPaths(*root, *production);
  // The capsules are at z = 3.5, so a serve from here covers 5.3 units of depth.
  production->serviceAnchor = Node(*root, "ServiceAnchor", {0.0f, 0.0f, -1.8f}, 0);

  // The capsules open on the interface, in front of the result layer.
  std::array<engine::Ref<GameObject>, 2> anchors{Node(ui, "CapsuleOpenAnchor", {0, -160, -60}, 0),
                                                 Node(ui, "CapsuleShowAnchor", {0, 120, -60}, 0)};
  GameObject* capsules = Node(*root, "Capsules", {}, Layer(GameDataParams::LAYER_CAPSULE));
  for (int i = 0; i < 5; ++i) {
    GachaCapsule* capsule = BuildCapsule(*capsules, i, anchors);
    // The capsules go back to the caller in Parts and are not given to the production here; it
    // takes them through SetCapsules.
    parts.capsules[static_cast<std::size_t>(i)] = capsule;
    BuildShadow(*capsules, *capsule);
  }
  GameObject* characters = Node(*root, "Characters", {}, 0);
  for (int i = 0; i < 5; ++i) production->targetCharaObj[static_cast<std::size_t>(i)] = BuildCharacter(*characters, i);
  return parts;
}
