/*
 * Fills the registration form from the chosen own team and the temporary preferences or the values
 * already held, and sends it to the backend by one of three requests. Show gathers the values in
 * the screen's myData and SetData passes them to the form; Entry calls SetMyData and picks the
 * request. An update or a re-registration stages the values in the client's own record, and its
 * completion either keeps them or restores the earlier copy. CheckEdit must run before
 * Interactable, which turns its result into open and locked controls.
 */
#include "online/profile/OnlineProfile.h"

#include "backend/CloudNetwork.h"
#include "backend/dialogs/OnlineAccessFailedDialog.h"
#include "data/school/SchoolData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/sprite/IntegerInputField.h"
#include "engine/sprite/InterfaceButton.h"
#include "engine/sprite/TextRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/screens/SceneManager.h"
#include "framework/widgets/SlicedSpriteController.h"
#include "online/OnlineHelpDialog.h"
#include "online/lobby/OnlineMain.h"
#include "online/profile/OnlineEditableDialog.h"
#include "online/profile/OnlineProfileUser.h"
#include "online/profile/OnlineUserData.h"
#include "services/ads/AdManager.h"
#include "framework/widgets/TitleWidgets.h"

namespace {

using Scene = SceneManager::SceneType;
using DataType = SchoolData::DataType;
using DIALOG = OnlineEditableDialog::DIALOG_TYPE;
using User = OnlineProfileUser;

constexpr engine::Vector3 kEraserHidden{0, 600, 0};
constexpr engine::Vector3 kProfileHidden{0, -1100, 0};
constexpr engine::Vector3 kButtonHidden{0, -300, 0};
constexpr float kGrey = 0.588f;
constexpr float kLockedLabel = 0.5f;

engine::PreferenceStore& Prefs() { return engine::PreferenceStore::Current(); }
// With neither key stored, the defaults 0 and 1 read as not signed up but registered this week.
// Code that tells the cases apart therefore has to ask SignedUp first or combine both.
bool SignedUp() { return Prefs().GetInt(Scene_Online::DEFINE_SIGN_UP, 0) != 0; }
bool WeekRegistered() { return Prefs().GetInt(Scene_Online::DEFINE_CHANGE_WEEK_SIGN_UP, 1) != 0; }

int FirstFlaggedSchool() {
  for (int n = 0; n < OnlineProfile::SCHOOL_NUM; ++n) {
    if (SchoolData::IsUseNationalExpedition(n, DataType::OWN)) return n;
  }
  return -1;
}

void Place(engine::Ref<engine::GameObject>& frame, engine::Vector3 at) {
  if (!frame) return;
  engine::Vector3 p = frame->transform().localPosition();
  frame->transform().SetLocalPosition({at.x, at.y, p.z});
}

void Slide(engine::Ref<engine::GameObject>& frame, engine::Vector3 to) {
  if (!frame) return;
  to.z = frame->transform().localPosition().z;
  engine::Tween::MoveTo(*frame, to).Local().Time(OnlineLayer::SLIDE_TIME).Ease(engine::EaseType::easeOutQuad);
}

}  // namespace

// ---- showing

void OnlineProfile::Show() {
  OnlineLayer::Show();
  if (touchBlock) touchBlock->SetActive(false);
  PlaceFramesHidden();
  Invoke("SlideIn", SLIDE_IN_DELAY, [this] { SlideIn(); });
  firstSignUpFlg = !SignedUp();
  // Titles earned before registering are open on the form; the lobby still checks on its first show.
  if (firstSignUpFlg && onlineMain) onlineMain->CheckAchieve(true);
  // The order matters. ChooseSchool reads the expedition flag that ClearFlagForReRegistration
  // drops, TakeTeam needs the chosen number, and SetData copies whatever the steps before it have
  // put into myData.
  ChooseSchool();
  TakeTeam();
  if (ShouldLoadTemporary()) LoadTemporary();
  ClearFlagForReRegistration();
  SetData();
  CheckEdit();
  Interactable(true);
  if (sceneOnline && sceneOnline->helpDialog && Prefs().GetInt(Scene_Online::DEFINE_FIRST_HELP_PROFILE, 0) == 0) {
    sceneOnline->helpDialog->Show(OnlineHelpDialog::DIALOG_TYPE::HELP_PROFILE);
    Interactable(false);
    Prefs().SetInt(Scene_Online::DEFINE_FIRST_HELP_PROFILE, 1);
  }
  if (auto* ads = AdManager::instance.get()) ads->ShowBanner(AdManager::BANNER_POS::BOTTOM, true);
}

void OnlineProfile::PlaceFramesHidden() {
  Place(eraserFrame, kEraserHidden);
  Place(profileFrame, kProfileHidden);
  Place(buttonFrame, kButtonHidden);
}

void OnlineProfile::SlideIn() {
  for (auto* frame : {&eraserFrame, &profileFrame, &buttonFrame}) Slide(*frame, {0, 0, 0});
}

void OnlineProfile::Hide(float time) {
  Slide(eraserFrame, kEraserHidden);
  Slide(profileFrame, kProfileHidden);
  Slide(buttonFrame, kButtonHidden);
  if (touchBlock) touchBlock->SetActive(true);
  OnlineLayer::Hide(time);
}

void OnlineProfile::ChooseSchool() {
  selectSchoolNo = std::max(0, FirstFlaggedSchool());
  auto manager = SceneManager::Instance();
  if (!manager) return;
  const bool fromSchoolScreens =
      manager->CheckPrevScene(Scene::SCHOOL_EDIT_SELECT) || manager->CheckPrevScene(Scene::SCHOOL_EDIT);
  const bool fromOnlineSetup = (manager->CheckPrevScene(Scene::ITEM_SELECT) ||
                                manager->CheckPrevScene(Scene::UNIFORM_SELECT) ||
                                manager->CheckPrevScene(Scene::FORMATION_SELECT)) &&
                               manager->CheckBeforePrevScene(Scene::ONLINE_BATTLE);
  // Slot 2 holds the number that ClickEditSchoolButton stored. A value outside 0 to 3, such as -1
  // or 4, falls back to team 0, so the number can index the four teams from here on.
  if (fromSchoolScreens || fromOnlineSetup) selectSchoolNo = SchoolData::GetSelectSchoolNo(2);
  if (selectSchoolNo < 0 || selectSchoolNo >= SCHOOL_NUM) selectSchoolNo = 0;
}

void OnlineProfile::TakeTeam() {
  SchoolData::SetSchoolData(selectSchoolNo, DataType::OWN, 0, DataType::NETWORK_PROFILE, false);
  if (!sceneOnline || !sceneOnline->myData) return;
  OnlineUserData& my = *sceneOnline->myData;
  my.name = SchoolData::GetSchoolName(0, SchoolData::SchoolNameType::NORMAL, DataType::NETWORK_PROFILE);
  my.teamData = SchoolData::ConvertServerHumanDatas(0, DataType::NETWORK_PROFILE);
  my.uniformNo = SchoolData::GetUniformNo(0, DataType::NETWORK_PROFILE);
  my.formationNo = SchoolData::GetFormationNo(0, DataType::NETWORK_PROFILE);
  my.genderNo = SchoolData::GetGenderNo(0, DataType::NETWORK_PROFILE);
}

bool OnlineProfile::ShouldLoadTemporary() const {
  // A player who is not signed up, or whose week has changed, has no current registration to show,
  // so the temporary values are used whatever screen came before.
  if (!SignedUp() || !WeekRegistered()) return true;
  auto manager = SceneManager::Instance();
  if (!manager || !sceneOnline || sceneOnline->StateTypeBefore == Scene_Online::STATE_TYPE::MAIN) return false;
  if (manager->CheckPrevScene(Scene::SCHOOL_EDIT) || manager->CheckPrevScene(Scene::SCHOOL_EDIT_SELECT)) return true;
  return (manager->CheckPrevScene(Scene::ITEM_SELECT) || manager->CheckPrevScene(Scene::UNIFORM_SELECT)) &&
         manager->CheckBeforePrevScene(Scene::ONLINE_BATTLE);
}

void OnlineProfile::LoadTemporary() {
  if (!sceneOnline || !sceneOnline->myData) return;
  OnlineUserData& my = *sceneOnline->myData;
  // HasKey decides instead of the default argument, so a stored 0 is kept as a real choice and not
  // mistaken for an absent key.
  engine::PreferenceStore& prefs = Prefs();
  // Random defaults are drawn only for keys that are absent, both ends included.
  my.address = prefs.HasKey(User::PREF_TEMP_ADRESS)
                   ? prefs.GetInt(User::PREF_TEMP_ADRESS, 0)
                   : engine::Random::Range(0, OnlineUserData::PREFECTURE_NUM);
  my.foundationDay = prefs.HasKey(User::PREF_TEMP_FOUNDATION_DAY)
                         ? prefs.GetInt(User::PREF_TEMP_FOUNDATION_DAY, 0)
                         : engine::Random::Range(RANDOM_YEAR_MIN, RANDOM_YEAR_MAX + 1);
  my.achieve1 = prefs.GetInt(User::PREF_TEMP_ACHIEVE_1, 1);
  my.achieve2 = prefs.GetInt(User::PREF_TEMP_ACHIEVE_2, 0);
  my.achieveLink = prefs.GetInt(User::PREF_TEMP_ACHIEVE_LINK, 0);
  my.tactics = prefs.HasKey(User::PREF_TEMP_TACTICS)
                   ? prefs.GetInt(User::PREF_TEMP_TACTICS, 0)
                   : engine::Random::Range(0, static_cast<int>(OnlineUserData::TacticsList.size()));
  my.noBattle = prefs.GetInt(User::PREF_TEMP_NO_BATTLE, 0);
}

// Acts only in the week-changed case. The flagged team loses its flag but stays selected, and
// ChangeWeekCallBack flags the selected team once the new registration succeeds.
void OnlineProfile::ClearFlagForReRegistration() {
  if (!SignedUp() || WeekRegistered()) return;
  const int flagged = FirstFlaggedSchool();
  if (flagged < 0) return;
  selectSchoolNo = flagged;
  SchoolData::SetIsUseNationalExpedition(flagged, false, DataType::OWN, true);
}

void OnlineProfile::SetData() {
  if (!profileUser || !sceneOnline || !sceneOnline->myData) return;
  OnlineProfileUser& form = *profileUser;
  const OnlineUserData& my = *sceneOnline->myData;
  form.SetName(my.name);
  form.uniformNo = my.uniformNo;
  form.formationNo = my.formationNo;
  form.genderNo = my.genderNo;
  form.teamData = my.teamData;
  form.SetAddrress(my.address);
  form.SetFoundationDay(my.foundationDay);
  form.workFoundationDay = my.foundationDay;
  form.SetTactics(my.tactics);
  form.SetAchieve1(my.achieve1);
  form.SetAchieve2(my.achieve2);
  form.SetAchieveLink(my.achieveLink);
  form.SetNoBattle(my.noBattle);
  form.Commit();
}

// ---- the edit lock and the controls

bool OnlineProfile::CheckEdit() {
  // A first sign-up and a changed week both leave the fields open; a team already registered for
  // this week gets false, which locks address, founding year and team.
  editOkFlg = firstSignUpFlg || !WeekRegistered();
  return editOkFlg;
}

// The label is found by its object name, so the names passed in must match those the builder uses.
// A missing child or text component is passed over without effect.
void OnlineProfile::SetLabelColor(engine::GameObject* control, const char* labelName, float shade) {
  if (!control) return;
  engine::GameObject* label = control->FindChild(labelName);
  auto* text = label ? label->GetComponent<engine::TextRenderer>() : nullptr;
  if (text) text->SetColor({shade, shade, shade, 1});
}

void OnlineProfile::SetPlateColor(SlicedSpriteController* plate, const char* labelName, float shade) {
  if (!plate) return;
  plate->SetColor({shade, shade, shade, 1});
  SetLabelColor(&plate->gameObject(), labelName, shade);
}

// flg says whether the form as a whole takes input, editOkFlg whether the week allows changes.
// Address and year need both, tactics and titles only flg. For a team registered this week,
// Interactable(true) leaves the year closed with its label at 0.5, greys the team plate to 0.588,
// shows the change button and opens tactics.
void OnlineProfile::Interactable(bool flg) {
  interactable_ = flg;
  const bool open = flg && editOkFlg;
  if (address) address->SetInteractable(open);
  if (schoolFounding) schoolFounding->SetInteractable(open);
  if (flg) {
    const float shade = editOkFlg ? 1.0f : kLockedLabel;
    SetLabelColor(address ? &address->gameObject() : nullptr, "AddressText", shade);
    SetLabelColor(schoolFounding ? &schoolFounding->gameObject() : nullptr, "SchoolFoundingText", shade);
    if (editOkFlg) SetPlateColor(schoolName.get(), "SchoolNameText", 1.0f);
    if (changeButtonFrame) changeButtonFrame->SetActive(!editOkFlg);
  }
  SetPlateColor(teamSelect.get(), "Text", open ? 1.0f : kGrey);
  for (auto* button : {&tactics, &achieve1, &achieve2, &achieveLink}) {
    if (*button) (*button)->SetInteractable(flg);
  }
}

bool OnlineProfile::HelpShows() const {
  return sceneOnline && sceneOnline->helpDialog && sceneOnline->helpDialog->showFlg;
}

void OnlineProfile::ChangeBt() {
  if (HelpShows() || editOkFlg) return;
  if (sceneOnline && sceneOnline->editableDialog) sceneOnline->editableDialog->Show(DIALOG::EDITABLE_EDIT_NO);
}

// ---- entry

void OnlineProfile::ClickEntry() {
  if (HelpShows()) return;
  PlayButtonSound();
  if (Scene_Online::IsAccessing()) return;
  OnlineEditableDialog* dialog = sceneOnline ? sceneOnline->editableDialog.get() : nullptr;
  // The text error is tested first, so faulty text reaches neither the confirmation nor a request.
  // Registering asks for confirmation and continues from the dialog's OK; a plain update goes
  // straight to Entry. The dialog's Hide opens the controls that are closed here.
  if (sceneProfileUser && sceneProfileUser->textErrorFlg) {
    if (dialog) dialog->Show(DIALOG::EDITABLE_TEXT);
    Interactable(false);
  } else if (firstSignUpFlg || !WeekRegistered()) {
    if (dialog) dialog->Show(DIALOG::EDITABLE_EDIT_FIRST_CHECK);
    Interactable(false);
  } else {
    Entry();
  }
}

// The dialog's OK also lands here, so the access check is repeated. SetMyData precedes the
// request, which takes its values from myData. SignedUp is asked first: with no keys stored the
// week reads as registered, and the other order would send an update for a team that was never
// signed up.
void OnlineProfile::Entry() {
  if (Scene_Online::IsAccessing()) return;
  if (profileUser) profileUser->SetMyData();
  if (!SignedUp()) {
    SignUp();
  } else if (WeekRegistered()) {
    UpdateData(false);
  } else {
    UpdateChangeWeekData();
  }
}

// Wraps a completion for the client. The reference to the layer is tested on each call, so a reply
// that comes after the layer is gone is dropped. The latch sits behind a shared pointer so that
// copies of the callback see the same flag; each request gets a new one.
template <class Handler>
auto OnlineProfile::Latched(Handler handler) {
  engine::Ref<OnlineProfile> self(*this);
  auto latch = std::make_shared<bool>(false);
  return [self, latch, handler](ReturnData data) {
    if (self) handler(*self, std::move(data), *latch);
  };
}

// The values travel as arguments and nothing is staged in the client's own record, so
// SignUpCallBack has nothing to restore. The blocker goes on only after the checks, since an early
// return would leave no completion to take it off.
void OnlineProfile::SignUp() {
  auto client = CloudNetwork::Instance();
  if (!client || !sceneOnline || !sceneOnline->myData) return;
  const OnlineUserData& my = *sceneOnline->myData;
  if (touchBlock) touchBlock->SetActive(true);
  client->CallSignUp(my.name, my.address, my.foundationDay, my.teamData, my.tactics, my.uniformNo, my.formationNo,
                     my.genderNo, my.achieve1, my.achieve2, my.achieveLink, my.noBattle,
                     Latched([](OnlineProfile& p, ReturnData d, bool& latch) { p.SignUpCallBack(std::move(d), latch); }));
}

// Starts from the registered record so that what the form does not hold, such as the win and loss
// totals, survives. Callers must have checked sceneOnline and myData, because both are
// dereferenced here.
TeamData OnlineProfile::Staged(const TeamData& registered) const {
  TeamData staged = registered;
  const OnlineUserData& my = *sceneOnline->myData;
  staged.schoolName = my.name;
  staged.uniformNo = my.uniformNo;
  staged.formationNo = my.formationNo;
  staged.genderNo = my.genderNo;
  staged.teamData = my.teamData;
  staged.address = my.address;
  staged.foundationDay = my.foundationDay;
  staged.tactics = my.tactics;
  staged.achieve1 = my.achieve1;
  staged.achieve2 = my.achieve2;
  staged.achieveLink = my.achieveLink;
  staged.noBattle = my.noBattle;
  return staged;
}

void OnlineProfile::UpdateData(bool _isChangeSchoolData) {
  auto client = CloudNetwork::Instance();
  if (!client || Scene_Online::IsAccessing() || !sceneOnline || !sceneOnline->myData) return;
  // The request sends the client's registered copy; the form's values stand in it only for
  // the request, and a failure puts the registered values back.
  registeredBefore_ = client->Own().myData;
  // The copy above must be taken before this line. There is one slot for it, and the IsAccessing
  // test keeps a second request from filling it with values that are already staged.
  client->Own().myData = Staged(client->Own().myData);
  if (touchBlock) touchBlock->SetActive(true);
  client->CallUpdateUserData(false, Latched([_isChangeSchoolData](OnlineProfile& p, ReturnData d, bool& latch) {
    p.UpdateCallBack(std::move(d), latch, _isChangeSchoolData);
  }));
}

void OnlineProfile::UpdateChangeWeekData() {
  auto client = CloudNetwork::Instance();
  if (!client || Scene_Online::IsAccessing() || !sceneOnline || !sceneOnline->myData) return;
  registeredBefore_ = client->Own().myData;
  client->Own().myData = Staged(client->Own().myData);
  if (touchBlock) touchBlock->SetActive(true);
  client->CallNewUserData(
      Latched([](OnlineProfile& p, ReturnData d, bool& latch) { p.ChangeWeekCallBack(std::move(d), latch); }));
}

// A failure sets the latch, so later calls for the same request end at once without touching the
// blocker or repeating the notice. A success leaves the latch open, and a failure that follows it
// is still reported.
bool OnlineProfile::Completed(const ReturnData& _data, bool& latch) {
  if (latch) return false;
  if (touchBlock) touchBlock->SetActive(false);
  if (_data.result != CloudNetwork::RESULT::FALSE) return true;
  latch = true;
  if (sceneOnline && sceneOnline->accessFailedDialog) {
    sceneOnline->accessFailedDialog->Show(OnlineAccessFailedDialog::FAILED_TYPE::NONE);
  }
  return false;
}

// Needs a flagged team, so the registering completions set the flag before calling it; with none
// it copies nothing. The address, year and tactics in myData then overwrite those of the copy in
// slot 0, not those of the own team.
void OnlineProfile::CopyFlaggedSchoolToProfile() {
  const int flagged = FirstFlaggedSchool();
  if (flagged < 0 || !sceneOnline || !sceneOnline->myData) return;
  const OnlineUserData& my = *sceneOnline->myData;
  SchoolData::SetSchoolData(flagged, DataType::OWN, 0, DataType::NETWORK_PROFILE, false);
  SchoolData::SetPrefectures(0, my.address, DataType::NETWORK_PROFILE, true);
  SchoolData::SetFoundingYear(0, my.foundationDay, DataType::NETWORK_PROFILE, true);
  SchoolData::SetTacticsType(0, my.tactics, DataType::NETWORK_PROFILE, true);
}

void OnlineProfile::SignUpCallBack(ReturnData _data, bool& latch) {
  if (!Completed(_data, latch)) return;
  if (sceneOnline) sceneOnline->ToMain(Scene_Online::LAYER_TIME);
  SchoolData::SetIsUseNationalExpedition(selectSchoolNo, true, DataType::OWN, true);
  CopyFlaggedSchoolToProfile();
}

void OnlineProfile::UpdateCallBack(ReturnData _data, bool& latch, bool _isChangeSchoolData) {
  // Remembers whether the latch was still open. On the first failure first is true and latch
  // becomes true, so the registered record is restored; on a later call first is false, and a
  // record written since then is not overwritten.
  const bool first = !latch;
  if (!Completed(_data, latch)) {
    if (first && latch) RestoreRegistered();
    return;
  }
  CheckEdit();
  if (onlineMain) onlineMain->checkAchieveFlg = false;
  if (sceneOnline) sceneOnline->ToMain(Scene_Online::LAYER_TIME);
  if (_isChangeSchoolData) CopyFlaggedSchoolToProfile();
}

void OnlineProfile::ChangeWeekCallBack(ReturnData _data, bool& latch) {
  const bool first = !latch;
  if (!Completed(_data, latch)) {
    if (first && latch) RestoreRegistered();
    return;
  }
  CheckEdit();
  if (onlineMain) onlineMain->checkAchieveFlg = false;
  SchoolData::SetIsUseNationalExpedition(selectSchoolNo, true, DataType::OWN, true);
  // The copy reads address, year and tactics from myData, so it runs before those are replaced
  // from the client's record, and all of it is done before the lobby is entered.
  CopyFlaggedSchoolToProfile();
  TakeRegisteredRecord();
  if (sceneOnline) sceneOnline->ToMain(Scene_Online::LAYER_TIME);
}

void OnlineProfile::RestoreRegistered() {
  if (auto client = CloudNetwork::Instance()) client->Own().myData = registeredBefore_;
}

// After a new registration the client's record is the source, so the totals come along with the
// form's values; the weekly counts are kept in a separate record.
void OnlineProfile::TakeRegisteredRecord() {
  auto client = CloudNetwork::Instance();
  if (!client || !sceneOnline || !sceneOnline->myData) return;
  OnlineUserData& my = *sceneOnline->myData;
  const TeamData& r = client->Own().myData;
  my.name = r.schoolName;
  my.address = r.address;
  my.uniformNo = r.uniformNo;
  my.formationNo = r.formationNo;
  my.genderNo = r.genderNo;
  my.foundationDay = r.foundationDay;
  my.teamData = r.teamData;
  my.totalWin = r.totalWin;
  my.totalLose = r.totalLose;
  my.totalDraw = r.totalDraw;
  my.tactics = r.tactics;
  my.achieve1 = r.achieve1;
  my.achieve2 = r.achieve2;
  my.achieveLink = r.achieveLink;
  my.noBattle = r.noBattle;
  my.weeklyWin = client->Own().myWeeklyData.weeklyWin;
  my.weeklyLose = client->Own().myWeeklyData.weeklyLose;
}

// ---- the other buttons

void OnlineProfile::ClickReturn() {
  PlayButtonSound();
  if (Scene_Online::IsAccessing() || !sceneOnline) return;
  auto client = CloudNetwork::Instance();
  // Leaving without entry discards the choices that stay editable all week, by taking tactics,
  // titles, link and battle switch back from the registered record. A player who never signed up
  // has no such record.
  if (SignedUp() && client && sceneOnline->myData) {
    OnlineUserData& my = *sceneOnline->myData;
    my.tactics = client->Own().myData.tactics;
    my.achieve1 = client->Own().myData.achieve1;
    my.achieve2 = client->Own().myData.achieve2;
    my.achieveLink = client->Own().myData.achieveLink;
    my.noBattle = client->Own().myData.noBattle;
  }
  if (SignedUp() && WeekRegistered()) {
    sceneOnline->ToMain(Scene_Online::LAYER_TIME);
  } else {
    sceneOnline->ToTitle();
  }
}

void OnlineProfile::ClickSelect() {
  PlayButtonSound();
  if (Scene_Online::IsAccessing() || !sceneOnline) return;
  sceneOnline->ToSelect(Scene_Online::LAYER_TIME);
}

// Leaves the team number in slot 2, where ChooseSchool picks it up when the player comes back from
// the editing screen.
void OnlineProfile::ClickEditSchoolButton() {
  SchoolData::SetSelectSchoolNo(selectSchoolNo, 2, true);
  if (auto manager = SceneManager::Instance()) manager->NextScene(Scene::SCHOOL_EDIT, SceneManager::FadeType::OUT);
  PlayButtonSound();
}

void OnlineProfile::ClickSelectSchoolButton() {
  if (auto manager = SceneManager::Instance()) {
    manager->NextScene(Scene::SCHOOL_EDIT_SELECT, SceneManager::FadeType::OUT);
  }
  PlayButtonSound();
}

void OnlineProfile::ClickDelete() {
  if (HelpShows()) return;
  PlayButtonSound();
  if (Scene_Online::IsAccessing()) return;
  if (sceneOnline && sceneOnline->editableDialog) sceneOnline->editableDialog->Show(DIALOG::EDITABLE_DELETE);
  Interactable(false);
}

void OnlineProfile::SetEraser() {
  if (profileUser) profileUser->ChangeCharaMaterial(profileUser->uniformNo, profileUser->genderNo == 1);
}

void OnlineProfile::SePlay() { PlayButtonSound(); }

// The first call only sets the flag and stays silent; the sound plays from the second call on.
// Show does not reset the flag.
void OnlineProfile::SePlayGender() {
  if (!firstGenderFlg) {
    firstGenderFlg = true;
    return;
  }
  PlayButtonSound();
}
