/*
 * Builds the formation screen and the template of its grid buttons. The screen component is
 * created first, then the preview, the grid and the buttons are built around it, and the parts it
 * needs later, the preview manager and the decision button, are stored in its fields. Click
 * handlers reach it through a Ref that they test before use.
 */
#include "setup/formation/FormationSelectTemplate.h"

#include <string>

#include "setup/catalogue/CatalogueTemplate.h"
#include "setup/common/SetupTemplate.h"
#include "setup/formation/Scene_FormationSelect.h"

namespace {
using namespace setup_ui;

void BuildPreview(engine::GameObject& screen, Scene_FormationSelect& scene, const Art& art) {
  engine::GameObject* panel = Node(screen, "FormationSelectManager", {0, 380, 0});
  auto* manager = panel->AddComponent<FormationSelectManager>();
  Panel(*panel, "PreviewBack", art, "preview_window_panel", {0, 0, 10}, {720, 300}, kScreenOrder - 1, kPaper);
  Panel(*panel, "Field", art, "court_board", {-150, 0, 5}, {330, 270}, kScreenOrder, engine::Color::FromBytes(214, 160, 100));
  Panel(*panel, "Net", art, "white", {-150, 128, 4}, {350, 6}, kScreenOrder + 1);
  // Places count from the net (top); a place at 0.5 stands at the second anchor's height.
  manager->fieldLowerLeftAnchor = Node(*panel, "FieldLowerLeftAnchor", {-290, 115, 0});
  // This anchor is lower than the first one, -13 against 115, so a growing y place moves a marker
  // down the screen, away from the net. Swapping the heights would turn the formation upside down.
  manager->fieldUpperRightAnchor = Node(*panel, "FieldUpperRightAnchor", {-10, -13, 0});
  // All markers start at the panel's origin with the same picture; ShowFormation gives each its
  // place and position sprite.
  for (int k = 0; k < FormationSelectManager::PLAYER_NUM; ++k)
    manager->playerObj[k] = Picture(*panel, "Player" + std::to_string(k), art, "formation_player_br_s", {0, 0, 0},
                                    kScreenOrder + 2);
  catalogue_template::Counts counts = catalogue_template::BuildCounts(*panel, {200, 30, 0});
  manager->formationHaveNumText = counts.haveText;
  manager->formationCanUseNumText = counts.canUseText;
  // The scene skips its preview updates and the stock check while this reference is empty, so it
  // must be set here.
  scene.formationSelectManager = manager;
}

// The shared frame builder fills the common parts of the button component, so the component has to
// exist before it is called. The name label stays empty until SetData.
void BuildButton(engine::GameObject& root) {
  Art art = MakeArt("formation_select_btn", {});
  auto* button = root.AddComponent<FormationSelectBtn>();
  catalogue_template::BuildButtonFrame(root, *button, art);
  button->formationName = Label(root, "FormationName", "", 28, {0, 0, -1}, kScreenOrder + 3);
}
}  // namespace

void RegisterFormationSelectBtnTemplate(engine::Engine& engine) {
  engine.templates().Register("FormationSelectBtn", BuildButton);
}

void BuildFormationSelectTemplate(engine::GameObject& screenObject) {
  Art art = MakeArt("formation_select", {});
  auto* scene = screenObject.AddComponent<Scene_FormationSelect>();
  engine::Ref<Scene_FormationSelect> ref(scene);
  engine::GameObject& screen = ScreenRoot(screenObject);
  setup_template::Frame(screen, art, "text_formation_select_title");
  BuildPreview(screen, *scene, art);
  // The name passed here must equal the one registered in RegisterFormationSelectBtnTemplate,
  // since the scene casts its grid buttons to the component that template adds.
  catalogue_template::BuildGridArea(screen, *scene, art, "FormationSelectBtn");
  setup_template::ReturnButton(screen, art, [ref] { if (ref) ref->ClickReturnBtn(); });
  scene->decisionBtn = setup_template::DecisionButton(screen, art, [ref] { if (ref) ref->ClickDecisionBtn(); });
#ifdef QUORVEL_DEBUG_TOOLS
  Button(screen, "AllUnlockFormationBtn", art, "btn_debug", {260, -560, 0}, {200, 70}, "全解放", 28, kScreenOrder + 2,
         [ref] { if (ref) ref->ClickAllUnlockFormationBtn(); }, kGrey);
#endif
}
