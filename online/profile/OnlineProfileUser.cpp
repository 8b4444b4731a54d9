/*
 * Holds the registration form's values and keeps its labels, temporary preferences and character
 * model in step with them. The pick lists are made from templates and given a reference back to
 * this form before they are shown. Each frame the founding year is read from its input field into
 * workFoundationDay, apart from the foundationDay that a setter fills. Commit redraws the form
 * after a short delay, and SetMyData copies the values into the scene's user data.
 */
#include "online/profile/OnlineProfileUser.h"

#include <cstdlib>
#include <limits>

#include "data/dressing/CharaUniform.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/sprite/FontMaterialRenderer.h"
#include "engine/sprite/IntegerInputField.h"
#include "engine/sprite/TextMesh.h"
#include "engine/text/Strings.h"
#include "engine/text/Utf16.h"
#include "framework/widgets/SlicedSpriteController.h"
#include "online/Scene_Online.h"
#include "online/profile/OnlineEditableDialog.h"
#include "online/profile/OnlineUserData.h"
#include "online/profile/lists/OnlineAchieveList.h"
#include "online/profile/lists/OnlineProfileList.h"
#include "framework/widgets/TitleWidgets.h"

namespace {

engine::PreferenceStore& Prefs() { return engine::PreferenceStore::Current(); }

// Turns an index outside the table into 0, so a bad stored value picks the first entry. With the 4
// tactics, 3 stays 3 while 4 and -1 both become 0.
int InRange(int value, std::size_t count) { return value >= 0 && value < static_cast<int>(count) ? value : 0; }

void Show(engine::Ref<engine::TextRenderer>& label, std::string_view text) {
  if (label) label->SetText(std::string(text));
}

}  // namespace

// Clears the labels on the first enabling only; a later one keeps what the form shows.
void OnlineProfileUser::OnEnable() {
  if (initialised_) return;
  initialised_ = true;
  Init();
}

// Blanks the labels without touching the values behind them or their temporary keys.
void OnlineProfileUser::Init() {
  for (auto* label : {&textName, &textAddress, &textTactics, &textAchieve1, &textAchieve2, &textAchieveLink}) {
    Show(*label, "");
  }
  if (textfoundationDay) textfoundationDay->SetText("0");
  // The switch is drawn in its 0 state and the real value put back afterwards. SetNoBattle would
  // overwrite the temporary key here.
  int kept = noBattle;
  noBattle = 0;
  ShowNoBattle();
  noBattle = kept;
}

void OnlineProfileUser::Update() {
  ReadFoundationDay();
  if (seInterval > 0.0f) seInterval -= engine::Time::DeltaTime();
}

void OnlineProfileUser::OnDisable() { Prefs().SetInt(PREF_TEMP_FOUNDATION_DAY, workFoundationDay); }

// Text that does not parse leaves the last good year in workFoundationDay.
void OnlineProfileUser::ReadFoundationDay() {
  if (!textfoundationDay) return;
  std::optional<int32_t> typed = engine::TryParseInt32(textfoundationDay->text());
  // The absolute value of the lowest integer does not exist: such a text is not a year.
  if (!typed || *typed == std::numeric_limits<int32_t>::min()) return;
  workFoundationDay = std::abs(*typed);
  // Only a negative entry is rewritten, so other typing is not disturbed: "-1998" becomes "1998".
  if (*typed < 0) textfoundationDay->SetText(std::to_string(workFoundationDay));
}

void OnlineProfileUser::WriteField(int year) {
  if (textfoundationDay) textfoundationDay->SetText(std::to_string(year) + YEAR_SUFFIX);
}

// The corrected index, not the raw argument, is what reaches both the label and the key.
void OnlineProfileUser::SetAddrress(int _value) {
  address = InRange(_value, OnlineUserData::AddressList.size());
  Show(textAddress, OnlineUserData::AddressList[address]);
  Prefs().SetInt(PREF_TEMP_ADRESS, address);
}

// The year is taken without a range check. CommitInvoke later writes foundationDay back to the
// field, while SetMyData sends workFoundationDay.
void OnlineProfileUser::SetFoundationDay(int _value) {
  foundationDay = _value;
  WriteField(_value);
  Prefs().SetInt(PREF_TEMP_FOUNDATION_DAY, foundationDay);
}

void OnlineProfileUser::SetTactics(int _value) {
  tactics = InRange(_value, OnlineUserData::TacticsList.size());
  Show(textTactics, OnlineUserData::TacticsList[tactics]);
  Prefs().SetInt(PREF_TEMP_TACTICS, tactics);
}

// Column 0 of a title row is the word itself; column 1 is the text of its unlock condition.
void OnlineProfileUser::SetAchieve1(int _value) {
  achieve1 = InRange(_value, OnlineUserData::AchiveList.size());
  Show(textAchieve1, OnlineUserData::AchiveList[achieve1][0]);
  Prefs().SetInt(PREF_TEMP_ACHIEVE_1, achieve1);
}

void OnlineProfileUser::SetAchieve2(int _value) {
  achieve2 = InRange(_value, OnlineUserData::AchiveList.size());
  Show(textAchieve2, OnlineUserData::AchiveList[achieve2][0]);
  Prefs().SetInt(PREF_TEMP_ACHIEVE_2, achieve2);
}

void OnlineProfileUser::SetAchieveLink(int _value) {
  achievelink = InRange(_value, OnlineUserData::AchiveLinkList.size());
  Show(textAchieveLink, OnlineUserData::AchiveLinkList[achievelink]);
  Prefs().SetInt(PREF_TEMP_ACHIEVE_LINK, achievelink);
}

void OnlineProfileUser::SetNoBattle(int _value) {
  noBattle = _value;
  ShowNoBattle();
  Prefs().SetInt(PREF_TEMP_NO_BATTLE, noBattle);
}

// A noBattle of 0 is drawn as ON and any other value as OFF.
void OnlineProfileUser::ShowNoBattle() {
  const bool on = noBattle == 0;
  if (noBattleButton) noBattleButton->SetTextureName(on ? "underlay65" : "underlay66");
  if (noBattleTextOnOff) noBattleTextOnOff->SetText(on ? "ON" : "OFF");
  const auto& material = on ? noBattleOnMat : noBattleOffMat;
  for (engine::TextMesh* text : {noBattleTextSentence.get(), noBattleTextOnOff.get()}) {
    if (!text) continue;
    auto* slot = text->gameObject().GetComponent<engine::FontMaterialRenderer>();
    // The material needs a renderer slot on the text's object, so one is added the first time it
    // is missing.
    if (!slot) slot = text->gameObject().AddComponent<engine::FontMaterialRenderer>();
    slot->SetSharedMaterial(material);
  }
}

void OnlineProfileUser::SetName(const std::string& _name) {
  name = _name;
  Show(textName, name);
}

// The model changes at once, while the labels wait COMMIT_DELAY (0.1). Gender 1 is the female
// entry of GenderList.
void OnlineProfileUser::Commit() {
  ChangeCharaMaterial(uniformNo, genderNo == 1);
  Invoke("CommitInvoke", COMMIT_DELAY, [this] { CommitInvoke(); });
}

void OnlineProfileUser::CommitInvoke() {
  Show(textName, name);
  WriteField(foundationDay);
  ShowTexts();
  ShowNoBattle();
}

// Indexes are checked again because the fields are public and can be set without a setter. The
// fields themselves are not corrected.
void OnlineProfileUser::ShowTexts() {
  Show(textAddress, OnlineUserData::AddressList[InRange(address, OnlineUserData::AddressList.size())]);
  Show(textTactics, OnlineUserData::TacticsList[InRange(tactics, OnlineUserData::TacticsList.size())]);
  Show(textAchieve1, OnlineUserData::AchiveList[InRange(achieve1, OnlineUserData::AchiveList.size())][0]);
  Show(textAchieve2, OnlineUserData::AchiveList[InRange(achieve2, OnlineUserData::AchiveList.size())][0]);
  Show(textAchieveLink,
       OnlineUserData::AchiveLinkList[InRange(achievelink, OnlineUserData::AchiveLinkList.size())]);
}

// The label wins over the field, so text entered straight into it is what gets checked and sent.
std::string OnlineProfileUser::ShownName() const { return textName ? textName->text() : name; }

// Does nothing until the scene has its user data. The name is first taken back from the label, so
// field and data agree.
void OnlineProfileUser::SetMyData() {
  if (!sceneOnline || !sceneOnline->myData) return;
  OnlineUserData& my = *sceneOnline->myData;
  name = ShownName();
  my.name = name;
  my.uniformNo = uniformNo;
  my.formationNo = formationNo;
  my.genderNo = genderNo;
  my.address = address;
  my.tactics = tactics;
  my.achieve1 = achieve1;
  my.achieve2 = achieve2;
  my.achieveLink = achievelink;
  my.teamData = teamData;
  my.noBattle = noBattle;
  my.foundationDay = workFoundationDay;
}

// Leaves its verdict in textErrorFlg. Length is counted in UTF-16 units: seven kana pass, eight
// fail, and a character outside the basic plane counts as two.
void OnlineProfileUser::NameCheck() {
  const std::string shown = ShownName();
  const int length = engine::Utf16Length(shown);
  if (length < 1 || length > NAME_LIMIT) {
    textErrorFlg = true;
    return;
  }
  // A blank name within the limit is wiped from the label; one that is too long stays visible.
  if (engine::IsWhiteSpaceOnly(shown)) {
    Show(textName, "");
    textErrorFlg = true;
    return;
  }
  textErrorFlg = false;
}

// Flips between 0 and 1, so it relies on noBattle being one of them. This value goes to the user
// data at once, without waiting for SetMyData.
void OnlineProfileUser::ClickNoBattleButton() {
  SetNoBattle(1 - noBattle);
  if (sceneOnline && sceneOnline->myData) sceneOnline->myData->noBattle = noBattle;
  PlayButtonSound();
}

// Makes a list under listParent and fills in its references, which is why callers call Show only
// afterwards. Returns null without a parent, an object or the wanted component.
template <class List>
List* OnlineProfileUser::MakeList(const std::string& templateName) {
  if (!listParent) return nullptr;
  engine::GameObject* object = gameObject().engine().templates().Instantiate(templateName, listParent.get());
  if (!object) return nullptr;
  object->transform().SetLocalPosition({0, 0, 0});
  List* list = object->GetComponent<List>();
  if (!list) return nullptr;
  list->sceneOnline = sceneOnline;
  list->onlineProfile = onlineProfile;
  list->onlineProfileUser = engine::Ref<OnlineProfileUser>(*this);
  return list;
}

// Index 1 takes the tactics template and any other the profile one; the same number is then passed
// on as the list type. No list opens over a visible edit dialog.
void OnlineProfileUser::ShowList(int index) {
  if (sceneOnline && sceneOnline->editableDialog && sceneOnline->editableDialog->IsShow()) return;
  auto* list = MakeList<OnlineProfileList>(index == 1 ? tacticsList : onlineProfileList);
  if (!list) return;
  profileList = list;
  list->Show(static_cast<OnlineProfileList::LIST_TYPE>(index));
}

void OnlineProfileUser::HideList() {
  if (profileList) profileList->Hide();
}

void OnlineProfileUser::ShowAchieveList(int index) {
  auto* list = MakeList<OnlineAchieveList>(onlineAchieveList);
  if (!list) return;
  achieveList = list;
  list->Show(static_cast<OnlineAchieveList::ACHIEVE_TYPE>(index));
}

void OnlineProfileUser::HideAchieveList() {
  if (achieveList) achieveList->Hide();
}

// Update counts seInterval down, so closing several lists within 0.2 seconds plays one sound.
void OnlineProfileUser::PlayListCloseSound() {
  if (seInterval > 0.0f) return;
  PlayButtonSound();
  seInterval = SE_INTERVAL;
}

// The model is made on the first call that has an anchor; later calls only change its uniform.
void OnlineProfileUser::ChangeCharaMaterial(int _uniformNo, bool _isFemale) {
  if (!charaObj) {
    if (!charaAnchor) return;
    engine::GameObject* model = gameObject().engine().templates().Instantiate("CharaUniform", charaAnchor.get());
    if (!model) return;
    model->transform().SetLocalPosition({0, 0, 0});
    model->transform().SetLocalScale({1, 1, 1});
    charaObj = model->GetComponent<CharaUniform>();
    if (!charaObj) return;
  }
  charaObj->SetUniform(_uniformNo, _isFemale, false, false, 0);
}

void OnlineProfileUser::ChangeCharaUniform() { ChangeCharaMaterial(uniformNo, genderNo == 1); }

void OnlineProfileUser::CommitEraser() { ChangeCharaMaterial(uniformNo, genderNo == 1); }
