/*
 * Builds the options dialog in code and registers that builder under the name OptionButton uses by
 * default. The builder creates the component first, then hangs the backdrop, panel, toggles and
 * lower buttons below the root, storing in the component the references its methods later need.
 * Button presses go back to the component through a checked reference.
 */
#include "title/options/OptionTemplates.h"

#include <array>

#include "engine/core/GameObject.h"
#include "framework/widgets/SlicedSpriteController.h"
#include "title/options/OptionButton.h"
#include "title/options/OptionDialog.h"
#include "framework/widgets/TitleWidgets.h"

namespace {

// Above the title and its announcements, below the message dialog.
constexpr int kOrder = 800;

// One toggle row; field is a member pointer, so the building loop can store each button in its own
// OptionDialog reference.
struct Toggle {
  const char* caption;
  OptionDialog::ButtonType type;
  engine::Ref<ButtonController> OptionDialog::*field;
};

// The order here is the order on screen, from top to bottom.
const std::array<Toggle, 4> kToggles = {{
    {"操作アシスト", OptionDialog::ButtonType::charaControl, &OptionDialog::ctrlAssistButton},
    {"BGM", OptionDialog::ButtonType::bgm, &OptionDialog::bgmButton},
    {"効果音", OptionDialog::ButtonType::se, &OptionDialog::seButton},
    {"ボイス", OptionDialog::ButtonType::voice, &OptionDialog::voiceButton},
}};

void BuildOptionDialog(engine::GameObject& root) {
  TitleWidgets ui("options");
  auto* dialog = root.AddComponent<OptionDialog>();
  auto* back = ui.Cover(root, "BackGround", {0, 0, 0, 0}, kOrder);
  // The backdrop and the body both start inactive, so building the template shows nothing by
  // itself.
  back->SetActive(false);
  dialog->backGround = back->GetComponent<SpriteController>();
  auto* body = engine::GameObject::Create("Dialog", &root);
  body->SetActive(false);
  dialog->dialog = body;
  // The panel hangs from its top edge: its local y and height are the layout's two settings.
  auto* top = engine::GameObject::Create("Top", body);
  top->transform().SetLocalPosition({0, -560, 0});
  auto* panel = ui.Panel(*top, "Back", "option_dialog_panel", {0, 560, 0}, {600, 1085}, kOrder + 1);
  dialog->back = panel->GetComponent<SlicedSpriteController>();
  TitleWidgets::Label(*body, "Heading", "設定", 48, {0, 440, 0}, kOrder + 2);
  // The handlers capture this reference by value and test it at each press, so they do not depend
  // on a raw pointer staying valid.
  engine::Ref<OptionDialog> target(*dialog);
  for (std::size_t i = 0; i < kToggles.size(); ++i) {
    const Toggle& toggle = kToggles[i];
    // Rows are 120 apart: 320, 200, 80 and -40. The tutorial button at -160 continues the same
    // spacing.
    float y = 320.0f - 120.0f * static_cast<float>(i);
    TitleWidgets::Label(*body, "Caption", toggle.caption, 36, {-110, y, 0}, kOrder + 2);
    auto type = toggle.type;
    // PAD_ON is only the starting picture; LoadParams replaces it with the stored state.
    auto* button = ui.Button(*body, "Toggle", OptionDialog::PAD_ON, {170, y, 0}, {170, 80}, kOrder + 2, [target, type] {
      if (target) target->ClickToggleButton(type);
    });
    (*dialog).*(toggle.field) = button;
  }
  auto* tutorial = ui.Button(*body, "TutorialBtn", "btn_option_tutorial", {0, -160, 0}, {380, 96}, kOrder + 2, [target] {
    if (target) target->ClickTutorial();
  });
  dialog->tutorial = &tutorial->gameObject();
  // Close and decide share this parent, so OptionDialog moves both by setting one y.
  auto* under = engine::GameObject::Create("UnderBtn", body);
  dialog->underBtn = under;
  ui.Button(*under, "CloseBtn", "btn_option_close", {-140, -330, 0}, {240, 96}, kOrder + 2, [target] {
    if (target) target->ClickCloseBtn();
  });
  ui.Button(*under, "DesideBtn", "btn_option_decide", {140, -330, 0}, {240, 96}, kOrder + 2, [target] {
    if (target) target->ClickDesideBtn();
  });
}

}  // namespace

void RegisterOptionTemplates(engine::Engine& engine) {
  engine.templates().Register(OptionButton::DIALOG_TEMPLATE, BuildOptionDialog);
}
