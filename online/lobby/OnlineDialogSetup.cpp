/*
 * Creates the lobby's pop-ups under the screen object, links their labels, anchors and buttons to
 * the components that run them, and registers those components with the scene or the lobby. Covers
 * and panels start inactive, so nothing shows until a component switches it on. Each builder adds
 * its component first and then fills its fields while creating the children. The lobby component
 * has to exist beforehand, because the point dialog binds its callbacks to it and the reward list
 * puts a button on its frame.
 */
#include "online/lobby/OnlineDialogSetup.h"

#include <functional>
#include <string>

#include "data/tables/GameDataParams.h"
#include "engine/core/GameObject.h"
#include "engine/sprite/RichLabel.h"
#include "framework/debug/ObjectStress.h"
#include "framework/widgets/ButtonController.h"
#include "framework/widgets/SlicedSpriteController.h"
#include "online/OnlineBuildParts.h"
#include "online/Scene_Online.h"
#include "online/lobby/OnlineBattleDialog.h"
#include "online/lobby/OnlineMain.h"
#include "online/lobby/OnlinePointDialog.h"
#include "online/lobby/OnlineRewardListManager.h"
#include "online/lobby/OnlineRewardManager.h"
#include "framework/widgets/TitleWidgets.h"

namespace {

// Each pop-up counts up from its own base: 200 to 203, 230 to 233, 240 to 244 and 250 to 253. A
// new layer inside one pop-up must stay below the next base, or the two would mix.
constexpr int kBattleOrder = 200;
constexpr int kRewardOrder = 230;
constexpr int kListOrder = 240;
constexpr int kPointOrder = 250;
constexpr engine::Vector2 kButtonSize{240, 84};
constexpr engine::Vector2 kDialogSize{620, 560};
const engine::Color kBackdrop{0, 0, 0, 0.6f};
constexpr float kRewardModelScale = 140.0f;
constexpr float kListModelScale = 120.0f;

using online_build::Anchor;
using online_build::Call;
using online_build::Inactive;

// Labels start empty and centred on x 0; the component that receives the pointer puts the text in
// later.
engine::RichLabel* Text(engine::GameObject& parent, const char* name, int size, float y, int order,
                        engine::Color color = engine::Color::FromBytes(70, 52, 40)) {
  return TitleWidgets::Label(parent, name, "", size, {0, y, 0}, order, color);
}

// Pointers to members let one builder serve all three results: each row names the heading picture
// and the two dialog fields that receive the labels.
struct BattleFace {
  const char* heading;
  engine::Ref<engine::RichLabel> OnlineBattleDialog::*result;
  engine::Ref<engine::RichLabel> OnlineBattleDialog::*reward;
};

// The three battle faces, in the order of DIALOG_TYPE.
constexpr BattleFace kBattleFaces[] = {
    {"text_online_battle_win", &OnlineBattleDialog::battleWinResult, &OnlineBattleDialog::battleWinReward},
    {"text_online_battle_lose", &OnlineBattleDialog::battleLoseResult, &OnlineBattleDialog::battleLoseReward},
    {"text_online_battle_draw", &OnlineBattleDialog::battleDrawResult, &OnlineBattleDialog::battleDrawReward},
};

// Makes the part that all four faces share: an inactive panel, named "Dialog0" and so on after its
// index, with its heading picture one order above it.
engine::GameObject* Face(const TitleWidgets& ui, engine::GameObject& root, int index, const char* heading) {
  auto* face = Inactive(ui.Panel(root, "Dialog" + std::to_string(index), "online_dialog_panel", {0, 40, 0}, kDialogSize,
                               kBattleOrder + 1));
  ui.Picture(*face, "Heading", heading, {0, 200, 0}, kBattleOrder + 2);
  return face;
}

// `index` selects the row of kBattleFaces and also the place in the dialog's face list, so it has
// to be 0 to 2 and both must keep the same order.
void BuildBattleFace(const TitleWidgets& ui, engine::GameObject& root, OnlineBattleDialog& dialog, int index) {
  const BattleFace& spec = kBattleFaces[index];
  auto* face = Face(ui, root, index, spec.heading);
  dialog.*spec.result = Text(*face, "Result", 36, 110, kBattleOrder + 2);
  dialog.*spec.reward = Text(*face, "Reward", 52, 20, kBattleOrder + 2);
  ui.Picture(*face, "Get", "text_online_battle_get", {0, -60, 0}, kBattleOrder + 2);
  auto* twice = ui.Button(*face, "DoublePointBtn", "btn_online_double_point", {-140, -190, 0}, kButtonSize,
                          kBattleOrder + 3, Call(dialog, &OnlineBattleDialog::ClickDoublePoint));
  auto* stress = twice->gameObject().AddComponent<ObjectStress>();
  // The effect is given the button's own object as its single target, so other parts of the face
  // are not in its list.
  stress->mSprite = {engine::Ref<engine::GameObject>(twice->gameObject())};
  // One entry is appended per battle face, in building order, so entry 1 belongs to face 1. The
  // while-away face appends none, which keeps these indexes equal to the face indexes.
  dialog.doublePointButton.emplace_back(twice->gameObject().GetComponent<SlicedSpriteController>());
  ui.Button(*face, "CloseBtn", "btn_online_close", {140, -190, 0}, kButtonSize, kBattleOrder + 3,
            Call(dialog, &OnlineBattleDialog::ClickHide));
  dialog.dialog[index] = face;
}

void BuildLeftFace(const TitleWidgets& ui, engine::GameObject& root, OnlineBattleDialog& dialog) {
  // The index comes from the enum, not from a count, so this face lands where a Show with
  // BATTLE_LEFT refers to it.
  const int index = static_cast<int>(OnlineBattleDialog::DIALOG_TYPE::BATTLE_LEFT);
  auto* face = Face(ui, root, index, "text_online_battle_left");
  dialog.battleLeftNum = Text(*face, "Num", 36, 100, kBattleOrder + 2);
  dialog.battleLeftResult = Text(*face, "Result", 40, 30, kBattleOrder + 2);
  dialog.battleLeftReward = Text(*face, "Reward", 52, -45, kBattleOrder + 2);
  ui.Picture(*face, "Get", "text_online_battle_get", {0, -110, 0}, kBattleOrder + 2);
  // With no double-point button beside it, the close button sits in the middle at x 0 instead of
  // 140.
  ui.Button(*face, "CloseBtn", "btn_online_close", {0, -190, 0}, kButtonSize, kBattleOrder + 3,
            Call(dialog, &OnlineBattleDialog::ClickHide));
  dialog.dialog[index] = face;
}

OnlineBattleDialog* BuildBattleDialog(const TitleWidgets& ui, engine::GameObject& screen, Scene_Online& online) {
  auto* root = engine::GameObject::Create("OnlineBattleDialog", &screen);
  auto* dialog = root->AddComponent<OnlineBattleDialog>();
  dialog->sceneOnline = online;
  // The backdrop and the faces are siblings under the root and each is inactive by itself, so
  // switching on the backdrop does not bring up a face.
  dialog->Frame = Inactive(ui.Cover(*root, "Frame", kBackdrop, kBattleOrder));
  for (int i = 0; i < 3; ++i) BuildBattleFace(ui, *root, *dialog, i);
  BuildLeftFace(ui, *root, *dialog);
  // The anchor hangs on the root, not on a face, so one anchor serves all four faces and stays
  // active when they are hidden.
  dialog->charaAnchor = Anchor(*root, "CharaAnchor", {-220, -370, 0});
  // OnlineMain reaches the dialog through this field, both for a match result and for the
  // while-away report.
  online.battleDialog = dialog;
  return dialog;
}

// The manager is returned instead of being stored in the scene, because Build hands it to the
// battle dialog.
OnlineRewardManager* BuildRewardDialog(const TitleWidgets& ui, engine::GameObject& screen, Scene_Online& online) {
  auto* root = engine::GameObject::Create("OnlineRewardManager", &screen);
  auto* manager = root->AddComponent<OnlineRewardManager>();
  manager->mSceneOnline = online;
  manager->mBackBlock = Inactive(ui.Cover(*root, "BackBlock", kBackdrop, kRewardOrder));
  auto* popup = Inactive(ui.Panel(*root, "RewardDialog", "online_dialog_panel", {0, 0, 0}, {620, 720}, kRewardOrder + 1));
  manager->mRewardDialog = popup;
  manager->mHeadingText = Text(*popup, "Heading", 52, 280, kRewardOrder + 2, engine::Color::FromBytes(232, 80, 106));
  manager->mEraserEffect = ui.Picture(*popup, "Shine", "online_reward_star", {0, 20, 0}, kRewardOrder + 2);
  // The anchor carries the model's scale, so a model placed under it is enlarged by 140 without
  // being scaled itself.
  manager->mEraserCreateAnchor = Anchor(*popup, "EraserAnchor", {0, -150, 0}, kRewardModelScale);
  ui.Picture(*popup, "Get", "text_online_reward_get", {0, -200, 0}, kRewardOrder + 3);
  ui.Button(*popup, "CloseBtn", "btn_online_close", {0, -290, 0}, kButtonSize, kRewardOrder + 3,
            Call(*manager, &OnlineRewardManager::CloseDialog));
  return manager;
}

void BuildRewardSlot(const TitleWidgets& ui, engine::GameObject& list, OnlineRewardListManager& manager, int no) {
  const auto& table = GameDataParams::UNIFORM_UNLOCK_NEED_NUM;
  // Three columns, filled row by row: slot 0 is at (-200, 200), slot 4 at (0, -200). The 1060-high
  // panel reaches 530 down from its centre, so six slots fit; a seventh would be centred at y -600
  // and need another layout.
  const engine::Vector3 at{-200.0f + 200.0f * static_cast<float>(no % 3), 200.0f - 400.0f * static_cast<float>(no / 3),
                           0};
  auto* slot = ui.Panel(list, "Slot" + std::to_string(no), "online_reward_plate", at, {190, 380}, kListOrder + 2);
  TitleWidgets::Label(*slot, "Need", std::to_string(table.ValueAt(static_cast<std::size_t>(no))) + "勝", 34,
                      {0, 150, 0}, kListOrder + 3);
  // Anchors and marks are appended once per slot in the same pass, so the slot number indexes both
  // lists.
  manager.charaAnchors.emplace_back(Anchor(*slot, "CharaAnchor", {0, -160, 0}, kListModelScale));
  manager.mSettledMark.emplace_back(
      Inactive(ui.Picture(*slot, "SettledMark", "online_reward_get_mark", {60, -130, 0}, kListOrder + 4)));
}

void BuildRewardList(const TitleWidgets& ui, engine::GameObject& screen, Scene_Online& online) {
  // Built switched off: its first enabling dresses the models, which needs the slots in place.
  auto* root = Inactive(engine::GameObject::Create("OnlineRewardListManager", &screen));
  auto* manager = root->AddComponent<OnlineRewardListManager>();
  manager->sceneOnline = online;
  manager->mBackBlock = Inactive(ui.Cover(*root, "BackBlock", kBackdrop, kListOrder));
  auto* list = Inactive(ui.Panel(*root, "RewardList", "online_dialog_panel", {0, 0, 0}, {680, 1060}, kListOrder + 1));
  manager->mRewardDialog = list;
  ui.Picture(*list, "Heading", "text_online_reward_list", {0, 460, 0}, kListOrder + 2);
  const int count = static_cast<int>(GameDataParams::UNIFORM_UNLOCK_NEED_NUM.Count());
  // The number of slots follows the unlock table, so a longer table adds slots without a change
  // here.
  for (int no = 0; no < count; ++no) BuildRewardSlot(ui, *list, *manager, no);
  ui.Button(*list, "CloseBtn", "btn_online_close", {0, -440, 0}, kButtonSize, kListOrder + 3,
            Call(*manager, &OnlineRewardListManager::CloseDialog));
  // Comes after the last slot because enabling runs the component's start-up. The cover and the
  // panel stay hidden, being inactive themselves.
  root->SetActive(true);
  // Without a lobby frame the list itself still stands complete; it merely gets no button to open
  // it.
  if (!online.onlineMain || !online.onlineMain->Frame) return;
  if (engine::GameObject* lobby = online.onlineMain->Frame->FindChild("ButtonFrame")) {
    // The address is taken of the whole chain's result, the button's game object. OnlineMain keeps
    // it to slide the button away when a rival appears.
    online.onlineMain->rewardBt = &ui.Button(*lobby, "RewardBt", "btn_online_reward_list", {280, -380, 0}, {150, 84}, 112,
                                             Call(*manager, &OnlineRewardListManager::ClickRewardList))
                                       ->gameObject();
  }
}

// `online.onlineMain` must be set before this runs, since both callbacks bind to it directly.
// Through them the dialog can give back one of the day's battles and start the search without a
// click on the lobby's find button.
void BuildPointDialog(const TitleWidgets& ui, engine::GameObject& screen, Scene_Online& online) {
  auto* root = engine::GameObject::Create("OnlinePointDialog", &screen);
  auto* dialog = root->AddComponent<OnlinePointDialog>();
  dialog->onlineMain = online.onlineMain;
  dialog->minusDayBattleNum = Call(*online.onlineMain, &OnlineMain::MinusDayBattleNum);
  dialog->findRival = Call(*online.onlineMain, &OnlineMain::FindRival);
  online.pointDialog = dialog;
  dialog->Frame = Inactive(ui.Cover(*root, "Frame", kBackdrop, kPointOrder));
  auto* popup = Inactive(ui.Panel(*root, "Dialog", "online_dialog_panel", {0, 0, 0}, kDialogSize, kPointOrder + 1));
  dialog->dialog = popup;
  ui.Picture(*popup, "Heading", "text_online_point_head", {0, 190, 0}, kPointOrder + 2);
  ui.Picture(*popup, "Desc", "text_online_point_desc", {0, 70, 0}, kPointOrder + 2);
  dialog->pointText = Text(*popup, "PointText", 44, -40, kPointOrder + 2);
  ui.Button(*popup, "PointBtn", "btn_online_point_buy", {-140, -190, 0}, kButtonSize, kPointOrder + 3,
            Call(*dialog, &OnlinePointDialog::ClickPoint));
  ui.Button(*popup, "CloseBtn", "btn_online_close", {140, -190, 0}, kButtonSize, kPointOrder + 3,
            Call(*dialog, &OnlinePointDialog::ClickHide));
}

}  // namespace

void OnlineDialogSetup::Build(const TitleWidgets& ui, engine::GameObject& screen, Scene_Online& online) {
  // The right side of an assignment is evaluated first, so the reward pop-up is created before the
  // battle dialog that receives it.
  BuildBattleDialog(ui, screen, online)->mRewardManager = BuildRewardDialog(ui, screen, online);
  BuildRewardList(ui, screen, online);
  BuildPointDialog(ui, screen, online);
}
