/*
 * Builds the ranking screen's objects in two stages. BuildLayer runs with the online screen and
 * creates the frame, the slide panel, the layer's buttons and the information pop-up.
 * BuildDailyRanking is registered as a template and builds one weekly list with its tabs, rows,
 * buttons and school card whenever the template is instantiated. The two meet in the template's
 * name, which the layer holds and Register files. Since a list can disappear while the screen
 * stays, its button guards hold references that can read empty.
 */
#include "online/ranking/OnlineRankingSetup.h"

#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/sprite/RecyclingListView.h"
#include "engine/sprite/RichLabel.h"
#include "engine/sprite/ScrollBar.h"
#include "engine/sprite/ScrollView.h"
#include "engine/sprite/TextMesh.h"
#include "framework/widgets/ButtonController.h"
#include "framework/widgets/SlicedSpriteController.h"
#include "framework/widgets/SpriteController.h"
#include "online/OnlineBuildParts.h"
#include "online/Scene_Online.h"
#include "online/cards/OnlineRankingUser.h"
#include "online/ranking/OnlineDailyRanking.h"
#include "online/ranking/OnlineRankBase.h"
#include "online/ranking/OnlineRanking.h"
#include "online/ranking/OnlineRankingDialog.h"
#include "online/ranking/OnlineSetRanking.h"
#include "framework/widgets/TitleWidgets.h"

namespace {

using online_build::Call;
using online_build::Inactive;
using online_build::Label;
using online_build::Mesh;

// Drawing bands, back to front. A band uses offsets up to 3 above its base and the list's backdrop
// one below, so keep at least that much room between them.
constexpr int kLayerOrder = 110;
constexpr int kListOrder = 150;
constexpr int kRowOrder = 160;
constexpr int kCardOrder = 180;
constexpr int kDialogOrder = 260;
constexpr float kCardModelScale = 115.0f;
constexpr float kRow = OnlineDailyRanking::ROW_SIZE;
constexpr float kViewHeight = kRow * OnlineRankingSetup::VISIBLE_ROWS;
constexpr float kScrollTop = 250.0f;
constexpr engine::Vector2 kButtonSize{220, 84};
constexpr engine::Vector2 kSmallButton{160, 76};
const engine::Color kBackdrop{0, 0, 0, 0.6f};
const engine::Color kWhite{1, 1, 1, 1};
constexpr const char* kRowFrame = "online_rank_row";
constexpr const char* kMyRowFrame = "online_rank_row_my";

// The list's buttons answer only while the online screen holds the layer stack.
std::function<void()> WhileScreenActive(OnlineDailyRanking& list, std::function<void()> handler) {
  // A Ref rather than the reference itself: the button keeps the handler, and the list may have
  // destroyed itself by the time it runs.
  engine::Ref<OnlineDailyRanking> owner(list);
  return [owner, handler = std::move(handler)] {
    // BuildDailyRanking does not set onlineRanking, so presses do nothing until that has been
    // filled in.
    if (!owner || !owner->onlineRanking) return;
    Scene_Online* screen = owner->onlineRanking->sceneOnline.get();
    if (screen && screen->IsActive()) handler();
  };
}

// ---- the ranked school's card

void BuildCard(const TitleWidgets& ui, engine::GameObject& root, OnlineDailyRanking& list) {
  auto* object = engine::GameObject::Create("OnlineRankingUser", &root);
  auto* card = object->AddComponent<OnlineRankingUser>();
  card->Frame = Inactive(ui.Cover(*object, "Frame", kBackdrop, kCardOrder));
  auto* panel = Inactive(ui.Panel(*object, "Dialog", "online_dialog_panel", {0, 0, 0}, {620, 760}, kCardOrder + 1));
  card->dialog = panel;
  constexpr int o = kCardOrder + 2;
  card->textNum = Mesh(*panel, "Num", 44, {-200, 320, 0}, o, {0.9f, 0.45f, 0.1f, 1});
  card->textAchieve = Mesh(*panel, "Achieve", 30, {40, 320, 0}, o);
  card->textName = Mesh(*panel, "Name", 40, {0, 250, 0}, o);
  // A school's name is shown as it was written; tags in it are not turned into colours or sizes.
  card->textName->SetRichText(false);
  card->textAddress = Mesh(*panel, "Address", 30, {-150, 180, 0}, o);
  card->textSchoolFounding = Mesh(*panel, "Founding", 30, {150, 180, 0}, o);
  Label(*panel, "WeekCaption", "今週の成績", 28, {-150, -120, 0}, o);
  card->textWeekBattle = Label(*panel, "WeekBattle", "", 32, {-150, -165, 0}, o);
  Label(*panel, "TotalCaption", "通算成績", 28, {150, -120, 0}, o);
  card->textTotalBattle = Label(*panel, "TotalBattle", "", 32, {150, -165, 0}, o);
  // The model stands between the address line and the records.
  card->charaAnchor = online_build::Anchor(*panel, "CharaAnchor", {0, -100, 0}, kCardModelScale);
  ui.Button(*panel, "DetailBtn", "btn_online_detail", {-140, -290, 0}, kButtonSize, o,
            WhileScreenActive(list, Call(list, &OnlineDailyRanking::ClickDetailButton)));
  ui.Button(*panel, "CloseBtn", "btn_online_close", {140, -290, 0}, kButtonSize, o,
            WhileScreenActive(list, Call(*card, &OnlineRankingUser::ClickHide)));
  list.user = card;
}

// ---- the list window

engine::GameObject* RowObject(const TitleWidgets& ui, engine::GameObject& parent, OnlineDailyRanking& list) {
  auto* row = ui.Panel(parent, "Row", kRowFrame, {0, 0, 0}, {640, kRow - 8}, kRowOrder);
  // Centred on the row like the frame: x from -320 to 320 and half the height either way. Both are
  // 8 less than the row pitch, so the gap between rows takes no press.
  row->AddComponent<engine::Button>()->SetHitRect({-320, -(kRow - 8) / 2, 640, kRow - 8});
  auto* base = row->AddComponent<OnlineRankBase>();
  base->onlineDailyRanking = list;
  base->imageFrame = row->GetComponent<SlicedSpriteController>();
  // Both frame names go along because a row object is recycled and may have to change between the
  // player's own row and another's.
  base->myImageFrame = kMyRowFrame;
  base->otherImageFrame = kRowFrame;
  base->gold = "online_medal_gold";
  base->silver = "online_medal_silver";
  base->bronze = "online_medal_bronze";
  base->numText = Mesh(*row, "Num", OnlineRankBase::LARGE_FONT_SIZE, {-260, 0, 0}, kRowOrder + 1);
  // Medal and number share one spot and would overlap if both were shown.
  base->numImage = ui.Picture(*row, "Medal", base->gold, {-260, 0, 0}, kRowOrder + 1)->GetComponent<SpriteController>();
  base->nameText = Label(*row, "Name", "", 32, {-30, 0, 0}, kRowOrder + 1);
  base->nameText->SetRichText(false);
  base->scoreText = Label(*row, "Score", "", 32, {230, 0, 0}, kRowOrder + 1);
  row->AddComponent<ButtonController>()->BindSceneClickEvent(
      WhileScreenActive(list, Call(*base, &OnlineRankBase::Click)));
  return row;
}

void BuildRows(const TitleWidgets& ui, engine::GameObject& window, OnlineDailyRanking& list) {
  auto* area = engine::GameObject::Create("Scroll", &window);
  // The viewport reaches kRow above this origin (kRow - kViewHeight plus kViewHeight), so lowering
  // the area by one row puts its top edge at kScrollTop, 250, in the window.
  area->transform().SetLocalPosition({0, kScrollTop - kRow, 0});
  auto* view = area->AddComponent<engine::ScrollView>();
  // The list opens with the content at place × row size: that puts the place at the top.
  view->contentTop = kRow;
  view->viewport = {-330, kRow - kViewHeight, 660, kViewHeight};
  auto* content = engine::GameObject::Create("Content", area);
  content->transform().SetLocalPosition({0, kRow, 0});
  view->content = content;
  // Centred on the viewport's middle height and placed at its right edge, -330 + 660 = 330.
  auto* bar = ui.Panel(*area, "ScrollBar", "online_form_field", {335, kRow - kViewHeight / 2, 0}, {12, kViewHeight},
                       kRowOrder + 2);
  auto* scrollBar = bar->AddComponent<engine::ScrollBar>();
  scrollBar->trackLength = kViewHeight;
  scrollBar->handle = ui.Panel(*bar, "Handle", "online_list_tab", {0, 0, 0}, {12, kViewHeight}, kRowOrder + 3);
  view->verticalScrollbar = scrollBar;
  auto* recycling = area->AddComponent<engine::RecyclingListView>();
  recycling->scrollView = view;
  recycling->rowSize = kRow;
  engine::Ref<OnlineDailyRanking> owner(list);
  // The builder is kept and can be called after BuildDailyRanking has returned and its local ui is
  // gone, hence the copy of ui. If the list has gone too, there is no row to build.
  recycling->rowBuilder = [ui, owner](engine::GameObject& parent) -> engine::GameObject* {
    return owner ? RowObject(ui, parent, *owner) : nullptr;
  };
  auto* provider = content->AddComponent<OnlineSetRanking>();
  provider->scrollRect = view;
  provider->listView = recycling;
  recycling->onSetup = Call(*provider, &OnlineSetRanking::SetUp);
  list.onlineSetRanking = provider;
  list.scrollRect = view;
  list.scrollbar = scrollBar;
}

void BuildTabs(const TitleWidgets& ui, engine::GameObject& window, OnlineDailyRanking& list) {
  const char* names[] = {"勝利数", "得点率"};
  engine::Ref<OnlineDailyRanking> owner(list);
  for (int kind = 0; kind < 2; ++kind) {
    // Kind 0 goes to x = -150 and kind 1 to 150. The same number selects the caption, the label
    // slot and the tab reported to ClickTab, so the three have to stay in one order.
    auto* tab = ui.Button(window, "Tab" + std::to_string(kind), "online_list_tab",
                          {-150.0f + 300.0f * static_cast<float>(kind), 385, 0}, {280, 64}, kListOrder + 2,
                          WhileScreenActive(list, [owner, kind] {
                            if (owner) owner->ClickTab(kind);
                          }));
    list.tabText[kind] = Label(tab->gameObject(), "Label", names[kind], 32, {0, 0, 0}, kListOrder + 3, kWhite);
  }
}

void BuildButtons(const TitleWidgets& ui, engine::GameObject& window, OnlineDailyRanking& list) {
  using List = OnlineDailyRanking;
  // One height for the row of small buttons; at 160 wide and 160 apart they sit edge to edge.
  constexpr float y = -475.0f;
  ui.Button(window, "ReturnBtn", "btn_online_return", {-240, y, 0}, kSmallButton, kListOrder + 2,
            WhileScreenActive(list, Call(list, &List::ClickReturn)));
  ui.Button(window, "HelpBtn", "btn_online_ranking_help", {-80, y, 0}, kSmallButton, kListOrder + 2,
            WhileScreenActive(list, Call(list, &List::ClickHelp)));
  ui.Button(window, "RewardBtn", "btn_online_reward", {80, y, 0}, kSmallButton, kListOrder + 2,
            WhileScreenActive(list, Call(list, &List::ClickReward)));
  // Both week buttons stand at x = 240, one on top of the other, so the list has to keep just one
  // of them active.
  list.yesterdayBt = &ui.Button(window, "YesterdayBtn", "btn_online_last_week", {240, y, 0}, kSmallButton,
                                kListOrder + 2, WhileScreenActive(list, Call(list, &List::ClickYesterdayDaily)))
                          ->gameObject();
  list.todayBt = &ui.Button(window, "TodayBtn", "btn_online_this_week", {240, y, 0}, kSmallButton, kListOrder + 2,
                            WhileScreenActive(list, Call(list, &List::ClickToDayDaily)))
                      ->gameObject();
  ui.Button(window, "PrivacyBtn", "btn_online_privacy", {0, -548, 0}, {320, 48}, kListOrder + 2,
            WhileScreenActive(list, Call(list, &List::ClickPrivacyPolicy)));
}

}  // namespace

void OnlineRankingSetup::BuildDailyRanking(engine::GameObject& root) {
  // Register hands the template a function that takes just the root, so the widget helper is made
  // here.
  TitleWidgets ui("online");
  auto* list = root.AddComponent<OnlineDailyRanking>();
  list->Frame = Inactive(ui.Cover(root, "Frame", {0, 0, 0, 0}, kListOrder - 1));
  auto* window = Inactive(engine::GameObject::Create("Window", &root));
  list->dialog = window;
  ui.Panel(*window, "Panel", "online_layer_panel", {0, -20, 0}, {700, 1100}, kListOrder);
  list->titleText = ui.Picture(*window, "Title", OnlineDailyRanking::THIS_WEEK_TITLE, {0, 495, 0}, kListOrder + 1)
                        ->GetComponent<SpriteController>();
  list->dayText = Label(*window, "Day", "", 28, {0, 440, 0}, kListOrder + 1);
  BuildTabs(ui, *window, *list);
  // The two messages share one place, one for each tab's way of ranking, so they must not be
  // active together.
  list->winMessage = Label(*window, "WinMessage", "今週の勝利数で順位が決まります", 24, {0, 335, 0}, kListOrder + 1)
                         ->gameObject();
  list->scoreMessage =
      Label(*window, "ScoreMessage", "得点率で順位が決まります（規定の試合数が必要）", 24, {0, 335, 0}, kListOrder + 1)
          ->gameObject();
  list->numText = Label(*window, "MyRank", "", 32, {0, 290, 0}, kListOrder + 1, {0.85f, 0.3f, 0.1f, 1});
  BuildRows(ui, *window, *list);
  BuildButtons(ui, *window, *list);
  // On the root beside the window, so hiding or scaling the window does not touch the card, yet it
  // goes away with the list's root.
  BuildCard(ui, root, *list);
}

void OnlineRankingSetup::BuildLayer(const TitleWidgets& ui, engine::GameObject& screen, Scene_Online& online) {
  auto* object = engine::GameObject::Create("OnlineRanking", &screen);
  auto* layer = object->AddComponent<OnlineRanking>();
  layer->sceneOnline = online;
  // Has to be the name used in Register, or the layer finds no template to build its lists from.
  layer->weeklyRanking = DAILY_RANKING_TEMPLATE;
  layer->RankingColor = {{1.0f, 0.8f, 0.2f, 1}, {0.75f, 0.75f, 0.8f, 1}, {0.8f, 0.5f, 0.3f, 1}};
  auto* frame = Inactive(engine::GameObject::Create("Frame", object));
  layer->Frame = frame;
  auto* panel = ui.Panel(*frame, "Panel", "online_layer_panel", {0, -20, 0}, {690, 1060}, kLayerOrder);
  ui.Picture(*panel, "Caption", "text_online_ranking", {0, 450, 0}, kLayerOrder + 1);
  layer->AddSlidePanel(*panel);
  // Under the frame, not under the slide panel: moving the panel leaves the buttons in place, and
  // hiding the frame hides both.
  auto* buttons = engine::GameObject::Create("ButtonFrame", frame);
  layer->buttonFrame = buttons;
  auto active = [&online](std::function<void()> handler) {
    // The handlers outlive this call, so they keep a Ref and test it; the captured reference to
    // online is used only while the buttons are being built.
    engine::Ref<Scene_Online> owner(online);
    return [owner, handler = std::move(handler)] {
      if (owner && owner->IsActive()) handler();
    };
  };
  ui.Button(*buttons, "ReturnBtn", "btn_online_return", {-210, -440, 0}, kButtonSize, kLayerOrder + 2,
            active(Call(*layer, &OnlineRanking::ClickReturn)));
  ui.Button(*buttons, "HelpBtn", "btn_online_ranking_help", {0, -440, 0}, kButtonSize, kLayerOrder + 2,
            active(Call(*layer, &OnlineRanking::ClickHelp)));
  ui.Button(*buttons, "RewardBtn", "btn_online_reward", {210, -440, 0}, kButtonSize, kLayerOrder + 2,
            active(Call(*layer, &OnlineRanking::ClickReward)));
  layer->dailyParent = engine::GameObject::Create("DailyParent", frame);
  online.onlineRanking = layer;

  // A child of the screen rather than of the layer, so the layer's frame can be hidden without
  // taking the pop-up along.
  auto* dialogObject = engine::GameObject::Create("OnlineRankingDialog", &screen);
  auto* dialog = dialogObject->AddComponent<OnlineRankingDialog>();
  dialog->Frame = Inactive(ui.Cover(*dialogObject, "Frame", kBackdrop, kDialogOrder));
  auto* page = Inactive(ui.Panel(*dialogObject, "Dialog0", "online_dialog_panel", {0, 0, 0}, {620, 460}, kDialogOrder + 1));
  dialog->dialog[0] = page;
  dialog->message = Label(*page, "Message", "", 32, {0, 60, 0}, kDialogOrder + 2);
  // Bound without the active test the layer's buttons go through, so closing does not depend on
  // the screen holding the layer stack.
  ui.Button(*page, "CloseBtn", "btn_online_close", {0, -150, 0}, kButtonSize, kDialogOrder + 2,
            Call(*dialog, &OnlineRankingDialog::ClickHide));
}

void OnlineRankingSetup::Register(engine::Engine& engine) {
  // Has to run before the first list is created; it stores the function and builds nothing yet.
  engine.templates().Register(DAILY_RANKING_TEMPLATE, BuildDailyRanking);
}
