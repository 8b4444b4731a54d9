#include "match/field/CourtBuilder.h"

#include <array>
#include <memory>
#include <string>

#include "data/tables/GameDataParams.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "framework/screens/GlobalCameraManager.h"
#include "match/ball/WallSwitcher.h"
#include "match/field/CourtLayout.h"
#include "match/field/FieldManager.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

constexpr float kTapeHeight = 0.012f;
constexpr int kNetStrandsAcross = 36;
constexpr int kNetStrandsDown = 6;
constexpr int kAntennaStripes = 8;
constexpr float kPostOutside = 0.7f;
// The ball's bodies: the court's collider reaches a unit down so that no hard hit passes
// through it in one step; the low out walls lie on the desk from a ball's width outside the
// lines to the desk's edge.
constexpr float kFieldColliderDepth = 1.0f;
constexpr float kOutWallGap = 0.3f;
constexpr float kOutWallHeight = 0.3f;

int Layer(std::string_view name) { return GameDataParams::ConvertLayerNo(name); }

GameObject* Node(const std::string& name, GameObject* parent, Vector3 localPos = {}, int layer = -1) {
  GameObject* object = GameObject::Create(name, parent);
  object->transform().SetLocalPosition(localPos);
  object->SetLayer(layer >= 0 ? layer : (parent ? parent->layer() : Layer(GameDataParams::LAYER_FIELD)));
  return object;
}

engine::MeshRenderer* Solid(GameObject* object, std::shared_ptr<engine::Mesh> mesh, Color color) {
  object->AddComponent<engine::MeshFilter>(std::move(mesh));
  return object->AddComponent<engine::MeshRenderer>(std::make_shared<engine::Material>(object->name(), color));
}

engine::MeshRenderer* Box(const std::string& name, GameObject* parent, Vector3 localPos, Vector3 size, Color color) {
  return Solid(Node(name, parent, localPos), engine::MeshPrimitives::Box(size), color);
}

GameObject* Cylinder(const std::string& name, GameObject* parent, Vector3 localPos, float radius, float height,
                     Color color) {
  GameObject* object = Node(name, parent, localPos);
  Solid(object, engine::MeshPrimitives::Cylinder(radius, height, 12), color);
  return object;
}

// The court surface and its tape: side lines, end lines, the centre line and the attack lines.
engine::MeshRenderer* BuildCourtSurface(GameObject* root, const CourtLayout& l) {
  float w = l.courtWidth, d = l.halfCourtDepth, lw = l.lineWidth;
  auto* court = Box("Field", root, {0.0f, -0.01f, 0.0f}, {w, 0.02f, 2.0f * d}, Color::white());
  GameObject* lines = Node("Lines", &court->gameObject(), {0.0f, 0.01f + kTapeHeight * 0.5f, 0.0f});
  Color tape = l.tapeColor;
  for (float side : {-1.0f, 1.0f}) {
    Box(side < 0 ? "SideLineLeft" : "SideLineRight", lines, {side * w * 0.5f, 0.0f, 0.0f}, {lw, kTapeHeight, 2.0f * d + lw}, tape);
    Box(side < 0 ? "EndLineNear" : "EndLineFar", lines, {0.0f, 0.0f, side * d}, {w + lw, kTapeHeight, lw}, tape);
    float attack = d - l.attackLineZ;
    Box(side < 0 ? "AttackLineNear" : "AttackLineFar", lines, {0.0f, 0.0f, side * attack}, {w + lw, kTapeHeight, lw}, tape);
  }
  Box("CenterLine", lines, {}, {w + lw, kTapeHeight, lw}, tape);
  return court;
}

void BuildAntenna(GameObject* net, const CourtLayout& l, float x) {
  float bottom = l.netTopHeight - l.netDepth;
  float total = l.netDepth + l.antennaHeight;
  float stripe = total / kAntennaStripes;
  GameObject* antenna = Node(x < 0 ? "AntennaLeft" : "AntennaRight", net, {x, bottom, 0.0f});
  for (int i = 0; i < kAntennaStripes; ++i) {
    Color c = i % 2 == 0 ? l.antennaColor : l.antennaStripeColor;
    Cylinder("Stripe" + std::to_string(i), antenna, {0.0f, stripe * (static_cast<float>(i) + 0.5f), 0.0f}, 0.05f, stripe, c);
  }
}

engine::BoxCollider* SolidBox(GameObject* object, Vector3 center, Vector3 size, bool trigger = false) {
  auto* box = object->AddComponent<engine::BoxCollider>();
  box->SetCenter(center);
  box->SetSize(size);
  box->SetIsTrigger(trigger);
  return box;
}

// What the ball lands on and runs into: the court ("Field"), the antennas ("Antenna"), the net,
// and the low out walls around the court ("HorizontalWall" beyond the end lines,
// "VerticalWall" beyond the side lines), which are triggers.
void BuildBallColliders(GameObject* root, GameObject* net, GameObject* court, const CourtLayout& l) {
  court->SetTag("Field");
  SolidBox(court, {0.0f, 0.01f - kFieldColliderDepth * 0.5f, 0.0f},
           {l.courtWidth, kFieldColliderDepth, 2.0f * l.halfCourtDepth});
  float span = l.courtWidth + 2.0f * kPostOutside;
  float bottom = l.netTopHeight - l.netDepth;
  SolidBox(net, {0.0f, (bottom + l.netTopHeight) * 0.5f, 0.0f}, {span, l.netDepth, 0.05f});
  for (const char* name : {"AntennaLeft", "AntennaRight"}) {
    GameObject* antenna = net->FindChild(name);
    antenna->SetTag("Antenna");
    auto* capsule = antenna->AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(0.05f);
    capsule->SetHeight(l.netDepth + l.antennaHeight);
    capsule->SetCenter({0.0f, (l.netDepth + l.antennaHeight) * 0.5f, 0.0f});
  }
  float halfW = l.courtWidth * 0.5f + kOutWallGap, halfD = l.halfCourtDepth + kOutWallGap;
  float endDepth = l.deskDepth * 0.5f - halfD, sideWidth = l.deskWidth * 0.5f - halfW;
  float y = kOutWallHeight * 0.5f - 0.02f;
  for (float side : {-1.0f, 1.0f}) {
    GameObject* end = Node(side < 0 ? "OutWallNear" : "OutWallFar", root);
    end->SetTag("HorizontalWall");
    SolidBox(end, {0.0f, y, side * (halfD + endDepth * 0.5f)}, {l.deskWidth, kOutWallHeight, endDepth}, true);
    GameObject* flank = Node(side < 0 ? "OutWallLeft" : "OutWallRight", root);
    flank->SetTag("VerticalWall");
    SolidBox(flank, {side * (halfW + sideWidth * 0.5f), y, 0.0f}, {sideWidth, kOutWallHeight, 2.0f * halfD}, true);
  }
}

// The classroom wall at each end with its blackboard; the one the camera looks at is shown.
void BuildClassroomWalls(GameObject* root, const CourtLayout& l) {
  float height = l.floorDepthBelow + 16.0f, y = height * 0.5f - l.floorDepthBelow;
  std::array<engine::Ref<GameObject>, 2> walls;
  for (int i = 0; i < 2; ++i) {
    float side = i == 0 ? 1.0f : -1.0f;
    auto* wall = Box(i == 0 ? "ForwardWall" : "BackWall", root, {0.0f, y, side * (l.deskDepth * 0.5f + 20.0f)},
                     {90.0f, height, 0.5f}, Color::FromBytes(236, 228, 204));
    Box("Blackboard", &wall->gameObject(), {0.0f, 4.0f - y, -side * 0.3f}, {34.0f, 11.0f, 0.2f},
        Color::FromBytes(46, 84, 64));
    walls[static_cast<std::size_t>(i)] = &wall->gameObject();
  }
  auto* switcher = root->AddComponent<WallSwitcher>();
  switcher->forwardWall = walls[0];
  switcher->backWall = walls[1];
}

// The net: posts beyond the side lines, a mesh of strands, the white top band, two antennas.
// It stands on the walls' layer, which a player on "InvisibleChara" passes through: one who
// got into the other half can always walk home, as the server must at a serve set-up.
GameObject* BuildNet(GameObject* root, const CourtLayout& l) {
  GameObject* net = Node("Net", root, {}, Layer(GameDataParams::LAYER_WALL));
  float span = l.courtWidth + 2.0f * kPostOutside;
  float bottom = l.netTopHeight - l.netDepth;
  for (float side : {-1.0f, 1.0f}) {
    Cylinder(side < 0 ? "PostLeft" : "PostRight", net, {side * span * 0.5f, l.netTopHeight * 0.5f, 0.0f}, 0.09f,
             l.netTopHeight + 0.1f, l.postColor);
  }
  float meshTop = l.netTopHeight - l.netBandHeight;
  for (int i = 0; i <= kNetStrandsDown; ++i) {
    float y = bottom + (meshTop - bottom) * static_cast<float>(i) / kNetStrandsDown;
    Box("StrandAcross" + std::to_string(i), net, {0.0f, y, 0.0f}, {span, 0.025f, 0.025f}, l.netColor);
  }
  for (int i = 0; i <= kNetStrandsAcross; ++i) {
    float x = -span * 0.5f + span * static_cast<float>(i) / kNetStrandsAcross;
    Box("StrandDown" + std::to_string(i), net, {x, (bottom + meshTop) * 0.5f, 0.0f}, {0.025f, meshTop - bottom, 0.025f},
        l.netColor);
  }
  Box("TopBand", net, {0.0f, l.netTopHeight - l.netBandHeight * 0.5f, 0.0f}, {span, l.netBandHeight, 0.05f}, l.netBandColor);
  Box("BottomBand", net, {0.0f, bottom, 0.0f}, {span, 0.06f, 0.04f}, l.netBandColor);
  BuildAntenna(net, l, -l.antennaHalfDistance);
  BuildAntenna(net, l, l.antennaHalfDistance);
  return net;
}

// Faint darker streaks along the desk's length, whatever its wood.
void BuildGrain(GameObject* desk, const CourtLayout& l) {
  GameObject* grain = Node("Grain", desk, {0.0f, l.deskThickness * 0.5f + 0.002f, 0.0f});
  for (int i = 0; i < l.deskGrainLines; ++i) {
    float across = (static_cast<float>(i) + 0.5f) / static_cast<float>(l.deskGrainLines) - 0.5f;
    float wobble = static_cast<float>((i * 7) % 5) * 0.13f;
    float length = l.deskDepth * (0.55f + 0.08f * static_cast<float>((i * 3) % 5));
    float along = (static_cast<float>((i * 5) % 7) - 3.0f) * 0.6f;
    auto* streak = Box("Streak" + std::to_string(i), grain, {along, 0.0f, across * l.deskWidth + wobble},
                       {length, 0.002f, 0.09f + 0.05f * static_cast<float>(i % 3)}, Color(0.0f, 0.0f, 0.0f, 0.07f));
    streak->material()->SetRenderQueue(engine::Material::kTransparentQueue);
    streak->material()->SetLit(false);
  }
}

// The desk stands turned by a quarter turn: its box's own x runs along the court.
engine::BoxCollider* BuildDesk(GameObject* root, const CourtLayout& l) {
  GameObject* desk = Node("Desk", root, {0.0f, -0.02f - l.deskThickness * 0.5f, 0.0f}, Layer(GameDataParams::LAYER_OBJECT));
  desk->transform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
  Vector3 size{l.deskDepth, l.deskThickness, l.deskWidth};
  auto* box = desk->AddComponent<engine::BoxCollider>();
  box->SetSize(size);
  Solid(desk, engine::MeshPrimitives::Box(size), Color::white());
  // The rim, the grain, the storage box under the top and the metal frame and legs, all
  // drawn in the desk's frame.
  float under = -l.deskThickness * 0.5f;
  Box("DeskRim", desk, {0.0f, -0.05f, 0.0f}, {l.deskDepth + 2.0f * l.deskRim, l.deskThickness, l.deskWidth + 2.0f * l.deskRim},
      Color::white());
  BuildGrain(desk, l);
  Box("DeskBox", desk, {-l.deskDepth * 0.12f, under - 2.2f, 0.0f}, {l.deskDepth * 0.7f, 4.4f, l.deskWidth * 0.86f},
      Color::FromBytes(96, 74, 52));
  Box("DeskFrame", desk, {0.0f, under - 0.35f, 0.0f}, {l.deskDepth * 0.96f, 0.7f, l.deskWidth * 0.96f}, l.metalColor);
  for (float a : {-1.0f, 1.0f}) {
    for (float b : {-1.0f, 1.0f}) {
      Cylinder("Leg", desk, {a * l.deskDepth * 0.45f, under - l.deskLegHeight * 0.5f, b * l.deskWidth * 0.45f}, 0.35f,
               l.deskLegHeight, l.metalColor);
    }
  }
  return box;
}

GameObject* BuildChair(GameObject* root, const CourtLayout& l) {
  float z = -l.deskDepth * 0.5f - 4.0f;
  GameObject* chair = Node("Chair", root, {0.0f, -l.deskLegHeight * 0.55f, z}, Layer(GameDataParams::LAYER_OBJECT));
  Box("Seat", chair, {}, {l.deskWidth * 0.6f, 0.8f, 7.0f}, l.chairColor);
  Box("Back", chair, {0.0f, 5.5f, -3.4f}, {l.deskWidth * 0.6f, 6.0f, 0.6f}, l.chairColor);
  Box("BackFrame", chair, {0.0f, 2.0f, -3.6f}, {l.deskWidth * 0.5f, 4.0f, 0.4f}, l.metalColor);
  return chair;
}

void BuildTeamSpots(GameObject* root, FieldManager& field, const CourtLayout& l, int teamNo) {
  float end = teamNo == 0 ? -l.halfCourtDepth : l.halfCourtDepth;
  GameObject* team = Node(teamNo == 0 ? "TeamAnchor0" : "TeamAnchor1", root, {0.0f, 0.0f, end});
  team->transform().SetLocalEulerAngles({0.0f, teamNo == 0 ? 0.0f : 180.0f, 0.0f});
  AnchorList& anchors = field.anchorList[static_cast<std::size_t>(teamNo)];
  anchors.teamAnchor = team;
  // The formation catalogue measures its spots from the net in half-court units, deep
  // towards the end line; this parent maps the team-local z of a spot (whole-court units
  // from the end line) onto that.
  GameObject* area = Node("FormationArea", team, {0.0f, 0.0f, l.halfCourtDepth});
  area->transform().SetLocalScale({1.0f, 1.0f, -0.5f});
  for (int no = 0; no < AnchorList::FORMATION_NUM; ++no)
    anchors.formationAnchor[static_cast<std::size_t>(no)] = Node("Formation" + std::to_string(no), area);
  anchors.serveAnchor = Node("ServeAnchor", team, l.serveSpot);
  anchors.attackLineAnchor = Node("AttackLineAnchor", team, {0.0f, 0.0f, l.attackLineZ});
  anchors.benchAnchor = Node("BenchAnchor", team);
  anchors.enterAnchor = Node("EnterAnchor", team, l.enterSpot);
  anchors.exitAnchor = Node("ExitAnchor", team, l.exitSpot);
}

void BuildMarkers(GameObject* root, FieldManager& field, const CourtLayout& l) {
  FieldData& data = field.fieldData;
  data.fieldAnchor = Node("FieldAnchor", root);
  data.frontLeft = Node("FrontLeft", root, {-l.courtWidth * 0.5f, 0.0f, -l.halfCourtDepth});
  data.backRight = Node("BackRight", root, {l.courtWidth * 0.5f, 0.0f, l.halfCourtDepth});
  data.centerCircle = Node("CenterCircle", root);
  data.antennaAnchor = Node("AntennaAnchor", data.centerCircle.get(), {l.antennaHalfDistance, 0.0f, 0.0f});
  data.netTopAnchor = Node("NetTopAnchor", root, {0.0f, l.netTopHeight, 0.0f});
}

void BuildCamera(GameObject& parent, FieldManager& field, const CourtLayout& l) {
  GameObject* rotation = Node("CameraRotationAnchor", &parent, l.worldOrigin);
  GameObject* root = Node("CameraRoot", rotation);
  GameObject* cameraObject = Node("MatchCamera", root);
  cameraObject->SetTag("MainCamera");
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->SetFieldOfView(l.cameraFieldOfView);
  camera->SetFarClipPlane(400.0f);
  camera->SetDepth(-1.0f);
  camera->SetBackgroundColor(Color::FromBytes(214, 226, 232));
  // The interface lives on layer 0; the match camera draws the game layers only.
  camera->SetCullingMask(~1u);
  // The same viewport as the interface: the court stays clear of the banner's strip.
  if (auto cameras = GlobalCameraManager::Instance()) cameras->SetCameraGlobalRect(*camera);
  field.cameradData.camera = camera;
  field.cameradData.root = root;
  field.cameradData.rotationAnchor = rotation;
}

}  // namespace

void CourtBuilder::Build(GameObject& parent, FieldManager& field, const CourtLayout& l) {
  GameObject* root = Node("Court", &parent, l.worldOrigin, Layer(GameDataParams::LAYER_FIELD));
  field.objAnchor = Node("ObjAnchor", root);
  field.backgroundAnchor = Node("BackgroundAnchor", root);
  BuildMarkers(root, field, l);
  field.field = BuildCourtSurface(root, l);
  field.fieldData.net = BuildNet(root, l);
  BuildBallColliders(root, field.fieldData.net.get(), &field.field->gameObject(), l);
  BuildClassroomWalls(root, l);
  field.desk = BuildDesk(root, l);
  field.chairObj = BuildChair(root, l);
  GameObject* floor = Node("Floor", root, {0.0f, -l.floorDepthBelow, 0.0f});
  field.floor = Solid(floor, engine::MeshPrimitives::Plane(l.floorSize, 8), Color::white());
  field.courtLineWall = Node("CourtLineWall", root, {}, Layer(GameDataParams::LAYER_WALL));
  field.netWall = Node("NetWall", root, {}, Layer(GameDataParams::LAYER_WALL));
  BuildTeamSpots(root, field, l, 0);
  BuildTeamSpots(root, field, l, 1);
  BuildCamera(parent, field, l);
}
