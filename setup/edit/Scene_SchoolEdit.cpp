/*
 * Runs the team edit screen: it loads one own team into fields and player plates, lets buttons and
 * text input change them, and writes them to the store on the decision button. Before a sub-screen
 * opens, the values it needs go into GameSaveData and the kind of edit into editType; on the next
 * show SchoolDataSettings keeps the working copy and TakeBack fetches the result. The setup steps
 * have a fixed order, because the formation, uniform and lock displays depend on what was loaded
 * or taken back. Update blocks scrolling and text input while the screen is inactive or plates are
 * sliding.
 */
#include "setup/edit/Scene_SchoolEdit.h"

#include <algorithm>

#include "data/dressing/CharaUniform.h"
#include "data/save/GameSaveData.h"
#include "data/school/SchoolData.h"
#include "data/tables/ResourceName.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/tween/Tween.h"
#include "framework/dialogs/Scene_Help.h"
#include "framework/input/TouchManager.h"
#include "setup/common/SetupDialog.h"

namespace {
using Scene = SceneManager::SceneType;
using DataType = SchoolTeamStore::DataType;
constexpr const char* kLogTag = "Scene_SchoolEdit";
constexpr float kPlateDepthStep = 50.0f;
constexpr float kSwapTime = 0.75f;
constexpr float kSwapDelay = 0.2f;
// The balloon stays opaque for 2 s and then fades for 2 s, so it is gone 4 s after its tween
// starts.
constexpr float kBalloonDelay = 2.0f;
constexpr float kBalloonFadeTime = 2.0f;

// Also false when there is no help scene, so BalloonFade cannot wait forever for one to close.
bool HelpOpen() {
  auto help = Scene_Help::Instance();
  return help && help->IsOpen();
}

// Resting place of row i inside the list: each row lies 152 lower and 50 nearer than the one
// before, so row 3 is at (0, -456, -150). MakePlates and PlacePlates share it, which lets a
// cut-off swap be put right.
engine::Vector3 PlatePlace(int i) {
  return {0.0f, -Scene_SchoolEdit::BUTTON_SPACE * static_cast<float>(i), -kPlateDepthStep * static_cast<float>(i)};
}
}  // namespace

// The frame is hidden because SchoolDataSettings has just reset editType to NONE; a frame left
// visible would mark a pick that the next tap no longer knows about.
void Scene_SchoolEdit::Show() {
  SchoolDataSettings();
  if (selectFrame) selectFrame->SetActive(false);
  if (CheckPrevScene(Scene::SCHOOL_EDIT_SELECT) || CheckPrevScene(Scene::ONLINE_BATTLE)) ShowBottomBanner();
  ShowGenderBalloon();
}

void Scene_SchoolEdit::OnDisable() {
  SetupScreen::OnDisable();
  // The lock is this screen's; the next screen's fields must not inherit it.
  InputFieldCustom::SetAllDisableFlg(false);
}

// Coming back from one of these continues the same edit, so tempUniformNumberList is kept;
// arriving from anywhere else empties it.
bool Scene_SchoolEdit::IsSubScreen(Scene _scene) const {
  return _scene == Scene::UNIFORM_SELECT || _scene == Scene::TEAM_STATUS || _scene == Scene::FORMATION_SELECT ||
         _scene == Scene::POSITION_TYPE_CHECK || _scene == Scene::ITEM_SELECT;
}

// Prepares every show. The stored team is read only on arrival from the three entry scenes; after
// a sub-screen the fields and plates still hold the unsaved edit, and a reload would throw it
// away.
void Scene_SchoolEdit::SchoolDataSettings() {
  auto manager = SceneManager::Instance();
  // Without a manager the screen acts as if entered from the selection screen, so the store is
  // still loaded.
  Scene prev = manager ? manager->GetPrevScene() : Scene::SCHOOL_EDIT_SELECT;
  if (!IsSubScreen(prev)) tempUniformNumberList.clear();
  if (!isInit) MakePlates();
  schoolNo = SchoolData::GetSelectSchoolNo(2);
  // Only an own slot can be edited; a generated team's slot would save under keys nothing reads.
  if (schoolNo < 0 || schoolNo >= SchoolTeamStore::SCHOOL_NUM) {
    engine::Log::Write(kLogTag, "no own slot to edit: " + std::to_string(schoolNo) + ", slot 0 is edited");
    schoolNo = 0;
  }
  if (prev == Scene::SCHOOL_EDIT_SELECT || prev == Scene::GAME_SETTING || prev == Scene::ONLINE_BATTLE) {
    // Remembered separately, because after a sub-screen the manager's previous scene is that
    // sub-screen, while CallBackCompleteChange needs the scene the edit was entered from.
    prevSceneType = prev;
    LoadFromStore();
  }
  PlacePlates();
  // TakeBack reads editType and editCharacterNo, so both are reset only after it. The model and
  // the position labels are refreshed later still, since it may have changed uniformNo or
  // formationNo.
  TakeBack();
  editType = EDIT_TYPE::NONE;
  editCharacterNo = 0;
  ChangeCharaMaterial(uniformNo, genderType == SchoolTeamStore::GenderType::FEMALE);
  ShowPositionTypes();
  ClosePulldownAtOnce();
  ApplyEventLock();
  // Raised on every show and lowered again by ClickDecisionBtn and ReturnScene.
  GameSaveData::isEditSchoolData = true;
  WriteTempName();
}

// Runs on the first show only: isInit keeps later shows from adding a second set of rows and from
// opening the help again.
void Scene_SchoolEdit::MakePlates() {
  engine::Engine& engine = gameObject().engine();
  engine::GameObject* list = scrollManager ? &scrollManager->GetScrollObj().gameObject() : &gameObject();
  for (int i = 0; i < MEMBER_NUM; ++i) {
    engine::GameObject* plateObject = engine.templates().Instantiate(characterDataPlatePref, list);
    // A plate that cannot be made leaves its slot null, which is why the code that walks
    // characterDataPlates tests each entry.
    if (!plateObject) continue;
    plateObject->SetName("CharacterDataPlate" + std::to_string(i));
    plateObject->transform().SetLocalPosition(PlatePlace(i));
    auto* plate = plateObject->GetComponent<CharacterDataPlate>();
    // The index given here stays with the plate for good: a swap exchanges the players' data,
    // never the plates, so the callbacks keep naming the right row.
    plate->Init(
        i, [this](int no) { ClickUniformNumberBtn(no); }, [this](int no) { ClickPositionTypeBtn(no); },
        [this](int no) { ClickItemBtn(no); }, [this](int no) { StartEditCharacterName(no); },
        [this](int no) { DontEditCharacterName(no); }, [this](int no) { StartEditUniformNumber(no); });
    characterDataPlates[i].Reset(plate);
  }
  // Read while the entries still stand where the template put them; ClosePulldownAtOnce sets their
  // y to 0 later in the same show.
  if (schoolNamePulldownList.size() >= 2) {
    pulldownSpace[0] = schoolNamePulldownList[0]->transform().localPosition().y;
    pulldownSpace[1] = -(schoolNamePulldownList[1]->transform().localPosition().y - pulldownSpace[0]);
  }
  if (schoolName) {
    schoolName->OnInputStart = [this] { OnInputStart(); };
    schoolName->OnInputComplete = [this](const std::string& t) { OnInputComplete(t); };
    schoolName->OnInputOpenCancel = [this] { DontEditSchoolName(); };
  }
  if (auto help = Scene_Help::Instance()) help->ShowHelp(Scene_Help::HelpType::SCHOOL_EDIT_MODE, {}, true);
  isInit = true;
}

// Replaces the whole working copy with the stored own team. The name and the school type are
// fetched as separate parts because the screen edits them separately; FullName joins them again.
void Scene_SchoolEdit::LoadFromStore() {
  for (auto& plate : characterDataPlates) {
    if (plate) plate->SetCharacterData(schoolNo, DataType::OWN);
  }
  uniformNo = SchoolData::GetUniformNo(schoolNo);
  ballNo = SchoolData::GetBallNo(schoolNo);
  formationNo = SchoolData::GetFormationNo(schoolNo);
  GameSaveData::schoolEditSelectFormationNo = formationNo;
  genderType = SchoolData::GetGenderType(schoolNo);
  SetGenderPicture();
  if (schoolName) schoolName->Text(SchoolData::GetSchoolName(schoolNo, SchoolTeamStore::SchoolNameType::INPUT_NAME));
  if (schoolTypeText) schoolTypeText->SetText(SchoolData::GetSchoolName(schoolNo, SchoolTeamStore::SchoolNameType::SCHOOL_TYPE));
  teamStatusParams = SchoolData::GetTeamStatusParams(schoolNo);
  if (scrollManager) scrollManager->MovePos(0, 0, 0);
}

// Ends a running swap at once. If the screen was left in mid-slide, a row could stand in the wrong
// place and isReplaceAnimation could stay above 0, which would keep IsButtonActive false.
void Scene_SchoolEdit::PlacePlates() {
  for (int i = 0; i < MEMBER_NUM; ++i) {
    if (!characterDataPlates[i]) continue;
    engine::GameObject& plate = characterDataPlates[i]->gameObject();
    engine::Tween::Stop(plate);
    plate.transform().SetLocalPosition(PlatePlace(i));
  }
  isReplaceAnimation = 0;
}

// Collects a sub-screen's result. editType tells which edit was started and the previous scene has
// to agree, so a value left in the buffer by an earlier trip is not applied on arrival from
// elsewhere. For example, ITEM with editCharacterNo 4 changes plate 4 only, and only after
// ITEM_SELECT.
void Scene_SchoolEdit::TakeBack() {
  switch (editType) {
    case EDIT_TYPE::UNIFORM:
      if (CheckPrevScene(Scene::UNIFORM_SELECT)) uniformNo = GameSaveData::schoolEditSelectUniformNo;
      break;
    case EDIT_TYPE::ITEM:
      if (CheckPrevScene(Scene::ITEM_SELECT) && characterDataPlates[editCharacterNo])
        characterDataPlates[editCharacterNo]->UpdateItemData(GameSaveData::schoolEditSelectItemNo);
      break;
    case EDIT_TYPE::FORMATION:
      if (CheckPrevScene(Scene::FORMATION_SELECT)) formationNo = GameSaveData::schoolEditSelectFormationNo;
      break;
    case EDIT_TYPE::TEAM_STATUS:
      if (CheckPrevScene(Scene::TEAM_STATUS)) teamStatusParams = GameSaveData::schoolEditSelectTeamStatus;
      break;
    case EDIT_TYPE::POSITION_TYPE_CHECK:
      if (CheckPrevScene(Scene::POSITION_TYPE_CHECK)) {
        // A deep copy first: the buffer may hold the plates' own records.
        std::array<SchoolTeamStore::CharacterData, MEMBER_NUM> copy;
        // The two loops must stay apart. ClickPositionTypeCheckBtn hands over the plates' record
        // pointers, so if the buffer came back with records 0 and 3 exchanged, updating plate 0 in
        // the first loop could alter what plate 3 reads next.
        for (int i = 0; i < MEMBER_NUM; ++i)
          if (GameSaveData::schoolEditSelectCharaData[i]) copy[i] = *GameSaveData::schoolEditSelectCharaData[i];
        for (int i = 0; i < MEMBER_NUM; ++i)
          if (characterDataPlates[i]) characterDataPlates[i]->UpdateCharacterData(copy[i].name, copy[i].uniformNumber, copy[i].itemNo);
      }
      break;
    default:
      break;
  }
}

// The label depends on the formation and the row index, not on the player. A swapped player
// therefore takes the position of the new row, and a new formation relabels all rows.
void Scene_SchoolEdit::ShowPositionTypes() {
  for (int i = 0; i < MEMBER_NUM; ++i)
    if (characterDataPlates[i]) characterDataPlates[i]->SetPositionType(formationNo, i);
}

// Taking part in either event is enough to lock the team.
bool Scene_SchoolEdit::IsEventLocked() const {
  return SchoolData::IsUseNationalExpedition(schoolNo) || SchoolData::IsUseTournament(schoolNo);
}

// Locks the school name, the player names and the gender; numbers, items, uniform and formation
// stay editable. It passes the state both ways on every show, so a lock whose event has ended is
// lifted again.
void Scene_SchoolEdit::ApplyEventLock() {
  bool locked = IsEventLocked();
  if (schoolName) schoolName->SetDisableFlg(locked);
  for (auto& plate : characterDataPlates)
    if (plate) plate->LockEditCharacterName(locked);
  if (schoolNameLockFade) schoolNameLockFade->SetActive(locked);
  if (genderSprite) genderSprite->SetColor(locked ? kLockTint : engine::Color::white());
  if (genderLock) genderLock->SetActive(locked);
}

// The tween is stopped before the entry is moved, as a running slide would carry it away from y 0
// again.
void Scene_SchoolEdit::ClosePulldownAtOnce() {
  for (auto& entry : schoolNamePulldownList) {
    if (!entry) continue;
    engine::Tween::Stop(*entry);
    engine::Vector3 p = entry->transform().localPosition();
    entry->transform().SetLocalPosition({p.x, 0.0f, p.z});
    entry->SetActive(false);
  }
  isShowSchoolNamePulldown = false;
  isAnimationPulldown = false;
}

// Keeps only the typed part of the name, without the school type, or an empty text when there is
// no field. The preference is merely set here; Save is called in ClickDecisionBtn.
void Scene_SchoolEdit::WriteTempName() const {
  engine::PreferenceStore::Current().SetString(PREF_TEMP_SCHOOL_NAME, schoolName ? schoolName->Text() : "");
}

void Scene_SchoolEdit::SetGenderPicture() {
  if (genderSprite)
    genderSprite->SetSprite(genderType == SchoolTeamStore::GenderType::FEMALE ? "tex_female" : "tex_male");
}

// The balloon appears once per screen object. Later shows hide it outright, which also removes one
// whose fade was cut off when the screen was left.
void Scene_SchoolEdit::ShowGenderBalloon() {
  if (!genderBtnBaloon) return;
  if (genderBaloonOnce) {
    genderBtnBaloon->gameObject().SetActive(false);
    return;
  }
  genderBaloonOnce = true;
  genderBtnBaloon->gameObject().SetActive(true);
  genderBtnBaloon->SetColor(engine::Color::white());
  StartRoutine(BalloonFade());
}

// The first show opens the help as well, so the routine waits frame by frame until it is closed;
// otherwise the balloon would fade unseen behind it.
engine::Routine Scene_SchoolEdit::BalloonFade() {
  while (HelpOpen()) co_await engine::NextFrame();
  // The callback keeps its own Ref and tests it, so a tween step that comes after the sprite is
  // destroyed does nothing.
  engine::Ref<engine::Sprite> balloon = genderBtnBaloon;
  engine::Tween::ValueTo(&balloon->gameObject(), 1.0f, 0.0f, [balloon](float a) {
    if (balloon) balloon->SetColor({1.0f, 1.0f, 1.0f, a});
  }).Delay(kBalloonDelay).Time(kBalloonFadeTime);
}

bool Scene_SchoolEdit::IsScrolling() const { return scrollManager && scrollManager->IsScrollMove(); }

// Inactive entries do not count, so once the pulldown has closed this is false wherever the touch
// lands.
bool Scene_SchoolEdit::TouchOnPulldown() const {
  auto touch = TouchManager::Instance();
  if (!touch) return false;
  return std::any_of(schoolNamePulldownList.begin(), schoolNamePulldownList.end(), [&](const auto& entry) {
    return entry && entry->activeInHierarchy() &&
           touch->CheckTouchInArea(entry->transform().position(), {pulldownEntrySize.x, pulldownEntrySize.y, 0});
  });
}

void Scene_SchoolEdit::Update() {
  bool active = IsActive();
  if (scrollManager) scrollManager->isDisable = !active || isReplaceAnimation > 0;
  // The call is static and reaches the school name and the plates' fields together, so no keyboard
  // can open during a scroll or a swap.
  InputFieldCustom::SetAllDisableFlg(!active || IsScrolling() || isReplaceAnimation > 0);
  auto touch = TouchManager::Instance();
  // A release outside the entries closes the pulldown. Releases on an entry are left to
  // ClickPulldownBtn: if this line closed it first, that method's own close request would return
  // false and the choice would be lost.
  if (touch && touch->CheckTouchUp(0) && !TouchOnPulldown()) ShowSchoolNamePulldown(false);
}

// Stricter than IsActive and meant for controls on the rows, which move under the finger during a
// scroll or a swap.
bool Scene_SchoolEdit::IsButtonActive() const { return isReplaceAnimation == 0 && IsActive() && !IsScrolling(); }

// Keeps the text from before typing, so that OnInputComplete can put it back if the new name is
// refused.
void Scene_SchoolEdit::OnInputStart() {
  if (schoolName) schoolNameBackUp = schoolName->Text();
}

// Unusable characters are reported before a blank name. On refusal the backup returns to the
// field, and closing the message reopens the keyboard for another try.
void Scene_SchoolEdit::OnInputComplete(const std::string& _text) {
  const char* refusal = nullptr;
  if (schoolName && schoolName->IsCanNotUseCharcterIncude()) refusal = CharacterDataPlate::kUnusableText;
  else if (InputFieldCustom::CheckBlankOnly(_text)) refusal = CharacterDataPlate::kBlankNameText;
  if (refusal) {
    if (schoolName) schoolName->Text(schoolNameBackUp);
    setup_dialog::Message(refusal, [this] { ReopenNameInput(); });
  }
  // Runs after a refusal too, but the field already holds the backup by then, so the refused text
  // never reaches the preference.
  WriteTempName();
}

// Explains the event lock only. A tap during a scroll, or on a team without an event, gets neither
// message nor sound.
void Scene_SchoolEdit::DontEditSchoolName() {
  if (IsScrolling() || !IsEventLocked()) return;
  setup_dialog::Message(kLockedNameText);
  ButtonSe();
}

void Scene_SchoolEdit::ReopenNameInput() {
  // Update may have raised the shared lock while the message was up, and it would not lower it
  // before its next run, too late for the keyboard opened here.
  InputFieldCustom::SetAllDisableFlg(false);
  if (schoolName) schoolName->OpenKeyboard();
}

void Scene_SchoolEdit::ClickOpenPulldownBtn() {
  if (!IsActive()) return;
  // The school type is part of the full name, so the name's lock covers the pulldown as well and
  // gives the same message.
  if (schoolName && schoolName->DisableFlg()) return DontEditSchoolName();
  ShowSchoolNamePulldown(true);
  ButtonSe();
}

// Returns true only if a slide was started. On a closed pulldown, false does nothing and true
// opens it; on an open one either value closes it, so one button can do both. Calls made while
// isAnimationPulldown is set are refused.
bool Scene_SchoolEdit::ShowSchoolNamePulldown(bool _show) {
  if (isAnimationPulldown) return false;
  bool open = !isShowSchoolNamePulldown;
  if (open && !_show) return false;
  for (std::size_t i = 0; i < schoolNamePulldownList.size(); ++i) {
    engine::GameObject* entry = schoolNamePulldownList[i].get();
    if (!entry) continue;
    engine::Vector3 p = entry->transform().localPosition();
    float y = open ? pulldownSpace[0] + static_cast<float>(i) * pulldownSpace[1] : 0.0f;
    if (open) entry->SetActive(true);
    engine::Tween::MoveTo(*entry, {p.x, y, p.z}).Local().Time(PULLDOWN_ANI_TIME);
  }
  isAnimationPulldown = true;
  // Fires after half the slide time, 0.25 s of 0.5 s. From then on new requests are accepted, and
  // on closing the entries are hidden at that moment rather than at the end of the slide.
  Invoke("PulldownSettled", PULLDOWN_ANI_TIME * 0.5f, [this, open] {
    isAnimationPulldown = false;
    isShowSchoolNamePulldown = open;
    if (!open)
      for (auto& entry : schoolNamePulldownList)
        if (entry) entry->SetActive(false);
  });
  return true;
}

void Scene_SchoolEdit::ClickPulldownBtn(int _no) {
  if (!IsActive()) return;
  // The close request is evaluated first, so the pulldown closes even for an index outside the
  // list. A tap while it is already moving gets false and leaves the school type as it was.
  if (ShowSchoolNamePulldown(false) && _no >= 0 && _no < static_cast<int>(SchoolData::schoolNameTypeList.size()) &&
      schoolTypeText)
    schoolTypeText->SetText(std::string(SchoolData::schoolNameTypeList[_no]));
  ButtonSe();
}

std::string Scene_SchoolEdit::SchoolTypeText() const { return schoolTypeText ? schoolTypeText->text() : ""; }

// Joins the typed name and the school type, the form in which ClickDecisionBtn stores the name and
// CheckEditSchoolData compares it.
std::string Scene_SchoolEdit::FullName() const { return (schoolName ? schoolName->Text() : "") + SchoolTypeText(); }

// Does not look at the event lock itself; the button's handler chooses between this and
// DontEditGender.
void Scene_SchoolEdit::ClickGenderBtn() {
  if (!IsActive()) return;
  genderType = genderType == SchoolTeamStore::GenderType::MALE ? SchoolTeamStore::GenderType::FEMALE
                                                               : SchoolTeamStore::GenderType::MALE;
  SetGenderPicture();
  ChangeCharaMaterial(uniformNo, genderType == SchoolTeamStore::GenderType::FEMALE);
  ButtonSe();
}

void Scene_SchoolEdit::DontEditGender() {
  if (IsScrolling() || !IsEventLocked()) return;
  setup_dialog::Message(kLockedGenderText);
  ButtonSe();
}

// Starting a text edit drops a pending position pick. With editType at NONE, the next tap on a
// position counts as a first pick again.
void Scene_SchoolEdit::StartEditCharacterName(int _characterNo) {
  if (!IsButtonActive()) return;
  editCharacterNo = _characterNo;
  editType = EDIT_TYPE::NONE;
  if (selectFrame) selectFrame->SetActive(false);
  ButtonSe();
}

void Scene_SchoolEdit::StartEditUniformNumber(int _characterNo) { StartEditCharacterName(_characterNo); }

void Scene_SchoolEdit::DontEditCharacterName(int) {
  if (IsScrolling() || !IsEventLocked()) return;
  setup_dialog::Message(kLockedPlayerText);
  ButtonSe();
}

void Scene_SchoolEdit::ClickUniformNumberBtn(int) {
  if (IsButtonActive()) ButtonSe();
}

// Works in two taps: the first marks a plate and the second exchanges the players. Tapping 2 and
// then 5 swaps rows 2 and 5, while tapping 2 twice only removes the mark.
void Scene_SchoolEdit::ClickPositionTypeBtn(int _characterNo) {
  if (!IsButtonActive()) return;
  if (editType != EDIT_TYPE::POSITION_TYPE) {
    editCharacterNo = _characterNo;
    if (selectFrame && characterDataPlates[_characterNo]) {
      // As a child of the plate's anchor, the frame scrolls along with the row it marks.
      selectFrame->SetParent(&characterDataPlates[_characterNo]->GetPositionTypeAnchor()->gameObject(), false);
      selectFrame->transform().SetLocalPosition({0, 0, 0});
      selectFrame->SetActive(true);
    }
    editType = EDIT_TYPE::POSITION_TYPE;
  } else {
    if (_characterNo != editCharacterNo) SwapPlates(_characterNo);
    if (selectFrame) selectFrame->SetActive(false);
    editType = EDIT_TYPE::NONE;
  }
  ButtonSe();
}

// Exchanges the two players' data while both plates keep their index, and animates it so that the
// players seem to change rows. IsButtonActive has ruled out a running swap, so the positions read
// here are resting places.
void Scene_SchoolEdit::SwapPlates(int _other) {
  CharacterDataPlate* picked = characterDataPlates[editCharacterNo].get();
  CharacterDataPlate* other = characterDataPlates[_other].get();
  if (!picked || !other) return;
  // The picked player's values are saved first, because the next update overwrites them.
  characterDataTemp.Copy(*picked->GetCharacterData());
  const SchoolTeamStore::CharacterData& o = *other->GetCharacterData();
  picked->UpdateCharacterData(o.name, o.uniformNumber, o.itemNo);
  other->UpdateCharacterData(characterDataTemp.name, characterDataTemp.uniformNumber, characterDataTemp.itemNo);
  engine::Transform& a = picked->transform();
  engine::Transform& b = other->transform();
  engine::Vector3 aPlace = a.localPosition();
  engine::Vector3 bPlace = b.localPosition();
  // Counts the two slides; buttons, scrolling and text input stay blocked until both have
  // finished. The floor of 0 matters if a completion arrives after PlacePlates has cleared the
  // count: at -1, IsButtonActive would stay false.
  isReplaceAnimation = 2;
  auto done = [this] { isReplaceAnimation = std::max(0, isReplaceAnimation - 1); };
  // Each plate starts at the other's height and slides home. Swapping rows 1 and 3 starts plate 1
  // at y -456 and ends at -152; x and depth stay its own.
  engine::Tween::MoveFrom(picked->gameObject(), {aPlace.x, bPlace.y, aPlace.z})
      .Local().Time(kSwapTime).Delay(kSwapDelay).Ease(engine::EaseType::easeOutQuart).OnComplete(done);
  engine::Tween::MoveFrom(other->gameObject(), {bPlace.x, aPlace.y, bPlace.z})
      .Local().Time(kSwapTime).Delay(kSwapDelay).Ease(engine::EaseType::easeOutQuart).OnComplete(done);
}

// editType has to be set on the way out, since TakeBack relies on it when the screen is shown
// again.
void Scene_SchoolEdit::OpenSubScreen(EDIT_TYPE _type, Scene _scene) {
  editType = _type;
  MoveScene(_scene);
  ButtonSe();
}

void Scene_SchoolEdit::ClickUniformBtn() {
  if (!IsActive()) return;
  GameSaveData::ResetUniformUseNumList();
  // The edited slot reports its unsaved uniform and the others their stored ones. If slot 2 is
  // stored with uniform 5 but now shows 8, the list gets 8 for it.
  for (int slot = 0; slot < SchoolTeamStore::SCHOOL_NUM; ++slot)
    GameSaveData::AddUniformUseNumList(slot, slot == schoolNo ? uniformNo : SchoolData::GetUniformNo(slot));
  // Passing the current value means that TakeBack reads the same number again if the sub-screen
  // changes nothing.
  GameSaveData::schoolEditSelectUniformNo = uniformNo;
  OpenSubScreen(EDIT_TYPE::UNIFORM, Scene::UNIFORM_SELECT);
}

void Scene_SchoolEdit::ClickFormationBtn() {
  if (!IsActive()) return;
  GameSaveData::ResetFormationUseNumList();
  for (int slot = 0; slot < SchoolTeamStore::SCHOOL_NUM; ++slot)
    GameSaveData::AddFormationUseNumList(slot, slot == schoolNo ? formationNo : SchoolData::GetFormationNo(slot));
  GameSaveData::schoolEditSelectFormationNo = formationNo;
  OpenSubScreen(EDIT_TYPE::FORMATION, Scene::FORMATION_SELECT);
}

// Lists the items of every player in every own team, taking the edited team's from the plates so
// that unsaved choices count. A missing plate falls back to the stored item.
void Scene_SchoolEdit::ClickItemBtn(int _characterNo) {
  if (!IsButtonActive()) return;
  editCharacterNo = _characterNo;
  GameSaveData::ResetItemUseNumList();
  for (int slot = 0; slot < SchoolTeamStore::SCHOOL_NUM; ++slot) {
    for (int i = 0; i < MEMBER_NUM; ++i) {
      int item = slot == schoolNo && characterDataPlates[i] ? characterDataPlates[i]->GetCharacterData()->itemNo
                                                            : SchoolData::GetCharacterItemNo(slot, i);
      GameSaveData::SetItemUseNumList(slot, item);
    }
  }
  if (characterDataPlates[_characterNo])
    GameSaveData::schoolEditSelectItemNo = characterDataPlates[_characterNo]->GetCharacterData()->itemNo;
  OpenSubScreen(EDIT_TYPE::ITEM, Scene::ITEM_SELECT);
}

void Scene_SchoolEdit::ClickTeamStatusBtn() {
  if (!IsActive()) return;
  GameSaveData::SetSchoolEditTeamStatus(teamStatusParams);
  OpenSubScreen(EDIT_TYPE::TEAM_STATUS, Scene::TEAM_STATUS);
}

// Passes pointers to the plates' records rather than copies, which is why TakeBack copies before
// it writes.
void Scene_SchoolEdit::ClickPositionTypeCheckBtn() {
  if (!IsActive()) return;
  std::array<std::shared_ptr<SchoolTeamStore::CharacterData>, MEMBER_NUM> records{};
  for (int i = 0; i < MEMBER_NUM; ++i)
    if (characterDataPlates[i]) records[i] = characterDataPlates[i]->GetCharacterData();
  GameSaveData::SetSchoolEditSelectCharaData(records);
  OpenSubScreen(EDIT_TYPE::POSITION_TYPE_CHECK, Scene::POSITION_TYPE_CHECK);
}

void Scene_SchoolEdit::ClickHelpBtn() {
  if (!IsActive()) return;
  if (auto help = Scene_Help::Instance()) help->ShowHelp(Scene_Help::HelpType::SCHOOL_EDIT_MODE);
  ButtonSe();
}

// Writes the whole working copy to the own slot, then calls Save once after all the setters. It is
// refused while the pulldown moves.
void Scene_SchoolEdit::ClickDecisionBtn() {
  if (!IsActive() || isAnimationPulldown) return;
  SchoolData::SetSchoolName(schoolNo, FullName(), DataType::OWN, false);
  SchoolData::SetUniformNo(schoolNo, uniformNo, DataType::OWN, false);
  SchoolData::SetBallNo(schoolNo, ballNo, DataType::OWN, false);
  SchoolData::SetFormationNo(schoolNo, formationNo, DataType::OWN, false);
  SchoolData::SetGenderType(schoolNo, genderType, DataType::OWN, false);
  for (int i = 0; i < MEMBER_NUM; ++i) {
    if (!characterDataPlates[i]) continue;
    const SchoolTeamStore::CharacterData& c = *characterDataPlates[i]->GetCharacterData();
    SchoolData::SetCharacterData(schoolNo, i, c.name, c.uniformNumber, c.itemNo, DataType::OWN, false);
  }
  SchoolData::SetTeamStatusParams(schoolNo, teamStatusParams, DataType::OWN, false);
  // A team entered in the tournament also has records under the tournament types. They come after
  // the own record because both calls draw on it.
  if (SchoolData::IsUseTournament(schoolNo)) {
    SchoolData::SetSchoolData(schoolNo, DataType::OWN, 0, DataType::TOURNAMENT_OWN);
    // The stored number is forced into 0 to 7: 9 becomes 7, -1 becomes 0, and a missing preference
    // gives 0.
    int bracket = std::clamp(engine::PreferenceStore::Current().GetInt(PREF_TOURNAMENT_PT_NO, 0), 0, 7);
    SchoolData::SetSchoolData(schoolNo, DataType::OWN, bracket, DataType::TOURNAMENT);
  }
  engine::PreferenceStore::Current().Save();
  GameSaveData::isEditSchoolData = false;
  setup_dialog::Message(kSavedText, [this] { CallBackCompleteChange(); });
  ButtonSe();
}

// Goes back to where the edit was entered; after GAME_SETTING, the remaining entry scene, it
// starts the match instead.
void Scene_SchoolEdit::CallBackCompleteChange() {
  if (prevSceneType == Scene::ONLINE_BATTLE) return MoveScene(Scene::ONLINE_BATTLE);
  if (prevSceneType == Scene::SCHOOL_EDIT_SELECT) return MoveScene(Scene::SCHOOL_EDIT_SELECT);
  // The advert manager has no pre-match loading panel yet: the match starts at once.
  StartCallBack();
}

void Scene_SchoolEdit::StartCallBack() {
  StartMainGame();
}

void Scene_SchoolEdit::ClickReturnBtn() {
  if (!IsActive() || isAnimationPulldown) return;
  // An unsaved change asks for confirmation first, and the screen is left only from the dialog's
  // callback.
  if (CheckEditSchoolData()) setup_dialog::Confirm(setup_dialog::kDiscardEdit, [this] { ReturnScene(); });
  else ReturnScene();
  ButtonSe();
}

// Leaves at once, without the question that ClickReturnBtn asks about unsaved changes.
void Scene_SchoolEdit::LayerEnd(SceneManager::LayerCloseType) { ReturnScene(); }

void Scene_SchoolEdit::ReturnScene() {
  if (GameSaveData::CheckSelectMainGameMode(GameSaveData::MainGameMode::SCHOOL_EDIT)) MoveScene(Scene::SCHOOL_EDIT_SELECT);
  else if (GameSaveData::CheckSelectMainGameMode(GameSaveData::MainGameMode::NETWORK)) MoveScene(Scene::ONLINE_BATTLE);
  GameSaveData::isEditSchoolData = false;
}

// Compares the working copy with the store, which keeps the old values until the decision button
// is pressed. An edit that was undone by hand thus counts as no change. Missing plates are skipped
// here just as they are when saving.
bool Scene_SchoolEdit::CheckEditSchoolData() const {
  if (FullName() != SchoolData::GetSchoolName(schoolNo)) return true;
  if (uniformNo != SchoolData::GetUniformNo(schoolNo) || ballNo != SchoolData::GetBallNo(schoolNo) ||
      formationNo != SchoolData::GetFormationNo(schoolNo) || genderType != SchoolData::GetGenderType(schoolNo))
    return true;
  for (int i = 0; i < MEMBER_NUM; ++i) {
    if (!characterDataPlates[i]) continue;
    const SchoolTeamStore::CharacterData& c = *characterDataPlates[i]->GetCharacterData();
    if (c.name != SchoolData::GetCharacterName(schoolNo, i) ||
        c.uniformNumber != SchoolData::GetCharacterUniformNumber(schoolNo, i) ||
        c.itemNo != SchoolData::GetCharacterItemNo(schoolNo, i))
      return true;
  }
  return teamStatusParams != SchoolData::GetTeamStatusParams(schoolNo);
}

// The model is created on first use and then kept; later calls only dress it again. Without an
// anchor or a template there is no preview, and the rest of the screen works on.
void Scene_SchoolEdit::ChangeCharaMaterial(int _uniformNo, bool _isFemale) {
  if (!charaUniform && charaAnchor) {
    engine::GameObject* chara = gameObject().engine().templates().Instantiate(ResourceName::CHARA_UNIFORM, charaAnchor.get());
    if (chara) {
      chara->transform().SetLocalPosition({0, 0, 0});
      chara->transform().SetLocalScale({charaScale, charaScale, charaScale});
      charaUniform.Reset(chara->GetComponent<CharaUniform>());
    }
  }
  if (charaUniform) charaUniform->SetUniform(_uniformNo, _isFemale, false, false, 0);
}
