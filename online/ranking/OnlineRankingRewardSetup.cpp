/*
 * Builds two windows on the online screen: the dialog that pays out rewards and the list that
 * shows what can be won. Both follow one pattern: a host object carries the manager, its backdrop
 * and panel are children that start inactive, and the manager's references are filled while the
 * parts are created. Texts left empty here are written by the managers when they open. The list's
 * places, points and items come from the reward tables and are fixed at build time.
 */
#include "online/ranking/OnlineRankingRewardSetup.h"

#include <string>

#include "data/catalogue/ItemListManager.h"
#include "data/tables/GameDataParams.h"
#include "engine/core/GameObject.h"
#include "engine/sprite/RichLabel.h"
#include "framework/widgets/SpriteController.h"
#include "online/OnlineBuildParts.h"
#include "online/Scene_Online.h"
#include "online/ranking/OnlineRankingRewardListManager.h"
#include "online/ranking/OnlineRankingRewardManager.h"
#include "framework/widgets/TitleWidgets.h"

namespace {

using online_build::Call;
using online_build::Inactive;

// Higher than the bands in OnlineRankingSetup for the weekly list, its rows and the school's card
// (149 to 182), so these windows come out in front of them.
constexpr int kOrder = 250;
constexpr engine::Vector2 kButtonSize{220, 84};
const engine::Color kBackdrop{0, 0, 0, 0.6f};
const engine::Color kInk = engine::Color::FromBytes(70, 52, 40);
// With all three lines shown the anchors stand at 0 and their contents are stacked by these
// offsets; without a title the two others close up around the middle.
constexpr float kPointLine = 73.0f;
constexpr float kItemLine = -73.0f;

// One line of the reward dialog: an anchor with its caption and its value.
engine::GameObject* RewardLine(engine::GameObject& lines, const std::string& name, const char* caption, float y,
                               engine::Ref<engine::RichLabel>& value) {
  // PlaceLines moves the anchor, while the content keeps its own offset inside it; one object for
  // both would lose the stacking offset when the anchor is set to 0.
  auto* anchor = engine::GameObject::Create(name, &lines);
  auto* content = engine::GameObject::Create("Content", anchor);
  content->transform().SetLocalPosition({0, y, 0});
  TitleWidgets::Label(*content, "Caption", caption, 32, {-170, 0, 0}, kOrder + 2, kInk);
  // Handed back through value, so the caller's manager field points at this label.
  value = TitleWidgets::Label(*content, "Value", "", 36, {90, 0, 0}, kOrder + 2, kInk);
  return anchor;
}

void BuildItemPicture(const TitleWidgets& ui, engine::GameObject& itemLine, OnlineRankingRewardManager& manager) {
  engine::GameObject* content = itemLine.FindChild("Content");
  auto* panel = ui.Picture(*content, "ItemPanel", "item_panel_7", {-60, 0, 0}, kOrder + 2);
  panel->transform().SetLocalScale({0.55f, 0.55f, 1});
  auto* picture = ui.Picture(*panel, "ItemPicture", "item_6", {0, 0, 0}, kOrder + 3);
  // A child of the panel, so the scales multiply: 0.55 times 0.7 shows the picture at 0.385 of its
  // size.
  picture->transform().SetLocalScale({0.7f, 0.7f, 1});
  manager.itemObj = panel->GetComponent<SpriteController>();
  manager.itemSprite = picture->GetComponent<SpriteController>();
  // RewardLine put the value at 90; it moves right to make room for the picture at -60.
  content->FindChild("Value")->transform().SetLocalPosition({110, 0, 0});
}

// "1位", "2〜10位": the places a row of the reward tables pays.
std::string PlaceRange(std::size_t row) {
  const auto& table = GameDataParams::RANKING_REWARD_POINT_RANK;
  // With keys 1 and 10, row 0 runs from 1 to 1 and prints a single place, while row 1 starts at 1
  // + 1 = 2, ends at 10 and prints a range.
  const int last = table.KeyAt(row);
  const int first = row == 0 ? 1 : table.KeyAt(row - 1) + 1;
  return first == last ? std::to_string(last) + "位" : std::to_string(first) + "〜" + std::to_string(last) + "位";
}

std::string PlaceLine(std::size_t row) {
  std::string line = PlaceRange(row) + "　" + std::to_string(GameDataParams::RANKING_REWARD_POINT_RANK.ValueAt(row)) + "P";
  if (auto items = ItemListManager::Instance()) {
    // The item table is read with the point table's row, so the two need matching rows. Without an
    // item list the line ends after the points.
    line += "　" + items->GetData(GameDataParams::RANKING_REWARD_ITEM_RANK.ValueAt(row)).name;
  }
  return line;
}

}  // namespace

OnlineRankingRewardManager* OnlineRankingRewardSetup::BuildRewardDialog(const TitleWidgets& ui,
                                                                        engine::GameObject& screen,
                                                                        Scene_Online& online) {
  // The manager sits on the parent of the panel it hides, so switching the panel off leaves the
  // manager itself active.
  auto* object = engine::GameObject::Create("OnlineRankingRewardManager", &screen);
  auto* manager = object->AddComponent<OnlineRankingRewardManager>();
  // Read at this moment: the profile layer has to exist already, or the manager has nothing to
  // lock and unlock.
  manager->onlineProfile = online.onlineProfile;
  manager->mBackBlock = Inactive(ui.Cover(*object, "BackBlock", kBackdrop, kOrder));
  auto* dialog = Inactive(ui.Panel(*object, "RewardDialog", "online_dialog_panel", {0, 0, 0}, {620, 600}, kOrder + 1));
  manager->mRewardDialog = dialog;
  ui.Picture(*dialog, "Heading", "text_online_reward_head", {0, 235, 0}, kOrder + 2);
  manager->rankingTypeText = TitleWidgets::Label(*dialog, "RankingType", "", 34, {-150, 160, 0}, kOrder + 2, kInk);
  manager->rankText = TitleWidgets::Label(*dialog, "Rank", "", 44, {110, 160, 0}, kOrder + 2, kInk);
  auto* lines = engine::GameObject::Create("Lines", dialog);
  lines->transform().SetLocalPosition({0, -10, 0});
  manager->pointAnchor = RewardLine(*lines, "PointLine", "ポイント", kPointLine, manager->pointText);
  manager->achieveAnchor = RewardLine(*lines, "AchieveLine", "称号", 0.0f, manager->achieveNameText);
  auto* itemLine = RewardLine(*lines, "ItemLine", "アイテム", kItemLine, manager->batNameText);
  manager->batAnchor = itemLine;
  BuildItemPicture(ui, *itemLine, *manager);
  ui.Button(*dialog, "CloseBtn", "btn_online_reward_ok", {0, -215, 0}, kButtonSize, kOrder + 2,
            Call(*manager, &OnlineRankingRewardManager::CloseDialog));
  return manager;
}

OnlineRankingRewardListManager* OnlineRankingRewardSetup::BuildRewardList(const TitleWidgets& ui,
                                                                          engine::GameObject& screen,
                                                                          Scene_Online& online) {
  auto* object = engine::GameObject::Create("OnlineRankingRewardListManager", &screen);
  auto* list = object->AddComponent<OnlineRankingRewardListManager>();
  list->sceneOnline = online;
  list->mBackBlock = Inactive(ui.Cover(*object, "BackBlock", kBackdrop, kOrder));
  auto* dialog = Inactive(ui.Panel(*object, "RewardListDialog", "online_dialog_panel", {0, 0, 0}, {660, 820}, kOrder + 1));
  list->mRewardDialog = dialog;
  list->pageTitle = TitleWidgets::Label(*dialog, "PageTitle", "", 40, {0, 340, 0}, kOrder + 2, kInk);
  const std::size_t places = GameDataParams::RANKING_REWARD_POINT_RANK.Count();
  for (std::size_t row = 0; row < places; ++row) {
    // Rows are 130 apart: row 2 lands at -20 and its title word 50 lower, at -70.
    const float y = 240.0f - 130.0f * static_cast<float>(row);
    TitleWidgets::Label(*dialog, "Place" + std::to_string(row), PlaceLine(row), 32, {0, y, 0}, kOrder + 2, kInk);
    // The manager has label slots for ROW_NUM rows; a longer table still gets its place lines,
    // without title words.
    if (row < OnlineRankingRewardListManager::ROW_NUM) {
      list->achieveName[row] = TitleWidgets::Label(*dialog, "Achieve" + std::to_string(row), "", 32, {0, y - 50, 0},
                                                   kOrder + 2, kInk);
    }
  }
  list->pageNo = TitleWidgets::Label(*dialog, "PageNo", "", 30, {0, -270, 0}, kOrder + 2, kInk);
  ui.Button(*dialog, "NextBtn", "btn_online_next", {130, -340, 0}, kButtonSize, kOrder + 2,
            Call(*list, &OnlineRankingRewardListManager::ClickNextPage));
  ui.Button(*dialog, "CloseBtn", "btn_online_close", {-130, -340, 0}, kButtonSize, kOrder + 2,
            Call(*list, &OnlineRankingRewardListManager::CloseDialog));
  return list;
}
