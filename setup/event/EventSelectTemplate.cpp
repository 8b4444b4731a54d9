/*
 * Lays out the event menu and ties its widgets to Scene_EventSelect. Registration stores the
 * builder under the scene's name; the builder adds the screen component first, because the click
 * handlers capture a Ref to it and the status labels and groups are stored in its arrays. The
 * status labels start empty and get their words from the screen's ShowTournamentData.
 */
#include "setup/event/EventSelectTemplate.h"

#include <array>

#include "engine/core/TemplateRegistry.h"
#include "framework/widgets/ButtonController.h"
#include "setup/common/SetupUi.h"
#include "setup/event/Scene_EventSelect.h"

namespace {

using setup_ui::kScreenOrder;

struct EventButton {
  const char* picture;
  const char* title;
  const char* info;
  engine::Color color;
};

// The row index is the event number handed to ClickEventBtn, which branches on 0, 1 and 2.
// Reordering the rows without changing that method would send a button to another event's scene.
const std::array<EventButton, 3> kEvents = {{
    {"btn_event_network", "全国遠征", "全国のライバル校と対戦！", setup_ui::kBlue},
    {"btn_event_tournament", "トーナメント", "毎日開催の大会で優勝をめざせ！", setup_ui::kAccent},
    {"btn_event_random", "ランダムマッチ", "だれかと今すぐ対戦！", setup_ui::kGreen},
}};

void BuildEventSelect(engine::GameObject& root) {
  setup_ui::Art art = setup_ui::MakeArt("event_select", {});
  auto* screen = root.AddComponent<Scene_EventSelect>();
  engine::Ref<Scene_EventSelect> self(screen);
  auto* content = setup_ui::Node(root, "Content", {0, 0, 50});
  setup_ui::Panel(*content, "Desk", art, "white", {0, 0, 0}, {1000, 1334}, kScreenOrder - 1, setup_ui::kDesk);
  setup_ui::Label(*content, "HeadLine", "イベント", 60, {0, 520, 0}, kScreenOrder + 2);
  for (std::size_t i = 0; i < kEvents.size(); ++i) {
    const EventButton& event = kEvents[i];
    // Rows step down by 230 with buttons 200 high, so the centres are at 300, 70 and -160 with
    // gaps of 30.
    float y = 300.0f - 230.0f * static_cast<float>(i);
    int no = static_cast<int>(i);
    auto* button = setup_ui::Button(*content, "EventBtn" + std::to_string(i), art, "event_panel", {0, y, 0},
                                    {620, 200}, "", 0, kScreenOrder + 1, [self, no] {
                                      // The Ref is tested at click time, so a click that finds it
                                      // empty does nothing.
                                      if (self) self->ClickEventBtn(no);
                                    }, event.color);
    setup_ui::Label(button->gameObject(), "Title", event.title, 52, {0, 30, 0}, kScreenOrder + 3, engine::Color::white());
    setup_ui::Label(button->gameObject(), "Info", event.info, 30, {0, -45, 0}, kScreenOrder + 3, engine::Color::white());
  }
  // The tournament's status line, under its button.
  for (int i = 0; i < 2; ++i) {
    // Both groups stand at the same place, so only one may be active at a time; ShowGroup sees to
    // that. Group 0 has the narrower plate for a single status word, group 1 the wider one for the
    // days-left sentence.
    auto* group = setup_ui::Node(*content, "TournamentData" + std::to_string(i), {160, 168, 0});
    setup_ui::Panel(*group, "Plate", art, "joint_plate", {0, 0, 0}, {i == 0 ? 190.0f : 320.0f, 56}, kScreenOrder + 4,
                    setup_ui::kPaper);
    screen->jointText[static_cast<std::size_t>(i)] =
        setup_ui::Label(*group, "JointText", "", 30, {0, 0, 0}, kScreenOrder + 5, setup_ui::kInk);
    screen->tournamentDataObj[static_cast<std::size_t>(i)] = group;
  }
  setup_ui::Button(*content, "ReturnBtn", art, "btn_back", {0, -470, 0}, {260, 96}, "", 0, kScreenOrder + 1, [self] {
    if (self) self->ClickReturnBtn();
  });
}

}  // namespace

void RegisterEventSelectTemplate(engine::TemplateRegistry& templates) {
  templates.Register("Scene_EventSelect", BuildEventSelect);
}
