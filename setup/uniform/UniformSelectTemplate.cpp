/*
 * Assembles the uniform screen and registers the template for its grid buttons.
 * BuildUniformSelectTemplate attaches the scene first, because the preview, grid and collaboration
 * builders store their objects in it. The preview panel carries both the manager and the rotation
 * component, which share the two character roots. Button callbacks lead back to the scene through
 * a Ref that is tested on each tap.
 */
#include "setup/uniform/UniformSelectTemplate.h"

#include <string>

#include "setup/catalogue/CatalogueTemplate.h"
#include "setup/common/SetupTemplate.h"
#include "setup/uniform/Scene_UniformSelect.h"

namespace {
using namespace setup_ui;
// Used for the character and its outline alike. The outline's root multiplies it again, so its
// width becomes 105 * 1.05 = 110.25.
constexpr float kPreviewScale = 105.0f;
constexpr float kCellCharaScale = 58.0f;
// Collaboration group -> the button indexes it holds.
const std::vector<std::vector<int>> kCollaboButtons = {{0}, {1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}, {9}, {10, 12}, {11, 13}};

// Group g becomes entry g of collaboAnchorList, so the groups must keep the order of
// collaboNoData, while the numbers inside them index COLLABO_APP_TYPE. Group 10 thus belongs to
// uniform 53, and its buttons 10 and 12 open types 32 and 35.
void BuildCollabo(engine::GameObject& panel, Scene_UniformSelect& scene, const Art& art) {
  engine::Ref<Scene_UniformSelect> ref(&scene);
  for (std::size_t g = 0; g < kCollaboButtons.size(); ++g) {
    engine::GameObject* group = Node(panel, "Collabo" + std::to_string(g), {170, -110, 0});
    for (std::size_t k = 0; k < kCollaboButtons[g].size(); ++k) {
      int no = kCollaboButtons[g][k];
      // The first button stands at x = -90 and a second at 90; a group with one button uses only
      // the left place.
      Button(*group, "CollaboBtn" + std::to_string(no), art, "btn_collabo", {-90.0f + 180.0f * static_cast<float>(k), 0, 0},
             {170, 56}, "コラボアプリ", 24, kScreenOrder + 3, [ref, no] { if (ref) ref->ClickCollaboButton(no); }, kBlue);
    }
    // The groups share one position, so they start hidden and ShowCollabo turns on the one that
    // matches the uniform.
    group->SetActive(false);
    scene.collaboAnchorList.emplace_back(group);
  }
}

void BuildPreview(engine::GameObject& screen, Scene_UniformSelect& scene, const Art& art) {
  engine::Ref<Scene_UniformSelect> ref(&scene);
  engine::GameObject* panel = Node(screen, "UniformSelectManager", {0, 380, 0});
  auto* manager = panel->AddComponent<UniformSelectManager>();
  Panel(*panel, "PreviewBack", art, "preview_window_panel", {0, 0, 10}, {720, 300}, kScreenOrder - 1, kPaper);
  // The roots stay empty here; UniformSelectManager puts the characters in when it first needs
  // them.
  manager->rootUniformOperation = Node(*panel, "RootUniformOperation", {-200, -130, kModelDepth});
  // The outline copy stands a little behind and larger, so its dark shape rims the character.
  manager->rootUniformOutlineOperation = Node(*panel, "RootUniformOutlineOperation", {-200, -134, kModelDepth + 12});
  manager->rootUniformOutlineOperation->transform().SetLocalScale({1.05f, 1.04f, 1.05f});
  manager->charaScale = kPreviewScale;
  catalogue_template::Counts counts = catalogue_template::BuildCounts(*panel, {120, 60, 0});
  manager->batHaveNumText = counts.haveText;
  manager->batCanUseNumText = counts.canUseText;
  auto* gender = Button(*panel, "GenderBtn", art, "gender_btn_panel", {290, 60, 0}, {100, 90}, "", 0, kScreenOrder + 2,
                        [ref] { if (ref) ref->ClickGenderBtn(); });
  // Starts with the male picture to agree with isFemale, which is false at first; SetGenderPicture
  // swaps it later.
  scene.genderSprite = Picture(gender->gameObject(), "Gender", art, "tex_male", {0, 0, 0}, kScreenOrder + 3, 0.8f);
  auto* rotation = panel->AddComponent<CataloguePreviewRotation>();
  // Both roots are listed so that character and outline turn together.
  rotation->roots.emplace_back(manager->rootUniformOperation.get());
  rotation->roots.emplace_back(manager->rootUniformOutlineOperation.get());
  // Has the same x as the character roots, which keeps the touch area on the character and not on
  // the counts or buttons beside it.
  rotation->hitCheckArea = Node(*panel, "HitCheckArea", {-200, 0, 0});
  rotation->hitCheckSize = {260, 290};
  rotation->ROT_SPEED = 30.0f;
  // The manager needs this link to restart the rotation whenever another uniform is previewed.
  manager->rotation = rotation;
  scene.uniformSelectManager = manager;
  BuildCollabo(*panel, scene, art);
}

void BuildButton(engine::GameObject& root) {
  Art art = MakeArt("uniform_select_btn", {});
  auto* button = root.AddComponent<UniformSelectBtn>();
  catalogue_template::BuildButtonFrame(root, *button, art);
  button->charaAnchor = Node(root, "CharaAnchor", {0, -78, kModelDepth});
  // The same 20 degrees that the large preview shows after its two turns are added.
  button->charaAnchor->transform().SetLocalEulerAngles({0, 20, 0});
  button->charaScale = kCellCharaScale;
}
}  // namespace

void RegisterUniformSelectBtnTemplate(engine::Engine& engine) {
  // The name must equal the one given to BuildGridArea, and it has to be registered before the
  // grid makes its buttons.
  engine.templates().Register("UniformSelectBtn", BuildButton);
}

void BuildUniformSelectTemplate(engine::GameObject& screenObject) {
  Art art = MakeArt("uniform_select", {});
  auto* scene = screenObject.AddComponent<Scene_UniformSelect>();
  engine::Ref<Scene_UniformSelect> ref(scene);
  engine::GameObject& screen = ScreenRoot(screenObject);
  setup_template::Frame(screen, art, "text_uniform_select_title");
  BuildPreview(screen, *scene, art);
  catalogue_template::BuildGridArea(screen, *scene, art, "UniformSelectBtn");
  setup_template::ReturnButton(screen, art, [ref] { if (ref) ref->ClickReturnBtn(); });
  scene->decisionBtn = setup_template::DecisionButton(screen, art, [ref] { if (ref) ref->ClickDecisionBtn(); });
#ifdef QUORVEL_DEBUG_TOOLS
  // Exists only when QUORVEL_DEBUG_TOOLS is defined, so nothing else may rely on this object being
  // there.
  Button(screen, "AllUnlockUniformBtn", art, "btn_debug", {260, -560, 0}, {200, 70}, "全解放", 28, kScreenOrder + 2,
         [ref] { if (ref) ref->ClickAllUnlockUniformBtn(); }, kGrey);
#endif
}
