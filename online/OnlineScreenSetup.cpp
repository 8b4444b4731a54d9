/*
 * Assembles the online screen and wires its parts to one another. Register loads the help pages,
 * installs the battle result call and registers the templates; BuildScreen later fills a screen
 * root from them. The builders share the Scene_Online component: each part is stored in it or
 * linked to a part built earlier, so the build order matters. The help sets live in a static list
 * that must be loaded before a screen is built, or its help panels have no pages.
 */
#include "online/OnlineScreenSetup.h"
#include "engine/core/BuildPaths.h"

#include <array>
#include <functional>
#include <string>

#include "backend/CloudNetwork.h"
#include "backend/dialogs/AccessDialogTemplates.h"
#include "backend/dialogs/OnlineAccessFailedDialog.h"
#include "data/catalogue/DataLoadError.h"
#include "engine/core/GameObject.h"
#include "engine/sprite/RichLabel.h"
#include "framework/dialogs/HelpPageBook.h"
#include "framework/widgets/ButtonController.h"
#include "online/OnlineBuildParts.h"
#include "online/OnlineHelpDialog.h"
#include "online/OnlineServerDialog.h"
#include "online/dormant/OnlineDormantSetup.h"
#include "online/Scene_Online.h"
#include "online/charts/OnlineChartSetup.h"
#include "online/lobby/OnlineDialogSetup.h"
#include "online/lobby/OnlineMain.h"
#include "online/lobby/OnlineMainSetup.h"
#include "online/profile/OnlineProfile.h"
#include "online/profile/OnlineProfileSetup.h"
#include "online/select/OnlineSelectSetup.h"
#include "online/profile/OnlineUserData.h"
#include "online/ranking/OnlineRanking.h"
#include "online/ranking/OnlineRankingRewardManager.h"
#include "online/ranking/OnlineRankingRewardListManager.h"
#include "online/ranking/OnlineRankingRewardSetup.h"
#include "online/ranking/OnlineRankingSetup.h"
#include "framework/widgets/TitleWidgets.h"
#include "match_presentation/result/ResultManager.h"

namespace {

using online_build::Call;
using online_build::Inactive;

// Base sorting orders, with small offsets added for the parts of a group. The chrome uses 100 to
// 103, the help 300 to 302 and the server dialog 400 to 402, so the server dialog draws over the
// help and both over the chrome.
constexpr int kOrder = 100;
constexpr int kHelpOrder = 300;
constexpr int kServerOrder = 400;
constexpr engine::Vector2 kButtonSize{220, 84};
constexpr engine::Vector2 kDialogSize{620, 560};
constexpr engine::Vector2 kHelpSize{660, 980};
const engine::Color kBackdrop{0, 0, 0, 0.6f};

// The sets in the order of OnlineHelpDialog::DIALOG_TYPE.
constexpr std::array<const char*, OnlineHelpDialog::DIALOG_NUM> kHelpTypes = {"HELP_PROFILE", "HELP_MAIN",
                                                                               "HELP_RANKING"};

// The static list is created on first use and outlives the screens, so a screen built again reuses
// the pages read at registration.
std::vector<HelpPageBook::PageSet>& HelpSets() {
  static std::vector<HelpPageBook::PageSet> sets;
  return sets;
}

// Reads the sets into a local first and stores them after the checks, so a failed load throws
// without touching the stored list. Sets of other types in the file are accepted; a missing one of
// the three needed types is an error that names the type.
void LoadHelpPages() {
  const std::string path = std::string(engine::BuildPaths::AssetDir()) + "/help/" + OnlineScreenSetup::HELP_FILE;
  auto sets = HelpPageBook::Load(path);
  if (!sets) throw DataLoadError(OnlineScreenSetup::HELP_FILE, -1, "", "cannot be used (see the log)");
  for (const char* type : kHelpTypes) {
    bool found = false;
    for (const auto& set : *sets) found = found || set.type == type;
    if (!found) throw DataLoadError(OnlineScreenSetup::HELP_FILE, -1, type, "the help set is missing");
  }
  // The art is registered before the move, which leaves the local list without its contents.
  HelpPageBook::RegisterArt(*sets);
  HelpSets() = std::move(*sets);
}

// The pointer leads into the stored list and holds until LoadHelpPages replaces it. Null means
// that no set has this type.
const HelpPageBook::PageSet* HelpSet(const char* type) {
  for (const auto& set : HelpSets()) {
    if (set.type == type) return &set;
  }
  return nullptr;
}

// A button that answers only while the screen holds the top of the layer stack.
std::function<void()> WhileActive(Scene_Online& screen, std::function<void()> handler) {
  // The handler may outlive the screen, so it holds a Ref and checks it at each click before
  // asking for the layer state.
  engine::Ref<Scene_Online> owner(screen);
  return [owner, handler = std::move(handler)] {
    if (owner && owner->IsActive()) handler();
  };
}

// Main is built before the profile and ranking layers it refers to, so those two links are set
// here once the target exists. The builders must have filled in online.onlineMain by then, as it
// is used without a check.
void BuildLayers(const TitleWidgets& ui, engine::GameObject& screen, Scene_Online& online) {
  OnlineMainSetup::BuildLayer(ui, screen, online);
  OnlineProfileSetup::BuildLayer(ui, screen, online);
  online.onlineMain->onlineProfile = online.onlineProfile;
  OnlineSelectSetup::BuildLayer(ui, screen, online);
  OnlineRankingSetup::BuildLayer(ui, screen, online);
  online.onlineMain->onlineRanking = online.onlineRanking;
}

// One of the server dialog's panels, built switched off with its heading in place; the caller adds
// the text and buttons. OnlineServerDialog switches it on when its kind is shown.
engine::GameObject* ServerPanel(const TitleWidgets& ui, engine::GameObject& parent, const std::string& name,
                                const char* heading) {
  auto* panel = Inactive(ui.Panel(parent, name, "online_dialog_panel", {0, 0, 0}, kDialogSize, kServerOrder + 1));
  ui.Picture(*panel, "Heading", heading, {0, 200, 0}, kServerOrder + 2);
  return panel;
}

// Builds the backdrop and three panels of the server dialog. The version notice has a fixed
// picture as its text, while the message and error panels get empty labels that
// OnlineServerDialog::Show fills. The title button appears on the three panels; the market and
// start buttons belong to one panel each.
void BuildServerDialog(const TitleWidgets& ui, engine::GameObject& screen, Scene_Online& online) {
  auto* object = engine::GameObject::Create("OnlineServerDialog", &screen);
  auto* dialog = object->AddComponent<OnlineServerDialog>();
  dialog->sceneOnline = online;
  dialog->Frame = Inactive(ui.Cover(*object, "Frame", kBackdrop, kServerOrder));
  using Server = OnlineServerDialog;
  auto* version = ServerPanel(ui, *object, "Version", "text_online_version_head");
  ui.Picture(*version, "Text", "text_online_version", {0, 40, 0}, kServerOrder + 2);
  ui.Button(*version, "MarketBtn", "btn_online_market", {-130, -190, 0}, kButtonSize, kServerOrder + 2,
            Call(*dialog, &Server::ToMarket));
  ui.Button(*version, "TitleBtn", "btn_online_to_title", {130, -190, 0}, kButtonSize, kServerOrder + 2,
            Call(*dialog, &Server::ToTitle));
  auto* message = ServerPanel(ui, *object, "Message", "text_online_message_head");
  dialog->message = TitleWidgets::Label(*message, "Text", "", 32, {0, 40, 0}, kServerOrder + 2);
  ui.Button(*message, "StartBtn", "btn_online_start", {-130, -190, 0}, kButtonSize, kServerOrder + 2,
            Call(*dialog, &Server::ToStart));
  ui.Button(*message, "TitleBtn", "btn_online_to_title", {130, -190, 0}, kButtonSize, kServerOrder + 2,
            Call(*dialog, &Server::ToTitle));
  auto* error = ServerPanel(ui, *object, "Error", "text_online_error_head");
  dialog->error = TitleWidgets::Label(*error, "Text", "", 32, {0, 40, 0}, kServerOrder + 2);
  ui.Button(*error, "TitleBtn", "btn_online_to_title", {0, -190, 0}, kButtonSize, kServerOrder + 2,
            Call(*dialog, &Server::ToTitle));
  // The order must match OnlineServerDialog::DIALOG_TYPE, because the dialog uses the type as the
  // index: SERVER_MESSAGE is 1 and finds the message panel.
  dialog->dialog = {version, message, error};
  online.serverDialog = dialog;
}

// Makes one switched-off picture per page, in the set's order, which is the order the taps go
// through. The page name serves as both the object name and the picture name. A type without a set
// gives an empty list.
std::vector<engine::Ref<engine::GameObject>> HelpPages(const TitleWidgets& ui, engine::GameObject& panel,
                                                       const char* type) {
  std::vector<engine::Ref<engine::GameObject>> pages;
  const HelpPageBook::PageSet* set = HelpSet(type);
  if (!set) return pages;
  for (const auto& page : set->pages) {
    pages.emplace_back(Inactive(ui.Picture(panel, page.name, page.name, {0, 30, 0}, kHelpOrder + 2)));
  }
  return pages;
}

// Needs the profile layer to be built already, because the help switches that layer's input back
// on when it closes.
void BuildHelpDialog(const TitleWidgets& ui, engine::GameObject& screen, Scene_Online& online) {
  auto* object = engine::GameObject::Create("OnlineHelpDialog", &screen);
  auto* help = object->AddComponent<OnlineHelpDialog>();
  help->onlineProfile = online.onlineProfile;
  help->Frame = Inactive(ui.Cover(*object, "Frame", kBackdrop, kHelpOrder));
  for (int i = 0; i < OnlineHelpDialog::DIALOG_NUM; ++i) {
    // The whole panel is the tap area that turns the pages.
    auto* button = ui.Button(*object, std::string("Dialog") + std::to_string(i), "online_help_panel", {0, 0, 0},
                             kHelpSize, kHelpOrder + 1, Call(*help, &OnlineHelpDialog::ClickHide));
    // The button's own object is the panel, so switching it off hides the tap area along with the
    // pages placed under it.
    help->dialog[i] = Inactive(&button->gameObject());
  }
  // Panel, page list and type name must share one index: 0 is the profile help, 1 the main help
  // and 2 the ranking help, as in DIALOG_TYPE.
  help->profilePage = HelpPages(ui, *help->dialog[0], kHelpTypes[0]);
  help->mainPage = HelpPages(ui, *help->dialog[1], kHelpTypes[1]);
  help->rankingPage = HelpPages(ui, *help->dialog[2], kHelpTypes[2]);
  online.helpDialog = help;
}

// The background, header and help button lie outside the layers, so they stay in place while
// layers slide.
void BuildChrome(const TitleWidgets& ui, engine::GameObject& screen, Scene_Online& online) {
  ui.Panel(screen, "Background", "online_back", {0, 0, 0}, {750, 1334}, kOrder);
  auto* header = ui.Panel(screen, "Header", "online_header_board", {0, 600, 0}, {750, 120}, kOrder + 1);
  ui.Picture(*header, "Title", "text_online_title", {-120, 0, 0}, kOrder + 2);
  // Two guards apply: WhileActive ignores clicks while another entry is on top of the layer stack,
  // and Call checks that the component still exists.
  ui.Button(screen, "HelpBtn", "btn_online_help", {250, 600, 0}, {190, 80}, kOrder + 3,
            WhileActive(online, Call(online, &Scene_Online::ClickHelp)));
}

// The backend client's failure notice; closing a TITLE one leads back to the title.
void BuildAccessFailedDialog(engine::GameObject& screen, Scene_Online& online) {
  // When the template or its component cannot be had, accessFailedDialog stays unset, and
  // Scene_Online checks for that before showing it.
  engine::GameObject* object = screen.engine().templates().Instantiate(AccessDialogTemplates::kFailedDialogTemplate, &screen);
  if (!object) return;
  auto* dialog = object->GetComponent<OnlineAccessFailedDialog>();
  if (!dialog) return;
  // Despite its name, this member takes a callback rather than a reference to the screen.
  dialog->sceneOnline = Call(online, &Scene_Online::ToTitle);
  online.accessFailedDialog = dialog;
}

}  // namespace

// The two data records come first, then the chrome and the layers. The steps after BuildLayers
// depend on it: the reward builders' results are stored in the main and ranking layers, and the
// help dialog links to the profile layer.
void OnlineScreenSetup::BuildScreen(engine::GameObject& screen) {
  TitleWidgets ui("online");
  auto* online = screen.AddComponent<Scene_Online>();
  online->myData = engine::GameObject::Create("MyData", &screen)->AddComponent<OnlineUserData>();
  online->rivalData = engine::GameObject::Create("RivalData", &screen)->AddComponent<OnlineUserData>();
  BuildChrome(ui, screen, *online);
  BuildLayers(ui, screen, *online);
  OnlineDialogSetup::Build(ui, screen, *online);
  OnlineProfileSetup::BuildEditableDialog(ui, screen, *online);
  online->onlineMain->onlineRankingRewardManager = OnlineRankingRewardSetup::BuildRewardDialog(ui, screen, *online);
  online->onlineRanking->onlineRankingRewardListManager = OnlineRankingRewardSetup::BuildRewardList(ui, screen, *online);
  BuildHelpDialog(ui, screen, *online);
  BuildServerDialog(ui, screen, *online);
  BuildAccessFailedDialog(screen, *online);
}

// Gives ResultManager a plain integer interface, so the result and the answer are cast to and from
// the network enums here. The client is looked up at each call, not when this is installed.
void OnlineScreenSetup::InstallBattleResultCall() {
  ResultManager::callBattleResult = [](int result, int myScore, int rivalScore, std::function<void(int)> done) {
    engine::Ref<CloudNetwork> network = CloudNetwork::Instance();
    if (!network) {
      // Without a client the caller is answered at once with FALSE, so it is not left waiting for
      // a reply.
      done(static_cast<int>(RESULT::FALSE));
      return;
    }
    network->CallBattleResult(static_cast<BATTLE_RESULT>(result), myScore, rivalScore,
                              [done](ReturnData answer) { done(static_cast<int>(answer.result)); });
  };
}

// Loading comes first because it can throw: in that case neither the result call nor the templates
// below have been registered.
void OnlineScreenSetup::Register(engine::Engine& engine) {
  LoadHelpPages();
  InstallBattleResultCall();
  OnlineProfileSetup::Register(engine);
  OnlineRankingSetup::Register(engine);
  OnlineChartSetup::Register(engine);
  OnlineDormantSetup::Register(engine);
  engine.templates().Register(TEMPLATE_NAME, BuildScreen);
}
