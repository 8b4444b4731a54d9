/*
 * Builds the mini-game screen in code: court, ball and touch pad, the two players, the panel board
 * with its frame and ring, and the camera anchors. Each step hangs its objects under the screen or
 * the court and stores pointers to them in Scene_MiniGame, where later steps read them back. The
 * order in Build therefore matters: players, board and camera anchors all need what BuildCourt
 * stored. The board's measurements, points and positions come from the constants at the top.
 */
#include "match_presentation/minigame/MiniGameTemplate.h"

#include <array>
#include <string>

#include "data/tables/GameDataParams.h"
#include "engine/core/Engine.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/sprite/TextMesh.h"
#include "match/ball/BallManager.h"
#include "match/ball/BallTemplate.h"
#include "match/character/CharacterCursor.h"
#include "match/character/CharacterTemplate.h"
#include "match/controller/ControllerManager.h"
#include "match/controller/ControllerPad.h"
#include "match/field/CourtBuilder.h"
#include "match/field/CourtLayout.h"
#include "match/field/FieldManager.h"
#include "match/team/MainCharacterManager.h"
#include "match_presentation/minigame/MiniGameCharacterController.h"
#include "match_presentation/minigame/MiniGameFrame.h"
#include "match_presentation/minigame/MiniGameRing.h"
#include "match_presentation/minigame/MiniGameTarget.h"
#include "match_presentation/minigame/Scene_MiniGame.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// Court units from the centre circle; the board stands upright across team 1's half.
constexpr Vector3 kBoardPos{0.0f, 0.0f, 5.5f};
constexpr Vector3 kPanelSize{2.4f, 1.2f, 0.3f};
constexpr float kPanelGap = 0.12f;
constexpr float kBoardBottom = 0.5f;
constexpr int kColumns = 3;
constexpr int kRows = 3;
// Indexed like the panels: three to a row, the bottom row first. This is only the starting layout,
// as MiniGameTarget::ShufflePanels moves the panels among the nine places; each panel keeps its
// points and colour.
constexpr std::array<int, kColumns * kRows> kPanelPoints{300, 200, 150, 100, 100, 50, 50, 30, 20};
constexpr float kFrameThickness = 0.3f;
// Team 0's frame: +z from its end line towards the net.
constexpr Vector3 kSetterSpot{1.2f, 0.0f, 8.0f};
constexpr Vector3 kSpikerSpot{-1.5f, 0.0f, 5.5f};

int Layer(std::string_view name) { return GameDataParams::ConvertLayerNo(name); }

// The bands are tested from the top down, so 200 and 150 share a colour, as do 30 and 20, which
// fall through to the last line.
Color PanelColor(int point) {
  if (point >= 300) return Color::FromBytes(255, 200, 40);
  if (point >= 150) return Color::FromBytes(255, 120, 90);
  if (point >= 100) return Color::FromBytes(90, 170, 255);
  if (point >= 50) return Color::FromBytes(120, 210, 120);
  return Color::FromBytes(200, 200, 210);
}

// Makes a visible box with a collider of the same size. `at` is the box's centre in the parent's
// space, and each block gets a material of its own.
GameObject* Block(const std::string& name, GameObject& parent, Vector3 at, Vector3 size, Color color) {
  GameObject* o = GameObject::Create(name, &parent);
  o->SetLayer(Layer(GameDataParams::LAYER_OBJECT));
  o->transform().SetLocalPosition(at);
  o->AddComponent<engine::MeshFilter>(engine::MeshPrimitives::Box(size));
  o->AddComponent<engine::MeshRenderer>(std::make_shared<engine::Material>(name, color));
  o->AddComponent<engine::BoxCollider>()->SetSize(size);
  return o;
}

// The panel's worth written on its face, towards the spiker.
void AddPointLabel(GameObject& panel, int point) {
  GameObject* o = GameObject::Create("Point", &panel);
  o->SetLayer(panel.layer());
  // The face is at z = -0.15; the extra 0.01 puts the text at -0.16, just in front, so the box
  // does not hide it.
  o->transform().SetLocalPosition({0.0f, 0.0f, -kPanelSize.z * 0.5f - 0.01f});
  auto* text = o->AddComponent<engine::TextMesh>();
  text->SetFontSize(48);
  text->SetCharacterSize(0.12f);
  text->SetAnchor(engine::TextAnchor::MiddleCenter);
  text->SetColor(Color::white());
  text->SetText(std::to_string(point));
}

MiniGamePanel* BuildPanel(GameObject& board, int index) {
  int column = index % kColumns;
  int row = index / kColumns;
  // The panel's centre, with column 1 in the middle and row 0 at the bottom. Index 5 is column 2,
  // row 1: x = 1 * 2.52 = 2.52 and y = 0.5 + 0.6 + 1.32 = 2.42.
  Vector3 at{(static_cast<float>(column) - 1.0f) * (kPanelSize.x + kPanelGap),
             kBoardBottom + kPanelSize.y * 0.5f + static_cast<float>(row) * (kPanelSize.y + kPanelGap), 0.0f};
  int point = kPanelPoints[static_cast<std::size_t>(index)];
  GameObject* o = Block("Panel" + std::to_string(index), board, at, kPanelSize, PanelColor(point));
  o->SetTag(std::string(GameDataParams::TAG_MINIGAME_TARGET));
  auto* body = o->AddComponent<engine::Rigidbody>();
  body->SetMass(1.0f);
  // While kinematic the body ignores gravity and ball impacts, so the panel hangs in its place.
  body->SetIsKinematic(true);
  AddPointLabel(*o, point);
  auto* panel = o->AddComponent<MiniGamePanel>();
  panel->point = point;
  panel->color = PanelColor(point);
  return panel;
}

// Sets up an effect that gives off `count` particles at once when it is played and fades them out.
// The steady rate is zero, so the burst is all that comes out.
engine::ParticleSystem* Burst(GameObject& parent, const char* name, Color color, int count, float speed) {
  GameObject* o = GameObject::Create(name, &parent);
  o->SetLayer(parent.layer());
  auto* effect = o->AddComponent<engine::ParticleSystem>();
  effect->playOnAwake = false;
  effect->loop = false;
  effect->duration = 0.3f;
  effect->startLifetime = 0.6f;
  effect->startSpeed = speed;
  effect->startSize = 0.3f;
  effect->startColor = color;
  effect->endColorMultiplier = {1, 1, 1, 0};
  effect->rateOverTime = 0.0f;
  effect->shape = engine::ParticleSystem::Shape::Sphere;
  // World space leaves particles already in flight where they are when the emitter moves, as it
  // does when PlayHitEffect places it for the next hit.
  effect->simulationSpace = engine::ParticleSystem::SimulationSpace::World;
  effect->bursts = {{0.0f, count}};
  return effect;
}

}  // namespace

void MiniGameTemplate::Register(engine::TemplateRegistry& templates) {
  templates.Register(Scene_MiniGame::TEMPLATE_NAME, Build);
}

void MiniGameTemplate::Build(GameObject& screen) {
  auto* scene = screen.AddComponent<Scene_MiniGame>();
  BuildCourt(screen, *scene);
  BuildPlayers(screen, *scene);
  BuildBoard(*scene->fieldManager->fieldData.centerCircle, *scene);
  BuildCameraAnchors(*scene);
  BuildInterface(screen, *scene);
}

void MiniGameTemplate::BuildCourt(GameObject& screen, Scene_MiniGame& scene) {
  auto* controller = GameObject::Create("ControllerManager", &screen)->AddComponent<ControllerManager>();
  ControllerPad::Build(*controller);
  auto* field = GameObject::Create("FieldManager", &screen)->AddComponent<FieldManager>();
  CourtBuilder::Build(field->gameObject(), *field, CourtLayout::Default());
  auto* balls = GameObject::Create("BallManager", &screen)->AddComponent<BallManager>();
  // MiniGameBall::AddTo makes the template attach the mini-game's own ball script, on which the
  // cast below relies.
  BallTemplate::Parts ball = BallTemplate::Build(*field->objAnchor, BallTemplate::DEFAULT_LOOK, balls, MiniGameBall::AddTo);
  auto* script = static_cast<MiniGameBall*>(ball.script.get());
  script->dropPos = GameObject::Create("DropPos", field->objAnchor.get());
  scene.controllerManager = controller;
  scene.fieldManager = field;
  scene.ballManager = balls;
  scene.cameraRoot = field->cameradData.root;
  scene.mainCamera = field->cameradData.camera;
}

void MiniGameTemplate::BuildPlayers(GameObject& screen, Scene_MiniGame& scene) {
  FieldManager& field = *scene.fieldManager;
  auto* controller = GameObject::Create("MiniGameCharacterController", &screen)->AddComponent<MiniGameCharacterController>();
  GameObject* team = field.GetTeamAnchor(0);
  // The spots hang from team 0's anchor, so their constants are in that team's frame, while the
  // characters themselves are built under the court's object anchor.
  controller->setterAnchor = GameObject::Create("SetterAnchor", team);
  controller->setterAnchor->transform().SetLocalPosition(kSetterSpot);
  controller->spikerAnchor = GameObject::Create("SpikerAnchor", team);
  controller->spikerAnchor->transform().SetLocalPosition(kSpikerSpot);
  engine::TemplateRegistry& templates = screen.engine().templates();
  auto build = [&](const char* name) {
    GameObject* root = templates.Build(name, field.objAnchor.get(), [](GameObject& o) {
      CharacterTemplate::Build(o, MiniGameCharacter::AddTo);
    });
    auto* chara = root->GetComponent<MiniGameCharacter>();
    chara->context = &scene.Context();
    return chara;
  };
  controller->setter = build("Setter");
  controller->spiker = build("Spiker");
  // The team control holds no teams here, only the cursor it lends the spiker.
  auto* teamControl = GameObject::Create("MainCharacterManager", &screen)->AddComponent<MainCharacterManager>();
  teamControl->cursor[0] = CharacterCursor::Build(*GameObject::Create("Cursor", field.objAnchor.get()));
  scene.mainCharacterManager = teamControl;
  controller->buttonEffect = Burst(*field.objAnchor, "ButtonEffect", Color::FromBytes(255, 240, 120), 12, 1.5f);
  controller->owner = &scene;
  controller->context = &scene.Context();
  // The court built the ball with the mini-game's own script.
  controller->miniGameBall = static_cast<MiniGameBall*>(scene.ballManager->GetBall());
  scene.miniGameCharacterController = controller;
}

// Everything hangs from one holder: the panels under the board, and the frame, check zone and ring
// beside it. Moving the holder moves the whole target together.
void MiniGameTemplate::BuildBoard(GameObject& parent, Scene_MiniGame& scene) {
  GameObject* holder = GameObject::Create("TargetAnchor", &parent);
  holder->SetLayer(Layer(GameDataParams::LAYER_OBJECT));
  holder->transform().SetLocalPosition(kBoardPos);
  GameObject* board = GameObject::Create("MiniGameTarget", holder);
  board->SetLayer(holder->layer());
  auto* target = board->AddComponent<MiniGameTarget>();
  for (int i = 0; i < kColumns * kRows; ++i) target->panels.emplace_back(BuildPanel(*board, i));
  target->hitEffect = Burst(*board, "HitEffect", Color::FromBytes(255, 250, 200), 24, 4.0f);

  // The frame's measurements: width 3 * 2.52 + 0.3 = 7.86 is the distance between the centres of
  // the side bars, and top 0.5 + 3 * 1.32 = 4.46 is their height.
  float width = kColumns * (kPanelSize.x + kPanelGap) + kFrameThickness;
  float top = kBoardBottom + kRows * (kPanelSize.y + kPanelGap);
  Color frameColor = Color::FromBytes(120, 90, 60);
  GameObject* frame = GameObject::Create("Frame", holder);
  frame->SetLayer(holder->layer());
  // One panel depth back, so the bars, 0.3 thick, begin at z = 0.15, where the panels' backs end,
  // and do not overlap them.
  frame->transform().SetLocalPosition({0.0f, 0.0f, kPanelSize.z});
  // Each bar hears its own contacts: a collider without a body reports to its own object.
  Block("Top", *frame, {0.0f, top + kFrameThickness * 0.5f, 0.0f}, {width + kFrameThickness, kFrameThickness, kFrameThickness},
        frameColor)->AddComponent<MiniGameFrame>();
  for (float side : {-1.0f, 1.0f})
    Block(side < 0 ? "Left" : "Right", *frame, {side * width * 0.5f, top * 0.5f, 0.0f}, {kFrameThickness, top, kFrameThickness},
          frameColor)->AddComponent<MiniGameFrame>();

  // Behind the board: a ball that gets past it scores no more.
  GameObject* check = GameObject::Create("CheckCollider", holder);
  check->SetTag(std::string(GameDataParams::TAG_CHECK_COLLIDER));
  check->SetLayer(Layer(GameDataParams::LAYER_CHECK_COLLIDER));
  // With the size below, the zone reaches from 2 to 3 units behind the board and 12 to each side.
  // As a trigger it reports the ball without stopping it.
  check->transform().SetLocalPosition({0.0f, 3.0f, 2.5f});
  auto* zone = check->AddComponent<engine::BoxCollider>();
  zone->SetSize({24.0f, 12.0f, 1.0f});
  zone->SetIsTrigger(true);

  GameObject* ring = GameObject::Create("MiniGameRing", holder);
  ring->SetLayer(holder->layer());
  // The hoop's centre is at y = 5.36, so with its radius of 0.6 it starts at 4.76, exactly where
  // the top bar ends.
  ring->transform().SetLocalPosition({0.0f, top + 0.9f, -0.2f});
  auto* hoop = ring->AddComponent<engine::SphereCollider>();
  hoop->SetRadius(0.6f);
  hoop->SetIsTrigger(true);
  ring->AddComponent<MiniGameRing>()->panel = target;
  scene.targetObj = target;
}

// Makes the three resting places of the camera. The anchors are siblings of cameraRoot, so
// Scene_MiniGame::MoveCamera can copy an anchor's local position straight onto it.
void MiniGameTemplate::BuildCameraAnchors(Scene_MiniGame& scene) {
  GameObject* rotation = scene.cameraRoot->parent();
  struct Place {
    const char* name;
    Vector3 at;
    float pitch;
  };
  const std::array<Place, 3> places{{{"CameraStart", {0.0f, 24.0f, -15.0f}, 55.0f},
                                     {"CameraKickCheck", {0.0f, 6.0f, -15.0f}, 14.0f},
                                     {"CameraShoot", {0.0f, 9.0f, -10.0f}, 28.0f}}};
  // MoveCamera picks anchors by index: 0 for START, 1 for KICK_CHECK, 2 for SHOOT, so the rows of
  // `places` must keep this order. It applies the pitch to the camera, not to the root.
  for (std::size_t i = 0; i < places.size(); ++i) {
    GameObject* anchor = GameObject::Create(places[i].name, rotation);
    anchor->transform().SetLocalPosition(places[i].at);
    anchor->transform().SetLocalEulerAngles({places[i].pitch, 0.0f, 0.0f});
    scene.cameraMoveAnchor[i] = anchor;
  }
}
