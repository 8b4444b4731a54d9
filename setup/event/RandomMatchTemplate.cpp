/*
 * Lays out the random match screen, a notice with a single way out, and registers the builder
 * under the scene's name. The builder adds Scene_RandomMatch before the widgets, since the return
 * button's handler captures a Ref to it. The notice text comes from the screen class, and nothing
 * here is handed back to the screen to update later.
 */
#include "setup/event/RandomMatchTemplate.h"

#include "engine/core/TemplateRegistry.h"
#include "framework/widgets/ButtonController.h"
#include "setup/common/SetupUi.h"
#include "setup/event/Scene_RandomMatch.h"

namespace {

using setup_ui::kScreenOrder;

void BuildRandomMatch(engine::GameObject& root) {
  setup_ui::Art art = setup_ui::MakeArt("random_match", {});
  auto* screen = root.AddComponent<Scene_RandomMatch>();
  engine::Ref<Scene_RandomMatch> self(screen);
  auto* content = setup_ui::Node(root, "Content", {0, 0, 50});
  setup_ui::Panel(*content, "Desk", art, "white", {0, 0, 0}, {1000, 1334}, kScreenOrder - 1, setup_ui::kDesk);
  setup_ui::Label(*content, "HeadLine", "ランダムマッチ", 60, {0, 520, 0}, kScreenOrder + 2);
  // The plate and the notice share the centre (0, 80); the text's order is one higher so that it
  // shows in front of the plate.
  setup_ui::Panel(*content, "NoticePlate", art, "event_panel", {0, 80, 0}, {620, 260}, kScreenOrder + 1,
                  setup_ui::kPaper);
  setup_ui::Label(*content, "Notice", Scene_RandomMatch::NOT_HELD_MESSAGE, 40, {0, 80, 0}, kScreenOrder + 2);
  setup_ui::Button(*content, "ReturnBtn", art, "btn_back", {0, -470, 0}, {260, 96}, "", 0, kScreenOrder + 1, [self] {
    if (self) self->ClickReturnBtn();
  });
}

}  // namespace

void RegisterRandomMatchTemplate(engine::TemplateRegistry& templates) {
  templates.Register("Scene_RandomMatch", BuildRandomMatch);
}
