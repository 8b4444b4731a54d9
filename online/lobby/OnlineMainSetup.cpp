/*
 * Creates the lobby's objects and hands their references to the OnlineMain component, which runs
 * the lobby afterwards. BuildLayer makes the component first, then an inactive frame with the map,
 * the two cards, the buttons and the count beneath it, and finally publishes the lobby on the
 * screen. Taps and the map's callback reach the lobby through captured references that are tested
 * when the call arrives.
 */
#include "online/lobby/OnlineMainSetup.h"

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/sprite/RichLabel.h"
#include "engine/sprite/TextMesh.h"
#include "framework/widgets/ButtonController.h"
#include "online/OnlineBuildParts.h"
#include "online/Scene_Online.h"
#include "online/cards/OnlineUser.h"
#include "online/lobby/OnlineMain.h"
#include "online/map/OnlineJapan.h"
#include "online/map/OnlineJapanSetup.h"
#include "framework/widgets/TitleWidgets.h"

namespace {

// Base order for the layer's pieces: the map gets 111, panels and buttons 112, texts 113, the
// new-title mark 114 and the VS emblem 116.
constexpr int kOrder = 110;
constexpr engine::Vector2 kButtonSize{220, 84};
constexpr int kRemainingFontSize = 30;
constexpr engine::Vector3 kMapAt{0, 250, 0};
using online_build::kInk;
// The model stands left of the texts where the lobby's layout puts it; the face-off moves it.
constexpr engine::Vector3 kCardModelAt{-254.6f, -40.0f, 0.0f};
constexpr float kCardModelScale = 75.0f;

engine::GameObject* Group(engine::GameObject& parent, const char* name) {
  return engine::GameObject::Create(name, &parent);
}

// The lobby's texts read colour tags.
engine::TextMesh* Mesh(engine::GameObject& parent, const std::string& name, int size, engine::Vector3 at,
                       engine::Color color = kInk) {
  auto* mesh = online_build::Mesh(parent, name, size, at, kOrder + 3, color);
  mesh->SetRichText(true);
  return mesh;
}

// A card on its panel; the lobby shows its content in `lobbyFrame`, the face-off in `frame`.
OnlineUser* BuildCard(const TitleWidgets& ui, engine::GameObject& parent, const char* name, bool mine) {
  auto* object = engine::GameObject::Create(name, &parent);
  auto* card = object->AddComponent<OnlineUser>();
  card->myFlg = mine;
  auto* lobbyFrame = engine::GameObject::Create("LobbyFrame", object);
  auto* frame = engine::GameObject::Create("Frame", object);
  // The panel with the texts and the model anchor is built beneath this frame, so it stays hidden
  // until the frame is switched on; lobbyFrame starts out empty.
  frame->SetActive(false);
  auto* panel = ui.Panel(*frame, "Content", "online_dialog_panel", {0, 0, 0}, {680, 300},
                         kOrder + 2);
  card->textAchieve = Mesh(*panel, "Achieve", 26, {-60, 105, 0});
  card->textName = Mesh(*panel, "Name", 34, {-60, 60, 0});
  card->textAddress = Mesh(*panel, "Address", 26, {-60, 15, 0});
  card->textFoundationDay = Mesh(*panel, "Year", 26, {140, 15, 0});
  // The face-off hides the tactics line by its own frame.
  card->textTactics = Mesh(*engine::GameObject::Create("TacticsFrame", panel), "Tactics", 22, {-60, -100, 0});
  card->textWeekBattle = TitleWidgets::Label(*panel, "Week", "", 26, {-60, -30, 0}, kOrder + 3, kInk);
  card->textTotalBattle = TitleWidgets::Label(*panel, "Total", "", 26, {140, -30, 0}, kOrder + 3, kInk);
  card->charaAnchor = online_build::Anchor(*panel, "CharaAnchor", kCardModelAt, kCardModelScale);
  card->frame = frame;
  card->lobbyFrame = lobbyFrame;
  return card;
}

// Binds a method to a button and checks at tap time that the screen and the target still exist and
// that the screen is active; otherwise the tap does nothing.
template <class T>
std::function<void()> WhileActive(Scene_Online& screen, T& target, void (T::*method)()) {
  engine::Ref<Scene_Online> owner(screen);
  engine::Ref<T> ref(target);
  return [owner, ref, method] {
    if (owner && ref && owner->IsActive()) (ref.get()->*method)();
  };
}

// The lower three buttons stand 240 apart and are 220 wide, which leaves 20 between neighbours; a
// wider kButtonSize needs new positions too.
void BuildButtons(const TitleWidgets& ui, engine::GameObject& group, Scene_Online& online, OnlineMain& lobby) {
  ui.Button(group, "FindBtn", "btn_online_find", {-60, -400, 0}, {420, 110}, kOrder + 2,
            WhileActive(online, lobby, &OnlineMain::ClickFind));
  ui.Button(group, "ReturnBtn", "btn_online_return", {-240, -510, 0}, kButtonSize, kOrder + 2,
            WhileActive(online, lobby, &OnlineMain::ClickReturn));
  ui.Button(group, "RankingBtn", "btn_online_ranking", {0, -510, 0}, kButtonSize, kOrder + 2,
            WhileActive(online, lobby, &OnlineMain::ClickRanking));
  lobby.profileBt = &ui.Button(group, "ProfileBtn", "btn_online_profile", {240, -510, 0}, kButtonSize, kOrder + 2,
                               WhileActive(online, lobby, &OnlineMain::ClickProfile))
                         ->gameObject();
}

}  // namespace

void OnlineMainSetup::BuildLayer(const TitleWidgets& ui, engine::GameObject& screen, Scene_Online& online) {
  auto* object = engine::GameObject::Create("OnlineMain", &screen);
  auto* lobby = object->AddComponent<OnlineMain>();
  lobby->sceneOnline = online;
  auto* frame = engine::GameObject::Create("Frame", object);
  frame->SetActive(false);
  lobby->Frame = frame;
  auto* japanGroup = Group(*frame, "JapanFrame");
  lobby->japanFrame = japanGroup;
  OnlineJapan* japan = OnlineJapanSetup::Build(*japanGroup, kMapAt, kOrder + 1);
  engine::Ref<OnlineMain> owner(*lobby);
  // The map triggers PlayFase1 through this callback, which does nothing once the lobby is gone.
  japan->playFase1 = [owner] {
    if (owner) owner->PlayFase1();
  };
  lobby->japan = japan;
  auto* rivalGroup = Group(*frame, "RivalUserFrame");
  auto* myGroup = Group(*frame, "MyUserFrame");
  auto* buttons = Group(*frame, "ButtonFrame");
  lobby->rivalUserFrame = rivalGroup;
  lobby->myUserFrame = myGroup;
  lobby->buttonFrame = buttons;
  lobby->rivalUser = BuildCard(ui, *rivalGroup, "RivalUser", false);
  lobby->rivalUser->gameObject().transform().SetLocalPosition({0, 80, 0});
  lobby->myUser = BuildCard(ui, *myGroup, "MyUser", true);
  lobby->myUser->gameObject().transform().SetLocalPosition({0, -150, 0});
  auto* count = Group(*frame, "ButtleNum");
  count->transform().SetLocalPosition({0, -320, 0});
  lobby->buttleNum = count;
  // The lobby sets the line's scale (22 or 27): one unit of it is one font pixel here.
  lobby->remainingText = Mesh(*count, "RemainingText", kRemainingFontSize, {0, 0, 0}, kInk);
  // Font size times character size stays 10, here 30 times about 0.333, so changing the font size
  // constant keeps the lobby's scales valid. The 10.0f must remain a float: an integer division of
  // 10 by 30 would give 0.
  lobby->remainingText->SetCharacterSize(10.0f / kRemainingFontSize);
  // Fills profileBt, which is dereferenced just below as the mark's parent, so this call can't
  // move after it.
  BuildButtons(ui, *buttons, online, *lobby);
  // The help button is looked up among the screen's children, not made here, so it has to be added
  // to the screen before this layer is built.
  lobby->helpBt = screen.FindChild("HelpBtn");
  // The new-title mark sits on the registration button and leaves with it.
  lobby->newAchieveIcon = ui.Picture(*lobby->profileBt, "NewAchieveIcon", "online_new_mark", {60, 40, 0}, kOrder + 4);
  lobby->vs = ui.Picture(*frame, "Vs", "online_vs", {0, -50, 0}, kOrder + 6);
  online.onlineMain = lobby;
}
