/*
 * Builds the object tree of the team selection screen and stores each part the screen drives in
 * the matching field of Scene_SchoolEditSelect. BuildSchoolEditSelect adds the screen component
 * first, because the helpers write their results into it. Cards, fifth slot and markers hang under
 * one layout node that the screen can shift as a block, while prompts and bottom buttons stay
 * fixed under the content node. Texts, art and visibility set here are starting values that the
 * screen changes by mode when it is shown.
 */
#include "setup/select/SchoolEditSelectTemplate.h"

#include <array>
#include <string>

#include "engine/core/TemplateRegistry.h"
#include "engine/sprite/Button.h"
#include "framework/widgets/ButtonController.h"
#include "setup/common/SetupUi.h"
#include "setup/select/SchoolSelectBtn.h"
#include "setup/select/Scene_SchoolEditSelect.h"

namespace {

using setup_ui::Art;
using setup_ui::kScreenOrder;
using Screen = Scene_SchoolEditSelect;

// Card centres lie 310 apart both ways, which leaves gaps of 20 between columns and 10 between
// rows.
constexpr engine::Vector2 kCardSize{290, 300};
constexpr std::array<engine::Vector3, 4> kCardSpots = {{{-155, 320, 0}, {155, 320, 0}, {-155, 10, 0}, {155, 10, 0}}};
// Model units to design pixels for the card's figure; it stands in front of the card.
constexpr float kCharaScale = 58.0f;
constexpr float kCharaDepth = -25.0f;
// The order must match the joinObj indices used by SchoolSelectBtn::UpdateData: 0 for the
// expedition, 1 for the tournament, 2 for both.
constexpr std::array<const char*, 3> kBadgeTexts = {"遠征中", "大会中", "遠征・大会"};

// Both buttons get empty handlers here; SchoolSelectBtn::SetData replaces them when the screen is
// shown, since only then are the slot's callbacks and event flags known.
SchoolSelectBtn* BuildCard(engine::GameObject& parent, Screen& screen, const Art& art, int no) {
  engine::Ref<Screen> self(&screen);
  auto* frame = setup_ui::Button(parent, "SchoolSelectBtn" + std::to_string(no), art, "school_card_panel",
                                 kCardSpots[static_cast<std::size_t>(no)], kCardSize, "", 0, kScreenOrder + 1, [] {},
                                 setup_ui::kPaper);
  // The details area is the card above its choose button, so one tap never reaches both.
  frame->Button()->SetHitRect({-kCardSize.x / 2, -70, kCardSize.x, kCardSize.y / 2 + 70});
  engine::GameObject& card = frame->gameObject();
  auto* slot = card.AddComponent<SchoolSelectBtn>();
  slot->frame = frame;
  slot->schoolName = setup_ui::Label(card, "SchoolName", "", 30, {0, 120, 0}, kScreenOrder + 3);
  auto* anchor = setup_ui::Node(card, "CharaAnchor", {0, -55, kCharaDepth});
  anchor->transform().SetLocalScale({kCharaScale, kCharaScale, kCharaScale});
  slot->charaAnchor = anchor;
  auto* select = setup_ui::Button(card, "SelectBtn", art, "btn_school_select", {0, -105, 0}, {200, 64}, "", 0,
                                  kScreenOrder + 3, [] {});
  slot->selectBtn = select;
  slot->selectBtnText = setup_ui::Label(select->gameObject(), "SelectBtnText", "選択", 32, {0, 0, 0}, kScreenOrder + 4,
                                        engine::Color::white());
  for (std::size_t i = 0; i < kBadgeTexts.size(); ++i) {
    // The three badges share one spot, so at most one may be active. They start hidden and
    // UpdateData turns on the one that applies.
    auto* badge = setup_ui::Panel(card, "JoinObj" + std::to_string(i), art, "join_badge", {70, 78, 0}, {140, 36},
                                  kScreenOrder + 3, setup_ui::kBlue);
    setup_ui::Label(badge->gameObject(), "Text", kBadgeTexts[i], 22, {0, 0, 0}, kScreenOrder + 4, engine::Color::white());
    badge->gameObject().SetActive(false);
    slot->joinObj[i] = &badge->gameObject();
  }
  return slot;
}

// Unlike the cards, this button has no SchoolSelectBtn and calls the screen directly, which passes
// on slot number 4. It spans y -350 to -160, clear of the lower cards that end at -140.
void BuildLeaveButton(engine::GameObject& parent, Screen& screen, const Art& art) {
  engine::Ref<Screen> self(&screen);
  auto* leave = setup_ui::Button(parent, "LeaveBtn", art, "leave_card_panel", {0, -255, 0}, {300, 190}, "", 0,
                                 kScreenOrder + 1, [self] {
                                   if (self) self->ClickSchoolBtnOther();
                                 }, setup_ui::kPaper);
  setup_ui::Label(leave->gameObject(), "Title", "おまかせチーム", 34, {0, 30, 0}, kScreenOrder + 3);
  setup_ui::Label(leave->gameObject(), "Info", "ランダムなチームで対戦", 22, {0, -30, 0}, kScreenOrder + 3);
  screen.leaveBtn = leave;
}

// The layout node is only the first parent: the screen moves the frame and marks under whichever
// slot is chosen and recomputes their places. The frame is drawn one order below the card panels,
// so just its rim of 11 shows around a card.
void BuildMarkers(engine::GameObject& layout, Screen& screen, const Art& art) {
  screen.selectFrameAnchor =
      setup_ui::Panel(layout, "SelectFrame", art, "select_frame", {0, 0, 0}, {kCardSize.x + 22, kCardSize.y + 22},
                      kScreenOrder, engine::Color::FromBytes(255, 230, 40))
          ->gameObject();
  for (int i = 0; i < 2; ++i) {
    screen.playerMark[static_cast<std::size_t>(i)] =
        setup_ui::Picture(layout, "PlayerMark" + std::to_string(i), art, i == 0 ? "mark_player_0" : "mark_com",
                          {i == 0 ? -105.0f : 105.0f, 30, 0}, kScreenOrder + 5, 0.8f);
  }
}

// Shown once both sides have confirmed, so that a tap can reopen one of them. The art given here
// suits a single match, and ChangePlayerTextureType replaces it for the other cases.
void BuildSideButtons(engine::GameObject& content, Screen& screen, const Art& art) {
  engine::Ref<Screen> self(&screen);
  auto* anchor = setup_ui::Node(content, "PlayerBtnAnchor", {0, -410, 0});
  screen.playerBtnAnchor = anchor;
  for (int i = 0; i < 2; ++i) {
    screen.playerBtn[static_cast<std::size_t>(i)] =
        setup_ui::Button(*anchor, "PlayerBtn" + std::to_string(i), art, i == 0 ? "btn_player_0" : "btn_com",
                         {i == 0 ? -110.0f : 110.0f, 0, 0}, {180, 76}, "", 0, kScreenOrder + 2, [self, i] {
                           if (self) self->ClickPlayerBtn(i);
                         });
  }
}

void BuildWatching(engine::GameObject& content, Screen& screen, const Art& art) {
  engine::Ref<Screen> self(&screen);
  auto* anchor = setup_ui::Node(content, "GameWatchingAnchor", {0, 0, 0});
  screen.gameWatchingAnchor = anchor;
  auto* button = setup_ui::Button(*anchor, "GameWatchingBtn", art, "underlay56", {250, 570, 0}, {210, 70}, "", 0,
                                  kScreenOrder + 2, [self] {
                                    if (self) self->ClickGameWatchingBtn();
                                  });
  screen.gameWatchingBtn = button;
  // Both captions lie on the same spot of the button, and SetWatchingButton keeps exactly one of
  // them active.
  screen.gameWatchingTextOn =
      &setup_ui::Label(button->gameObject(), "TextOn", "観戦モード ON", 26, {0, 0, 0}, kScreenOrder + 3)->gameObject();
  screen.gameWatchingTextOff =
      &setup_ui::Label(button->gameObject(), "TextOff", "観戦モード OFF", 26, {0, 0, 0}, kScreenOrder + 3)->gameObject();
  auto* baloon = setup_ui::Panel(*anchor, "GameWatchingBtnBaloon", art, "hint_bubble", {170, 505, 0}, {370, 50},
                                 kScreenOrder + 2);
  // The label must stay a child of the bubble, because SetBaloonAlpha finds the texts to fade by
  // searching the bubble's children.
  setup_ui::Label(baloon->gameObject(), "Text", "CPU同士の試合を観戦できます", 22, {0, 0, 0}, kScreenOrder + 3);
  screen.gameWatchingBtnBaloon = baloon;
}

void BuildBottomButtons(engine::GameObject& content, Screen& screen, const Art& art) {
  engine::Ref<Screen> self(&screen);
  setup_ui::Button(content, "ReturnBtn", art, "btn_back", {-200, -500, 0}, {240, 90}, "", 0, kScreenOrder + 2, [self] {
    if (self) self->ClickReturnBtn();
  });
  auto* decision = setup_ui::Button(content, "DecisionBtn", art, "btn_decision", {150, -500, 0}, {300, 90}, "", 0,
                                    kScreenOrder + 2, [self] {
                                      if (self) self->ClickDecisionBtn();
                                    });
  // SetDecisionAlpha looks this child up by its name; under another name the caption would stay
  // bright while the button is dimmed.
  setup_ui::Label(decision->gameObject(), "BtnTextMeshPro", "決定", 40, {0, 0, 0}, kScreenOrder + 3,
                  engine::Color::white());
  screen.decisionBtn = decision;
  // Takes the same place and size as the confirm button. The screen shows one of the two at a time
  // in a match and hides both in the other modes.
  screen.areaSelectBtn = setup_ui::Button(content, "AreaSelectBtn", art, "btn_area_select", {150, -500, 0}, {300, 90},
                                          "コート選択へ", 36, kScreenOrder + 2, [self] {
                                            if (self) self->ClickAreaSelectBtn();
                                          });
}

void BuildSchoolEditSelect(engine::GameObject& root) {
  Art art = setup_ui::MakeArt("school_edit_select", {});
  auto* screen = root.AddComponent<Screen>();
  auto* content = setup_ui::Node(root, "Content", {0, 0, 50});
  setup_ui::Panel(*content, "Desk", art, "white", {0, 0, 0}, {1000, 1334}, kScreenOrder - 1, setup_ui::kDesk);
  screen->pleaseChoiceSchool =
      setup_ui::Picture(*content, "PleaseChoiceSchool", art, "please_team_select_0", {-100, 570, 0}, kScreenOrder + 2);
  auto* editPrompt = setup_ui::Node(*content, "PleaseChoiceEditSchool", {0, 560, 0});
  screen->pleaseChoiceEditSchool = editPrompt;
  screen->pleaseChoiceEditSchoolText = setup_ui::Label(*editPrompt, "Text", " ", 36, {0, 0, 0}, kScreenOrder + 2);

  // Only this node moves when the screen lowers the cards by 25, so whatever must move with them
  // belongs under it.
  auto* layout = setup_ui::Node(*content, "LayoutAnchor", {0, 0, 0});
  screen->layoutAnchor = layout;
  for (int i = 0; i < Screen::SCHOOL_SLOT_NUM; ++i) screen->selectBtnList[static_cast<std::size_t>(i)] = BuildCard(*layout, *screen, art, i);
  BuildLeaveButton(*layout, *screen, art);
  BuildMarkers(*layout, *screen, art);
  BuildSideButtons(*content, *screen, art);
  BuildWatching(*content, *screen, art);
  BuildBottomButtons(*content, *screen, art);
}

}  // namespace

void RegisterSchoolEditSelectTemplate(engine::TemplateRegistry& templates) {
  templates.Register("Scene_SchoolEditSelect", BuildSchoolEditSelect);
}
