/*
 * Builds the ball screen in code and wires it to Scene_BallSelect: the preview panel with its
 * BallSelectManager, the grid, and the return and decision buttons. The grid is given its button
 * template by the name "BallSelectBtn", so that template has to be registered under the same name
 * before the grid makes its buttons.
 */
#include "setup/ball/BallSelectTemplate.h"

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "setup/ball/Scene_BallSelect.h"
#include "setup/catalogue/CatalogueTemplate.h"
#include "setup/common/SetupTemplate.h"

namespace {
using namespace setup_ui;
constexpr float kBallScale = 200.0f;
// The catalogue's width 2800 becomes an outline of about 0.014 ball diameters.
constexpr float kOutlineUnit = 5e-6f;

void BuildPreview(engine::GameObject& screen, Scene_BallSelect& scene, const Art& art) {
  engine::GameObject* panel = Node(screen, "BallSelectManager", {0, 380, 0});
  auto* manager = panel->AddComponent<BallSelectManager>();
  Panel(*panel, "PreviewBack", art, "preview_window_panel", {0, 0, 10}, {720, 300}, kScreenOrder - 1, kPaper);
  manager->rootBatOperation = Node(*panel, "RootBatOperation", {-180, 0, kModelDepth});
  engine::GameObject* ball = Node(*manager->rootBatOperation, "Ball", {0, 0, 0});
  // The mesh has diameter 1, so the ball is 200 units wide.
  ball->transform().SetLocalScale({kBallScale, kBallScale, kBallScale});
  // Left empty: SetNo finds this filter on the renderer's object and gives it the chosen ball's
  // mesh.
  ball->AddComponent<engine::MeshFilter>();
  manager->obj = ball->AddComponent<engine::MeshRenderer>();
  manager->outlineUnit = kOutlineUnit;
  Label(*panel, "SpeedCaption", "スピード", 30, {160, 50, 0}, kScreenOrder + 2);
  auto* plate = Panel(*panel, "SpeedPlate", art, "speed_plate", {160, -20, 0}, {200, 76}, kScreenOrder + 1, kInk);
  manager->speedText = Label(plate->gameObject(), "SpeedText", "", 40, {0, 0, 0}, kScreenOrder + 2);
  auto* rotation = panel->AddComponent<CataloguePreviewRotation>();
  // The turning acts on the node that SetNo sets back to zero, which keeps it apart from the
  // ball's own showing rotation.
  rotation->roots.emplace_back(manager->rootBatOperation.get());
  rotation->hitCheckArea = manager->rootBatOperation;
  rotation->hitCheckSize = {260, 260};
  rotation->ROT_SPEED = 30.0f;
  manager->rotation = rotation;
  scene.ballSelectManager = manager;
}

void BuildButton(engine::GameObject& root) {
  Art art = MakeArt("ball_select_btn", {});
  // Scene_BallSelect casts the grid's buttons to this type without a check, so the component must
  // stay a BallSelectBtn.
  auto* button = root.AddComponent<BallSelectBtn>();
  catalogue_template::BuildButtonFrame(root, *button, art);
  // The picture of ball 0 stands here until SetData chooses the right one.
  button->ballThumbnail = Picture(root, "BallThumbnail", art, "Thumbnail_Ball_0", {0, 0, -1}, kScreenOrder + 3);
}
}  // namespace

void RegisterBallSelectBtnTemplate(engine::Engine& engine) { engine.templates().Register("BallSelectBtn", BuildButton); }

void BuildBallSelectTemplate(engine::GameObject& screenObject) {
  Art art = MakeArt("ball_select", {});
  auto* scene = screenObject.AddComponent<Scene_BallSelect>();
  engine::Ref<Scene_BallSelect> ref(scene);
  engine::GameObject& screen = ScreenRoot(screenObject);
  setup_template::Frame(screen, art, "text_ball_select_title");
  BuildPreview(screen, *scene, art);
  catalogue_template::BuildGridArea(screen, *scene, art, "BallSelectBtn");
  // Taps come later than the build, so both handlers test the reference before the call.
  setup_template::ReturnButton(screen, art, [ref] { if (ref) ref->ClickReturnBtn(); });
  setup_template::DecisionButton(screen, art, [ref] { if (ref) ref->ClickDecisionBtn(); });
}
