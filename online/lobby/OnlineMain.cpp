/*
 * Runs the lobby from entry to the start of a match. Show decides whether a login is needed; its
 * reply refreshes the own record and leads to the week change, the battle result or a normal
 * entry. A search then stores a rival, plays the timed production and ends in HandOff. `stateType`
 * ties this together: the four lobby buttons act only in NONE, so each path has to set it back to
 * NONE or leave the screen. What must outlive the match or a restart goes through the preferences.
 */
#include "online/lobby/OnlineMain.h"

#include <algorithm>
#include <cstdio>

#include "backend/CloudNetwork.h"
#include "backend/dialogs/OnlineAccessFailedDialog.h"
#include "data/save/GameSaveData.h"
#include "data/school/SchoolData.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/ParticleSystem.h"
#include "engine/sprite/TextMesh.h"
#include "engine/tween/Tween.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/DM.h"
#include "online/OnlineHelpDialog.h"
#include "online/cards/OnlineUser.h"
#include "online/lobby/OnlineBattleHandOff.h"
#include "online/lobby/LobbyTitleCheck.h"
#include "online/lobby/OnlinePointDialog.h"
#include "online/map/OnlineJapan.h"
#include "online/profile/OnlineProfile.h"
#include "online/profile/OnlineUserData.h"
#include "online/ranking/OnlineRanking.h"
#include "online/ranking/OnlineRankingRewardManager.h"
#include "services/ads/AdManager.h"
#include "framework/widgets/TitleWidgets.h"

namespace {

using RESULT = CloudNetwork::RESULT;
using FAILED_TYPE = OnlineAccessFailedDialog::FAILED_TYPE;
using DataType = SchoolData::DataType;
using DIALOG = OnlineBattleDialog::DIALOG_TYPE;
using BGM = AudioManager::BGM_INDEX;
constexpr float kSlide = OnlineLayer::SLIDE_TIME;
constexpr float kMusicVolume = 0.75f;
constexpr float kShowDelay = 0.5f;
constexpr float kLoginShowDelay = 0.3f;
constexpr float kFase0Wait = 0.3f;
constexpr int kOwnSlots = 4;

engine::PreferenceStore& Prefs() { return engine::PreferenceStore::Current(); }

// A missing object is skipped here, which lets callers pass optional parts without a check of
// their own.
void Slide(engine::GameObject* object, engine::Vector3 to, float time, engine::EaseType ease) {
  if (object) engine::Tween::MoveTo(*object, to).Local().Time(time).Ease(ease);
}

void SetLocalX(engine::GameObject* object, float x) {
  if (!object) return;
  engine::Vector3 p = object->transform().localPosition();
  object->transform().SetLocalPosition({x, p.y, p.z});
}

void SlideX(engine::GameObject* object, float x, float time, engine::EaseType ease) {
  if (!object) return;
  engine::Vector3 p = object->transform().localPosition();
  Slide(object, {x, p.y, p.z}, time, ease);
}

// The target is measured from where the object stands at the call, so a second call during the
// slide would aim from a halfway place and end somewhere else.
void SlideBy(engine::GameObject* object, engine::Vector3 by) {
  if (!object) return;
  engine::Vector3 p = object->transform().localPosition();
  Slide(object, {p.x + by.x, p.y + by.y, p.z + by.z}, kSlide, engine::EaseType::easeOutQuad);
}

void PlaceAt(engine::GameObject* object, float x, float y) {
  if (!object) return;
  object->transform().SetLocalPosition({x, y, object->transform().localPosition().z});
}

}  // namespace

// ---- showing and hiding

void OnlineMain::OnEnable() {
  // The ping-pong tween loops without end, so it is started on the first enabling alone; later
  // ones would add further tweens to the same icon.
  if (!enabledOnce_) {
    enabledOnce_ = true;
    if (vs) vs->SetActive(false);
    if (newAchieveIcon) {
      engine::Tween::ScaleTo(*newAchieveIcon, {1.1f, 1.1f, 1.0f})
          .Local()
          .Time(0.35f)
          .Ease(engine::EaseType::linear)
          .Loop(engine::LoopType::PingPong);
    }
  }
  PlayLobbyMusic();
}

void OnlineMain::PlayLobbyMusic() {
  auto audio = AudioManager::Instance();
  // Runs on every enabling. A lobby track already playing is left alone, so it does not start
  // over.
  if (!audio || audio->IsBgmPlaying(BGM::ONLINE_BATTLE)) return;
  audio->BgmStop(BGM::MAX_NUM, true);
  audio->BgmPlay(BGM::ONLINE_BATTLE, true, 0.0f, kMusicVolume, 1.0f, 0.0f);
}

void OnlineMain::Show() {
  OnlineLayer::Show();
  if (japan) japan->DefaultPos();
  ShowInit();
  // The rival's card stays off until FindRivalCallBack has a playable record to put on it.
  if (rivalUser) rivalUser->gameObject().SetActive(false);
  // HandOff left this 1 when it asked for the match, so the player is coming back from one. It is
  // tested before the previous screen because the result has to be handled wherever the player
  // came from. A return from another online screen takes the last branch and needs no login.
  if (Prefs().GetInt(DEFINE_BATTLE, 0) == 1) {
    stateType = STATE_TYPE::BATTLE_END;
    Login();
  } else if (sceneOnline && sceneOnline->StateTypeBefore == Scene_Online::STATE_TYPE::MAIN) {
    stateType = STATE_TYPE::WIN_CHECK;
    Login();
  } else {
    stateType = STATE_TYPE::NONE;
    SetMyData();
    CheckAchieve(false);
    ShowAgain(kShowDelay);
    ShowFirstHelp();
  }
  // Cleared as soon as the branch is chosen, before the login has answered. A failed login loses
  // no pay by this, as LoginCallBack also asks IsBattlePayPending.
  Prefs().SetInt(DEFINE_BATTLE, 0);
  Prefs().Save();
  // Every visit to the ranking from here opens on the wins.
  if (onlineRanking) onlineRanking->rankingType = RANKING_KIND::WIN;
}

// Sets the four groups at their outer places without a tween. They are the same places Hide slides
// to, so a change must be made in both; ShowInvoke then brings each group to (0, 0).
void OnlineMain::ShowInit() {
  PlaceAt(japanFrame.get(), 0, 660);
  PlaceAt(rivalUserFrame.get(), 0, 550);
  PlaceAt(myUserFrame.get(), 0, -800);
  PlaceAt(buttonFrame.get(), 0, -300);
}

void OnlineMain::ShowInvoke() {
  for (engine::GameObject* group : {japanFrame.get(), rivalUserFrame.get(), myUserFrame.get(), buttonFrame.get()}) {
    if (group) Slide(group, {0, 0, group->transform().localPosition().z}, kSlide, engine::EaseType::easeOutQuad);
  }
  if (myUser) myUser->SetCharaAnchorPos(-254.6f, -40.0f);
}

// The new-title mark is refreshed at once, while the groups wait for `delay` before sliding in.
void OnlineMain::ShowAgain(float delay) {
  if (newAchieveIcon) newAchieveIcon->SetActive(OnlineUserData::CheckNewAchieve());
  Invoke("ShowInvoke", delay, [this] { ShowInvoke(); });
}

void OnlineMain::Hide(float time) {
  const std::pair<engine::GameObject*, engine::Vector2> homes[] = {
      {japanFrame.get(), {0, 660}}, {rivalUserFrame.get(), {0, 550}}, {myUserFrame.get(), {0, -800}},
      {buttonFrame.get(), {0, -300}}};
  for (const auto& [group, at] : homes) {
    // The groups take kSlide whatever `time` says; `time` goes to the base class alone.
    if (group) Slide(group, {at.x, at.y, group->transform().localPosition().z}, kSlide, engine::EaseType::easeOutQuad);
  }
  OnlineLayer::Hide(time);
}

void OnlineMain::ShowFirstHelp() {
  if (Prefs().GetInt(Scene_Online::DEFINE_FIRST_HELP_MAIN, 0) != 0) return;
  if (sceneOnline && sceneOnline->helpDialog) sceneOnline->helpDialog->Show(OnlineHelpDialog::DIALOG_TYPE::HELP_MAIN);
  // Saved straight away, so the help does not open by itself again, even after a restart.
  Prefs().SetInt(Scene_Online::DEFINE_FIRST_HELP_MAIN, 1);
  Prefs().Save();
}

void OnlineMain::CheckAchieve(bool firstFlg) {
  if (sceneOnline && sceneOnline->myData) LobbyTitleCheck::CheckAchieve(*sceneOnline->myData, checkAchieveFlg, firstFlg);
}

void OnlineMain::CheckEvery20Win() {
  if (sceneOnline && sceneOnline->myData) LobbyTitleCheck::CheckEvery20Win(sceneOnline->myData->totalWin);
}

// ---- the login

void OnlineMain::Login() {
  if (Scene_Online::IsAccessing()) return;
  // SyncChangedTeam set this flag after sending the edited team. The login that follows makes no
  // new request; it clears the flag and carries out the closing steps that EndLogin left undone.
  if (isCheckedTeamDataChange) {
    isCheckedTeamDataChange = false;
    CheckAchieve(false);
    ShowAgain(kLoginShowDelay);
    stateType = STATE_TYPE::NONE;
    ShowFirstHelp();
    return;
  }
  auto client = CloudNetwork::Instance();
  if (!client) return;
  // The reply may arrive after the lobby is gone, so the callback holds a reference it can test
  // instead of a bare `this`.
  engine::Ref<OnlineMain> self(*this);
  client->CallLogin([self](ReturnData data) {
    if (self) self->LoginCallBack(std::move(data));
  });
}

// Only a SUCCESS brings fresh own records: an outdated application or a stopped service is told
// as at the screen's start, anything else is a failure that leads back to the title.
bool OnlineMain::LoginFailed(const ReturnData& _data) {
  // Once a login has failed, later replies count as failed too, even a SUCCESS, and no second
  // dialog opens.
  if (loginFailed_) return true;
  if (_data.result == RESULT::SUCCESS) return false;
  loginFailed_ = true;
  if ((_data.result == RESULT::OLD_VERSION || _data.result == RESULT::SERVER_STOP) && sceneOnline) {
    sceneOnline->ShowServerDialog(_data);
  } else if (sceneOnline && sceneOnline->accessFailedDialog) {
    sceneOnline->accessFailedDialog->Show(FAILED_TYPE::TITLE);
  }
  return true;
}

void OnlineMain::LoginCallBack(ReturnData _data) {
  if (LoginFailed(_data)) return;
  // Comes before every branch below, since the cards, the stored totals and the title check all
  // read the copied record.
  CopyRecords();
  Prefs().SetInt(DEFINE_BATTLE, 0);
  // A week change takes over the entry: neither the battle's pay nor EndLogin runs on this pass.
  // The pay mark is left as it is, so a later login can still find it.
  if (WeekChangePending(_data)) {
    ChangeWeek(_data);
    return;
  }
  // A battle's pay waits for a successful login, also one after a failed one.
  if (stateType == STATE_TYPE::BATTLE_END || OnlineBattleDialog::IsBattlePayPending()) {
    AfterBattle();
  } else {
    FreshEntry();
  }
  EndLogin();
}

void OnlineMain::CopyRecords() {
  auto client = CloudNetwork::Instance();
  if (!client || !sceneOnline || !sceneOnline->myData) return;
  Scene_Online::CopyRecords(*sceneOnline->myData, client->Own().myData, client->Own().myWeeklyData, true);
}

// A week-change chain still pending, or places of a later week kept while it was, count as a
// change to handle now.
bool OnlineMain::WeekChangePending(const ReturnData& _data) const {
  return _data.reward.changeWeekly || Prefs().GetInt(Scene_Online::PREF_CHANGE_WEEK_FLG, 0) == 1;
}

void OnlineMain::ChangeWeek(const ReturnData& _data) {
  // The places are kept with the week they were ranked in; a pending chain keeps its own.
  if (_data.reward.changeWeekly) {
    auto client = CloudNetwork::Instance();
    // The reply's places belong to the week before the current one: if the client says week 12,
    // they are kept under 11. Without a client the week is stored as 0.
    OnlineRankingRewardManager::KeepRankedPlaces(_data.reward.winNum, _data.reward.scoreNum,
                                                 client ? client->WeeklyNum() - 1 : 0);
  }
  Prefs().SetInt(Scene_Online::DEFINE_CHANGE_WEEK_SIGN_UP, 0);
  // Saved before the dialog opens. If the application is closed in the middle, WeekChangePending
  // finds the 1 at the next login and the chain starts again.
  Prefs().SetInt(Scene_Online::PREF_CHANGE_WEEK_FLG, 1);
  Prefs().Save();
  if (auto dialog = DM::Instance()) {
    engine::Ref<OnlineMain> self(*this);
    dialog->OpenDialog({DM::PARAM_LIST::DIALOG_TEXT, std::string(WEEK_CHANGE_TEXT), DM::PARAM_LIST::CALL_BACK,
                        DM::List({DM::CallBack([self] {
                          if (self) self->CallBackChangeWeekDialog();
                        })}),
                        DM::PARAM_LIST::SHOW_BACK_FADE, true});
  }
  stateType = STATE_TYPE::PROFILE;
  if (sceneOnline) sceneOnline->ToProfile(Scene_Online::LAYER_TIME);
  // The profile is on screen but takes no input while the week-change dialogs are being answered.
  if (onlineProfile) onlineProfile->Interactable(false);
}

void OnlineMain::CallBackChangeWeekDialog() {
  if (!onlineRankingRewardManager) return;
  // The places come from the preferences, not from the reply, so a chain resumed after a restart
  // has them as well. A missing one counts as UNRANKED.
  onlineRankingRewardManager->ShowRewardDialog(Prefs().GetInt(PREF_TEMP_RANK_WIN, UNRANKED),
                                               Prefs().GetInt(PREF_TEMP_RANK_SCORE, UNRANKED));
}

// The dialog pays the stored result once, and shows nothing for a match that left none.
void OnlineMain::AfterBattle() {
  SetMyData();
  stateType = STATE_TYPE::NONE;
  if (sceneOnline && sceneOnline->battleDialog) sceneOnline->battleDialog->ShowBattleResult();
  StoreTotals();
}

void OnlineMain::StoreTotals() {
  if (!sceneOnline || !sceneOnline->myData) return;
  const OnlineUserData& my = *sceneOnline->myData;
  const std::pair<const char*, int> totals[] = {
      {DEFINE_BEFORE_WIN, my.totalWin}, {DEFINE_BEFORE_LOSE, my.totalLose}, {DEFINE_BEFORE_DRAW, my.totalDraw}};
  for (const auto& [key, value] : totals) {
    // A zero is not written, so the earlier number stays. With 12 wins, 0 losses and 3 draws, only
    // the win and draw keys change.
    if (value != 0) Prefs().SetInt(key, value);
  }
  Prefs().Save();
}

void OnlineMain::FreshEntry() {
  // A waiting request to open the ranking skips all of this; EndLogin, which runs next, goes to
  // the ranking.
  if (Prefs().GetInt(Scene_Online::DEFINE_OPEN_RANKING, 0) == 1 || !sceneOnline || !sceneOnline->myData) return;
  OnlineUserData& my = *sceneOnline->myData;
  // With neither title word chosen, the first becomes 1 with link 0, so the card has a title to
  // show. This changes the local record; nothing is sent here.
  if (my.achieve1 == 0 && my.achieve2 == 0) {
    my.achieve1 = 1;
    my.achieveLink = 0;
  }
  SetMyData();
  if (my.noBattle == 0 && sceneOnline->battleDialog) sceneOnline->battleDialog->Show(DIALOG::BATTLE_LEFT);
  StoreTotals();
  // Has to come before SyncChangedTeam, which compares the own team with the slot filled here. The
  // other way round it would compare with the team of an earlier login.
  RestoreSlot();
  SyncChangedTeam();
  // Drawn a second time because the sync may have put the edited name, uniform, formation and team
  // into the record.
  SetMyData();
}

// Expects the scene and its own record to exist; FreshEntry has checked both before calling.
void OnlineMain::RestoreSlot() {
  const OnlineUserData& my = *sceneOnline->myData;
  SchoolData::RestoreServerDatas(0, my.name, my.uniformNo, my.formationNo, my.genderNo, my.teamData,
                                 my.foundationDay, my.address, my.tactics, my.totalWin, my.totalLose, my.totalDraw,
                                 DataType::NETWORK_PROFILE);
}

// The first own team flagged for the expedition is the registered one: an edit made on it
// since is sent once.
void OnlineMain::SyncChangedTeam() {
  int flagged = -1;
  for (int n = 0; n < kOwnSlots && flagged < 0; ++n) {
    if (SchoolData::IsUseNationalExpedition(n, DataType::OWN)) flagged = n;
  }
  if (flagged < 0 || !onlineProfile) return;
  const auto& own = SchoolData::GetSchoolData(flagged, DataType::OWN);
  // An unchanged team ends here, so an ordinary login sends no update.
  if (own.EqualsValue(SchoolData::GetSchoolData(0, DataType::NETWORK_PROFILE), false)) return;
  auto client = CloudNetwork::Instance();
  if (!client) return;
  OnlineUserData& my = *sceneOnline->myData;
  my.name = own.schoolName;
  my.uniformNo = own.uniformNo;
  my.teamData = SchoolData::ConvertServerHumanDatas(own);
  my.formationNo = own.formationNo;
  my.genderNo = own.genderNo;
  // A team edit covers the name, uniform, players, formation and gender. The rest is taken from
  // the registered record, so the update leaves address, founding day, tactics and titles as they
  // were.
  const TeamData& registered = client->Own().myData;
  my.address = registered.address;
  my.foundationDay = registered.foundationDay;
  my.tactics = registered.tactics;
  my.achieve1 = registered.achieve1;
  my.achieve2 = registered.achieve2;
  my.achieveLink = registered.achieveLink;
  my.noBattle = registered.noBattle;
  onlineProfile->UpdateData(true);
  // Tells EndLogin to stop early and the next Login to finish the entry without asking again.
  isCheckedTeamDataChange = true;
}

void OnlineMain::EndLogin() {
  // Tested before the sync flag, so a requested ranking opens even when a team update has just
  // been sent.
  if (Prefs().GetInt(Scene_Online::DEFINE_OPEN_RANKING, 0) == 1) {
    stateType = STATE_TYPE::RANKING;
    if (sceneOnline) sceneOnline->ToRanking(Scene_Online::LAYER_TIME);
    return;
  }
  // The groups stay outside and the state is not reset yet; the Login after the update does both.
  if (isCheckedTeamDataChange) return;
  CheckAchieve(false);
  ShowAgain(kLoginShowDelay);
  stateType = STATE_TYPE::NONE;
  ShowFirstHelp();
}

// ---- the day's count

std::string OnlineMain::DayBattleKey() {
  auto client = CloudNetwork::Instance();
  // The day comes from the client's clock, not from the device. Each day has its own key, so the
  // count needs no reset: on a new day the key is missing and reads as 0. Month and day are padded
  // to two digits, May being "05".
  engine::DateTime now = client ? client->GetClock() : engine::DateTime{};
  char date[16];
  std::snprintf(date, sizeof date, "%04d/%02d/%02d", now.Year(), now.Month(), now.Day());
  return std::string(DEFINE_BATTLE_NUM_) + date;
}

// Capped at the limit, so the remaining number that SetBattleNum works out does not fall below 0.
int OnlineMain::GetDayBattleNum() const { return std::min(Prefs().GetInt(DayBattleKey(), 0), DailyBattleNum); }

bool OnlineMain::CheckDayBattle() const { return Prefs().GetInt(DayBattleKey(), 0) < DailyBattleNum; }

void OnlineMain::SetDayBattleNum(int num) {
  Prefs().SetInt(DayBattleKey(), num);
  Prefs().Save();
}

void OnlineMain::PlusDayBattleNum() { SetDayBattleNum(GetDayBattleNum() + 1); }

// Starts from the capped count. From a full day it stores one less than the limit, and
// CheckDayBattle then allows exactly one more battle.
void OnlineMain::MinusDayBattleNum() { SetDayBattleNum(GetDayBattleNum() - 1); }

void OnlineMain::SetBattleNum() {
  if (!remainingText) return;
  const int remaining = DailyBattleNum - GetDayBattleNum();
  // The two texts differ in length and get different scales, so the scale is set in both branches;
  // otherwise the one from the earlier text would remain.
  if (remaining == 0) {
    remainingText->SetText("<color=#FFFF00FF>日付が変わる</color>か、<color=#FFFF00FF>100P</color>を使うと対戦出来ます。");
    remainingText->transform().SetLocalScale({22, 22, 22});
  } else {
    remainingText->SetText("今日は、あと<color=#FFFF00FF>" + std::to_string(remaining) + "回</color>対戦できます。");
    remainingText->transform().SetLocalScale({27, 27, 27});
  }
}

// ---- the cards

void OnlineMain::SetMyData() {
  // Done before the checks, so the remaining battles are refreshed even when there is no card or
  // record to fill.
  SetBattleNum();
  if (!myUser || !sceneOnline || !sceneOnline->myData) return;
  OnlineBattleHandOff::FillCard(*myUser, *sceneOnline->myData);
}

void OnlineMain::SetRivalData() {
  if (!rivalUser || !sceneOnline || !sceneOnline->rivalData) return;
  OnlineBattleHandOff::FillCard(*rivalUser, *sceneOnline->rivalData);
}

// ---- the buttons

void OnlineMain::ClickFind() {
  PlayButtonSound();
  if (Scene_Online::IsAccessing() || stateType != STATE_TYPE::NONE) return;
  if (CheckDayBattle()) {
    // Set before the search starts, so a second tap finds a state other than NONE and does
    // nothing.
    stateType = STATE_TYPE::FIND_RIVAL;
    FindRival();
  } else {
    stateType = STATE_TYPE::POINT_DIALOG;
    if (sceneOnline && sceneOnline->pointDialog) sceneOnline->pointDialog->Show();
  }
}

void OnlineMain::ClickReturn() {
  PlayButtonSound();
  if (Scene_Online::IsAccessing() || stateType != STATE_TYPE::NONE) return;
  stateType = STATE_TYPE::TITLE;
  if (sceneOnline) sceneOnline->ToTitle();
}

void OnlineMain::ClickRanking() {
  // Outside NONE this button makes no sound, whereas find and return play theirs before looking at
  // the state.
  if (stateType != STATE_TYPE::NONE) return;
  PlayButtonSound();
  if (Scene_Online::IsAccessing()) return;
  stateType = STATE_TYPE::RANKING;
  if (sceneOnline) sceneOnline->ToRanking(Scene_Online::LAYER_TIME);
}

void OnlineMain::ClickProfile() {
  if (stateType != STATE_TYPE::NONE) return;
  PlayButtonSound();
  if (Scene_Online::IsAccessing()) return;
  stateType = STATE_TYPE::PROFILE;
  if (sceneOnline) sceneOnline->ToProfile(Scene_Online::LAYER_TIME);
}

// ---- the rival search

void OnlineMain::FindRival() {
  // FIND_RIVAL and POINT_DIALOG are let through on purpose: ClickFind has already set the first
  // when it calls, and the point dialog calls while the second is set. Once a rival is appearing,
  // a new search is refused.
  if (Scene_Online::IsAccessing() || stateType == STATE_TYPE::APPEAR_RIVAL) return;
  auto client = CloudNetwork::Instance();
  if (!client) return;
  // The map starts searching before the answer is there; a failed search puts it back with
  // DefaultPos.
  if (japan) japan->RandomStart();
  engine::Ref<OnlineMain> self(*this);
  client->CallFindRival([self](ReturnData data) {
    if (self) self->FindRivalCallBack(std::move(data));
  });
  if (auto audio = AudioManager::Instance()) {
    audio->BgmStop(BGM::MAX_NUM, true);
    audio->BgmPlay(BGM::ONLINE_FIND_RIVAL, true, 0.0f, kMusicVolume, 1.0f, 0.0f);
  }
}

void OnlineMain::FindRivalCallBack(ReturnData _data) {
  if (findFailed_) return;
  auto client = CloudNetwork::Instance();
  // The order of these tests matters. StoreRival comes last because it writes the opponent's slot
  // and the CPU tactics, and it needs the client and the rival record checked before it.
  const bool stored = _data.result != RESULT::FALSE && client && sceneOnline && sceneOnline->rivalData &&
                      OnlineBattleHandOff::StoreRival(*sceneOnline->rivalData, client->Rival().rivalData,
                                                      client->Rival().rivalWeeklyData);
  if (!stored) {
    // A record that cannot be played counts as no rival found.
    findFailed_ = _data.result == RESULT::FALSE;
    if (sceneOnline && sceneOnline->accessFailedDialog) sceneOnline->accessFailedDialog->Show(FAILED_TYPE::NONE);
    if (japan) japan->DefaultPos();
    if (auto audio = AudioManager::Instance()) {
      audio->BgmStop(BGM::MAX_NUM, true);
      audio->BgmPlay(BGM::ONLINE_BATTLE, true, 0.0f, kMusicVolume, 1.0f, 0.0f);
    }
    stateType = STATE_TYPE::NONE;
    return;
  }
  if (rivalUser) {
    rivalUser->gameObject().SetActive(true);
    // Parked far to the left while it is filled; FaceCards later slides it in from there to x -10.
    SetLocalX(&rivalUser->gameObject(), -900.0f);
  }
  SetRivalData();
  StartRoutine(Fase0());
  SlideControlsAway();
  // Keeps the lobby buttons and further searches blocked until the match starts, and lets
  // OnApplicationPause know that the production is running.
  stateType = STATE_TYPE::APPEAR_RIVAL;
}

void OnlineMain::SlideControlsAway() {
  Slide(buttonFrame.get(), {0, -300, buttonFrame ? buttonFrame->transform().localPosition().z : 0}, kSlide,
        engine::EaseType::easeOutQuad);
  SlideBy(profileBt.get(), {-500, 0, 0});
  SlideBy(buttleNum.get(), {-1000, 0, 0});
  SlideBy(helpBt.get(), {-500, 0, 0});
  SlideBy(rewardBt.get(), {0, 200, 0});
}

// Gives the map the rival's address and ends. The rest of the production waits for a separate call
// of PlayFase1.
engine::Routine OnlineMain::Fase0() {
  co_await engine::Wait(kFase0Wait);
  // The crosshair's arrival starts the production.
  if (japan && sceneOnline && sceneOnline->rivalData) japan->SetAddress(sceneOnline->rivalData->address);
}

void OnlineMain::PlayFase1() { StartRoutine(Fase1()); }

// Counted from the start: target effect at 1.0 s, fade at 3.0, map gone at 4.5, own card parked at
// 5.5, cards face each other at 6.5, slow drift from 6.8, the "vs" sign at 8.3 and the first
// hand-off attempt at 10.8. Changing one wait moves everything after it.
engine::Routine OnlineMain::Fase1() {
  if (japan) japan->Zoom();
  co_await engine::Wait(1.0f);
  if (japan) japan->StartTargetEffect();
  co_await engine::Wait(2.0f);
  if (japan) japan->StartFadeEffect();
  co_await engine::Wait(1.5f);
  LeaveMap();
  co_await engine::Wait(1.0f);
  // Parked to the right, opposite the rival's -900, so that the two cards come in from different
  // sides.
  if (myUser) SetLocalX(&myUser->gameObject(), 800.0f);
  co_await engine::Wait(1.0f);
  if (japan && japan->fadeEffect) japan->fadeEffect->Stop();
  if (auto audio = AudioManager::Instance()) audio->SePlay(AudioManager::SE_INDEX::ONLINE_VS);
  OnlineBattleHandOff::FaceCards(myUser.get(), rivalUser.get());
  // As long as the tween in FaceCard. A shorter wait would start the drift while that tween is
  // still moving the same x.
  co_await engine::Wait(0.3f);
  // A drift of 30 units over 10 seconds, from 10 to -20, with the rival going the other way. The
  // hand-off is first tried 4.0 seconds in, so the cards are still moving when the match is asked
  // for.
  if (myUser) SlideX(&myUser->gameObject(), -20.0f, 10.0f, engine::EaseType::easeOutQuad);
  if (rivalUser) SlideX(&rivalUser->gameObject(), 20.0f, 10.0f, engine::EaseType::easeOutQuad);
  co_await engine::Wait(1.5f);
  if (vs) {
    vs->SetActive(true);
    // The sign starts five times as large and shrinks to 1 while turning 720 degrees, two full
    // turns, in the same 0.35 seconds.
    vs->transform().SetLocalScale({5, 5, vs->transform().localScale().z});
    engine::Tween::ScaleTo(*vs, {1, 1, vs->transform().localScale().z}).Time(0.35f).Ease(engine::EaseType::linear);
    engine::Tween::RotateBy(*vs, {0, 0, 720}).Time(0.35f).Ease(engine::EaseType::linear);
  }
  co_await engine::Wait(2.5f);
  // A refused start (a request or a fade running) is tried again next frame; nothing is
  // written until the match is really asked for.
  while (!HandOff()) co_await engine::NextFrame();
}

bool OnlineMain::HandOff() {
  if (!sceneOnline || !sceneOnline->CanStartBattle()) return false;
  Prefs().SetInt(DEFINE_BATTLE, 1);
  // Wipes the previous match's result, so a match that breaks off cannot be paid with an old one.
  Prefs().SetInt(DEFINE_BATTLE_RESULT, NO_RESULT);
  OnlineBattleDialog::MarkBattlePayPending();
  const int tactics = sceneOnline->rivalData ? sceneOnline->rivalData->tactics : 0;
  Prefs().SetInt(DEFINE_BATTLE_AI, tactics);
  // The day's battle is used up when the match starts, not when it ends, so one that is broken off
  // counts too.
  PlusDayBattleNum();
  sceneOnline->ToBattle();
  OnlineBattleHandOff::WriteNames(*sceneOnline->myData, *sceneOnline->rivalData);
  // PlusDayBattleNum has saved already; this second save takes in the names and titles written
  // after it.
  Prefs().Save();
  if (auto* ads = AdManager::instance.get()) ads->ShowBanner(AdManager::BANNER_POS::BOTTOM, false);
  return true;
}

// The fade effect stays on the screen's root while the map goes.
void OnlineMain::LeaveMap() {
  if (!japan) return;
  // Moved out before the map is switched off, since an inactive parent would hide the effect too.
  // Fase1 stops it two seconds later through the map's reference.
  if (japan->fadeEffect && sceneOnline) japan->fadeEffect->gameObject().SetParent(&sceneOnline->gameObject(), true);
  japan->gameObject().SetActive(false);
}

// ---- pause and resume

void OnlineMain::OnApplicationPause(bool paused) {
  // Acts on the return from a pause, and only while a rival is appearing; in other states the
  // lobby goes on as it was.
  if (paused || stateType != STATE_TYPE::APPEAR_RIVAL) return;
  if (sceneOnline && sceneOnline->accessFailedDialog) sceneOnline->accessFailedDialog->Show(FAILED_TYPE::DISCONNECT);
}
