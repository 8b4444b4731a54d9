/*
 * Runs the online screen: it decides which layer to open, switches between layers and starts a
 * battle. The first enabling asks the server for the time, and the reply leads to a notice or to
 * ToStart, which picks a layer from stored flags and the previous scene, in some cases after a
 * login. SwitchLayer then shows one layer and hides the others, and the shown layer records itself
 * in StateType. Back key and help button act on the layer state, and replies reach the screen
 * through a Ref because it may be gone by then.
 */
#include "online/Scene_Online.h"

#include "backend/dialogs/OnlineAccessFailedDialog.h"
#include "data/catalogue/BallListManager.h"
#include "data/catalogue/StageListManager.h"
#include "data/save/GameSaveData.h"
#include "data/school/SchoolData.h"
#include "engine/core/Random.h"
#include "engine/prefs/PreferenceStore.h"
#include "online/OnlineHelpDialog.h"
#include "online/OnlineServerDialog.h"
#include "online/lobby/OnlineBattleDialog.h"
#include "online/lobby/OnlineBattleStrength.h"
#include "online/lobby/OnlineMain.h"
#include "online/profile/OnlineProfile.h"
#include "online/profile/OnlineSelect.h"
#include "online/profile/OnlineUserData.h"
#include "online/ranking/OnlineRanking.h"
#include "services/ads/AdManager.h"
#include "framework/widgets/TitleWidgets.h"

namespace {

using Scene = SceneManager::SceneType;
using RESULT = CloudNetwork::RESULT;
using FAILED_TYPE = OnlineAccessFailedDialog::FAILED_TYPE;

engine::PreferenceStore& Prefs() { return engine::PreferenceStore::Current(); }

bool IsFading() {
  auto manager = SceneManager::Instance();
  return manager && manager->GetFadeFlg();
}

}  // namespace

bool Scene_Online::IsSameCountFive(int areaNo, int holeNo) {
  for (const auto& [area, hole] : saveSelectStage) {
    if (area == areaNo && hole == holeNo) return true;
  }
  return false;
}

// A missing client counts as not accessing, so the checks built on this let the player go on.
bool Scene_Online::IsAccessing() {
  auto client = CloudNetwork::Instance();
  return client && client->GetAccessFlg();
}

// The time request and the default achievements belong to the first enabling. Later ones just take
// the top of the layer stack again, select the network mode and show the banner.
void Scene_Online::OnEnable() {
  if (!firstEnabled_) {
    firstEnabled_ = true;
    engine::Ref<Scene_Online> self(*this);
    if (auto client = CloudNetwork::Instance()) {
      client->CallTime([self](ReturnData data) {
        if (self) self->CallTimeCallBack(std::move(data));
      });
    }
    OnlineUserData::DefaultOpenAchieve();
  }
  OpenLayer();
  GameSaveData::SetSelectMainGameMode(GameSaveData::MainGameMode::NETWORK);
  if (auto* ads = AdManager::instance.get()) ads->ShowBanner(AdManager::BANNER_POS::BOTTOM, true);
}

// A FALSE reply sets timeFailed_ for good, so a later reply can neither reopen the notice nor
// start the screen. Results not named here, SUCCESS among them, go on to ToStart.
void Scene_Online::CallTimeCallBack(ReturnData _data) {
  if (timeFailed_) return;
  switch (_data.result) {
    case RESULT::FALSE:
      timeFailed_ = true;
      if (accessFailedDialog) accessFailedDialog->Show(FAILED_TYPE::TITLE);
      return;
    case RESULT::OLD_VERSION:
    case RESULT::SERVER_INFO:
    case RESULT::SERVER_STOP:
      ShowServerDialog(_data);
      return;
    default:
      ToStart();
  }
}

void Scene_Online::ShowServerDialog(const ReturnData& _data) {
  if (!serverDialog) return;
  switch (_data.result) {
    case RESULT::OLD_VERSION: serverDialog->Show(OnlineServerDialog::DIALOG_TYPE::SERVER_VERSION, ""); break;
    case RESULT::SERVER_INFO:
      serverDialog->Show(OnlineServerDialog::DIALOG_TYPE::SERVER_MESSAGE, _data.serverData.message);
      break;
    // SERVER_STOP ends up here, from the time request as well as from a failed login.
    default: serverDialog->Show(OnlineServerDialog::DIALOG_TYPE::SERVER_ERROR, _data.serverData.message);
  }
}

void Scene_Online::RouteTo(STATE_TYPE type) {
  // OnlineLayer::Show copies StateType into StateTypeBefore, so both are set first.
  // RouteTo(RANKING) thus ends with RANKING in both and no trace of an earlier layer.
  StateType = StateTypeBefore = type;
  switch (type) {
    case STATE_TYPE::PROFILE: ToProfile(0); break;
    case STATE_TYPE::RANKING: ToRanking(0); break;
    default: ToMain(0);
  }
}

// Either school editing scene counts by itself. The item and uniform catalogues count only if the
// online screen came just before them, since they can also be the previous scene on another path.
bool Scene_Online::IsBackFromTeamEditing() const {
  auto manager = SceneManager::Instance();
  if (!manager) return false;
  if (manager->CheckPrevScene(Scene::SCHOOL_EDIT) || manager->CheckPrevScene(Scene::SCHOOL_EDIT_SELECT)) return true;
  bool fromCatalogue = manager->CheckPrevScene(Scene::ITEM_SELECT) || manager->CheckPrevScene(Scene::UNIFORM_SELECT);
  return fromCatalogue && manager->CheckBeforePrevScene(Scene::ONLINE_BATTLE);
}

// Chooses the first layer, with the earlier checks taking priority. Without a sign-up the player
// gets the profile, or the ranking if that was asked for. Next comes the changed week, then the
// return from team editing, and otherwise the main layer. For example, sign-up 1 and both week
// flags 0 without the ranking request log in and then open the profile.
void Scene_Online::ToStart() {
  const bool openRanking = Prefs().GetInt(DEFINE_OPEN_RANKING, 0) == 1;
  if (Prefs().GetInt(DEFINE_SIGN_UP, 0) == 0) {
    RouteTo(openRanking ? STATE_TYPE::RANKING : STATE_TYPE::PROFILE);
    return;
  }
  engine::Ref<Scene_Online> self(*this);
  auto client = CloudNetwork::Instance();
  // The first default is 1, so a device that has not stored this key skips the branch.
  if (Prefs().GetInt(DEFINE_CHANGE_WEEK_SIGN_UP, 1) == 0 && Prefs().GetInt(PREF_CHANGE_WEEK_FLG, 0) == 0) {
    if (openRanking) {
      RouteTo(STATE_TYPE::RANKING);
    } else if (client) {
      client->CallLogin([self](ReturnData data) {
        if (self) self->LoginToProfileCallBack(std::move(data));
      });
    }
    return;
  }
  if (IsBackFromTeamEditing()) {
    if (client) {
      client->CallLogin([self](ReturnData data) {
        if (self) self->LoginRefreshCallBack(std::move(data));
      });
    }
    return;
  }
  RouteTo(STATE_TYPE::MAIN);
}

// Only a SUCCESS brings fresh own records: an outdated application or a stopped service is told
// as at the screen's start, and anything else counts as a failure.
bool Scene_Online::LoginFailed(const ReturnData& _data, bool& latch) {
  // The latch belongs to the calling callback and is never cleared here: after one failure, later
  // replies to that callback are dropped without a second notice.
  if (latch) return true;
  if (_data.result == RESULT::SUCCESS) return false;
  latch = true;
  if (_data.result == RESULT::OLD_VERSION || _data.result == RESULT::SERVER_STOP) {
    ShowServerDialog(_data);
  } else if (accessFailedDialog) {
    accessFailedDialog->Show(FAILED_TYPE::TITLE);
  }
  return true;
}

// Unlike LoginRefreshCallBack, this opens the profile without copying the received records into
// myData.
void Scene_Online::LoginToProfileCallBack(ReturnData _data) {
  if (LoginFailed(_data, loginToProfileFailed_)) return;
  RouteTo(STATE_TYPE::PROFILE);
}

void Scene_Online::LoginRefreshCallBack(ReturnData _data) {
  if (LoginFailed(_data, loginRefreshFailed_)) return;
  // Copied before routing, so the profile opens with the records just received.
  CopyMyRecords();
  RouteTo(STATE_TYPE::PROFILE);
}

void Scene_Online::CopyMyRecords() {
  auto client = CloudNetwork::Instance();
  if (!client || !myData) return;
  CopyRecords(*myData, client->Own().myData, client->Own().myWeeklyData, false);
}

// Joins two server records into one: the team supplies identity, totals and achievements, the week
// supplies the weekly wins and losses.
void Scene_Online::CopyRecords(OnlineUserData& to, const TeamData& team, const WeeklyRankData& week,
                               bool withNoBattle) {
  to.name = team.schoolName;
  to.address = team.address;
  to.uniformNo = team.uniformNo;
  to.formationNo = team.formationNo;
  to.genderNo = team.genderNo;
  to.foundationDay = team.foundationDay;
  to.teamData = team.teamData;
  to.totalWin = team.totalWin;
  to.totalLose = team.totalLose;
  to.totalDraw = team.totalDraw;
  to.tactics = team.tactics;
  to.achieve1 = team.achieve1;
  to.achieve2 = team.achieve2;
  to.achieveLink = team.achieveLink;
  // CopyMyRecords passes false, which leaves the player's own noBattle as it was.
  if (withNoBattle) to.noBattle = team.noBattle;
  to.weeklyWin = week.weeklyWin;
  to.weeklyLose = week.weeklyLose;
}

bool Scene_Online::CanStartBattle() const { return !IsAccessing() && !IsFading(); }

// Stores the match settings before asking for the match scene. Set and point are reset to index 0,
// and a stage area and ball are drawn at random; an empty or absent list leaves the earlier choice
// in place.
void Scene_Online::ToBattle() {
  if (!CanStartBattle()) return;
  GameSaveData::SetIsVsCpu(true);
  GameSaveData::SetSelectSetNumIndex(0);
  GameSaveData::SetSelectPointIndex(0);
  if (auto stages = StageListManager::Instance(); stages && stages->GetStageNum() > 0) {
    GameSaveData::SetSelectArea(engine::Random::Range(0, stages->GetStageNum()));
  }
  if (auto balls = BallListManager::Instance(); balls && balls->GetNum() > 0) {
    GameSaveData::SetSelectBallNo(engine::Random::Range(0, balls->GetNum()),
                                  static_cast<int>(GameSaveData::selectMainGameMode));
  }
  if (auto manager = SceneManager::Instance()) manager->NextScene(Scene::MAIN_GAME, SceneManager::FadeType::OUT);
  // Must come before the counter goes up, because it reads the same counter: the first battle is
  // judged with 0 battles played, the second with 1.
  ChooseCpuStrength();
  Prefs().SetInt(PREF_BATTLE_CNT, Prefs().GetInt(PREF_BATTLE_CNT, 0) + 1);
}

// Collects what OnlineBattleStrength::Choose needs: battles played, win share, a random draw, the
// difficulty lists and the strength used so far. The lists come from a stored string, with a
// built-in default until one is saved.
void Scene_Online::ChooseCpuStrength() {
  const int battles = Prefs().GetInt(PREF_BATTLE_CNT, 0);
  const float winShare = SchoolData::GetCommonWinningPercentage(1);
  const int draw = engine::Random::Range(0, 100);
  auto lists = OnlineBattleStrength::Parse(
      Prefs().GetString(CloudNetwork::DEFINE_DIFFICULTY_DATA, CloudNetwork::DEFINE_DIFFICULTY_DATA_DEFAULT));
  auto before = static_cast<GameDataParams::AiStrength>(GameSaveData::GetCpuStrength());
  GameSaveData::SetCpuStrength(OnlineBattleStrength::Choose(battles, winShare, draw, lists, before));
}

// Shows before it hides, and skips layers that are not there. A null shown layer means that
// nothing replaces the hidden ones, and StateType then keeps its value.
void Scene_Online::SwitchLayer(OnlineLayer* shown, std::initializer_list<OnlineLayer*> hidden, float time) {
  if (shown) shown->Show();
  for (OnlineLayer* layer : hidden) {
    if (layer) layer->Hide(time);
  }
}

void Scene_Online::ToProfile(float time) {
  SwitchLayer(onlineProfile.get(), {onlineMain.get(), onlineSelect.get(), onlineRanking.get()}, time);
}

void Scene_Online::ToMain(float time) {
  SwitchLayer(onlineMain.get(), {onlineProfile.get(), onlineSelect.get(), onlineRanking.get()}, time);
}

void Scene_Online::ToSelect(float time) {
  SwitchLayer(onlineSelect.get(), {onlineProfile.get(), onlineMain.get(), onlineRanking.get()}, time);
}

void Scene_Online::ToRanking(float time) {
  SwitchLayer(onlineRanking.get(), {onlineSelect.get(), onlineProfile.get(), onlineMain.get()}, time);
}

// Hides the four layers without showing another, so it does not set StateType itself.
void Scene_Online::ToEdit(float time) {
  SwitchLayer(nullptr, {onlineProfile.get(), onlineMain.get(), onlineSelect.get(), onlineRanking.get()}, time);
}

// The ranking layer stays up under the fade; the others slide out.
void Scene_Online::ToTitle() {
  if (IsAccessing() || IsFading()) return;
  SwitchLayer(nullptr, {onlineSelect.get(), onlineProfile.get(), onlineMain.get()}, LAYER_TIME);
  // The scene change waits so that the layers can be seen sliding out first.
  Invoke("InvkeToTitle", TITLE_DELAY, [this] { InvkeToTitle(); });
}

void Scene_Online::InvkeToTitle() {
  if (auto manager = SceneManager::Instance()) manager->NextScene(Scene::TITLE, SceneManager::FadeType::OUT);
}

void Scene_Online::ClickHelp() {
  PlayButtonSound();
  if (!helpDialog) return;
  using HELP = OnlineHelpDialog::DIALOG_TYPE;
  switch (StateType) {
    case STATE_TYPE::PROFILE:
      helpDialog->Show(HELP::HELP_PROFILE);
      // Keeps the profile beneath from taking input while the help is up; OnlineHelpDialog::Close
      // turns it back on.
      if (onlineProfile) onlineProfile->Interactable(false);
      break;
    case STATE_TYPE::MAIN: helpDialog->Show(HELP::HELP_MAIN); break;
    case STATE_TYPE::RANKING: helpDialog->Show(HELP::HELP_RANKING); break;
    // Selection has no pages of its own and borrows the profile's.
    case STATE_TYPE::SELECT: helpDialog->Show(HELP::HELP_PROFILE); break;
    case STATE_TYPE::NONE:
    case STATE_TYPE::EDIT: break;
  }
}

// Handles the back key for the whole screen, since the layers push no entry of their own here. The
// first active layer in this order gets it, and it is ignored during server access or a fade.
void Scene_Online::LayerEnd(SceneManager::LayerCloseType) {
  if (IsAccessing() || IsFading()) return;
  if (onlineProfile && onlineProfile->IsActive()) {
    onlineProfile->ClickReturn();
  } else if (onlineSelect && onlineSelect->IsActive()) {
    ToProfile(LAYER_TIME);
  } else if (onlineMain && onlineMain->IsActive()) {
    // An open battle dialog is closed first, so leaving for the title takes another press.
    if (battleDialog && battleDialog->IsShowDialog()) {
      battleDialog->Hide();
    } else if (!onlineMain->IsEndFindRival()) {
      ToTitle();
    }
  } else if (onlineRanking && onlineRanking->IsActive()) {
    onlineRanking->ClickReturn();
  }
}

void Scene_Online::OpenLayer() {
  if (auto manager = SceneManager::Instance()) {
    // IsActive compares against this same pair of object and method, so the two must be changed
    // together.
    manager->AddNowLayerCloseCallBack(SceneManager::LayerClose(this, &Scene_Online::LayerEnd));
  }
}

// True while this screen's entry is on top of the stack; a dialog that pushes its own entry makes
// it false until that entry is gone.
bool Scene_Online::IsActive() {
  auto manager = SceneManager::Instance();
  return manager && manager->GetNowLayerCloseCallBack() == SceneManager::LayerClose(this, &Scene_Online::LayerEnd);
}
