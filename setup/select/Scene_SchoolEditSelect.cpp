/*
 * Runs the screen where teams are picked for a match, an event or the editor. Show rebuilds the
 * state from the main game mode, and taps on the cards come back through callbacks to
 * ClickSelectBtn. In the match modes SelectSchool stores a pick for the side in nowPlayerNo,
 * ClickDecisionBtn confirms it and passes to the undecided side, and ClickAreaSelectBtn saves once
 * both are confirmed. In the other modes both sides start as confirmed, so one tap picks, saves
 * and leaves. isSelectSchool tells whether a side's selectSchoolNo counts yet.
 */
#include "setup/select/Scene_SchoolEditSelect.h"

#include "data/save/GameSaveData.h"
#include "data/school/SchoolData.h"
#include "engine/sprite/SlicedSprite.h"
#include "engine/tween/TweenSystem.h"
#include "framework/core/CAC.h"
#include "framework/widgets/ButtonController.h"
#include "setup/common/SetupDialog.h"
#include "setup/details/SchoolDetailsDialog.h"
#include "setup/select/GameWatchingMode.h"
#include "setup/select/SchoolSelectBtn.h"
#include "services/ads/AdManager.h"

namespace {

using Mode = GameSaveData::MainGameMode;
using Scene = SceneManager::SceneType;
using Data = SchoolData::DataType;

// Marks that the current side has picked nothing. The tap itself is turned away by the check in
// ClickDecisionBtn, not by the alpha.
constexpr float kDimmedAlpha = 0.5f;
// Together with the fade time, the hint stays full for 4 seconds and is gone after 6, unless a tap
// on the watching button starts the fade sooner.
constexpr float kBaloonDelay = 4.0f;
constexpr float kBaloonFadeTime = 2.0f;

bool Is(Mode mode) { return GameSaveData::CheckSelectMainGameMode(mode); }

void SetVisible(engine::GameObject* object, bool visible) {
  if (object) object->SetActive(visible);
}

// Switches the component's whole object, not just the component, and skips an unset reference, so
// callers need no check of their own.
template <class T>
void SetVisible(const engine::Ref<T>& component, bool visible) {
  if (component) component->gameObject().SetActive(visible);
}

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

}  // namespace

bool Scene_SchoolEditSelect::IsMatchMode() { return Is(Mode::SINGLE) || Is(Mode::MULTI); }

AudioManager::BGM_INDEX Scene_SchoolEditSelect::Music() const {
  return IsMatchMode() ? AudioManager::BGM_INDEX::MENU : AudioManager::BGM_INDEX::TEAM_EDIT;
}

void Scene_SchoolEditSelect::Show() {
  ResetData();
  ShowBottomBanner();
}

// For a match, side 0's old selectSchoolNo is left in place: isSelectSchool is false, so the
// confirm flow ignores the number until a new pick overwrites it.
void Scene_SchoolEditSelect::ResetData() {
  nowPlayerNo = 0;
  isUseNationalExpedition.fill(false);
  isUseTournament.fill(false);
  if (IsMatchMode()) {
    isDecisionPlayer = {false, false};
    isSelectSchool = {false, false};
    SetVisible(selectFrameAnchor.get(), false);
    SetVisible(decisionBtn, true);
    SetDecisionAlpha(kDimmedAlpha);
    currentChooseNo = 0;
    if (Is(Mode::SINGLE)) {
      // The second side is preset to the generated team, but isSelectSchool[1] stays false until
      // side 0 confirms and ClickDecisionBtn selects this slot for it.
      selectSchoolNo[1] = LEAVE_SCHOOL_NO;
      SetWatchingButton(GameWatchingMode::Get());
      SetBaloonAlpha(1.0f);
      FadeBaloon(kBaloonDelay);
    }
  } else {
    // Both sides count as confirmed here, so no confirm step is needed and only selectSchoolNo[0]
    // is used.
    isDecisionPlayer = {true, true};
    isSelectSchool = {true, true};
    SetVisible(decisionBtn, false);
    SetVisible(selectFrameAnchor.get(), false);
    currentChooseNo = SchoolData::GetSelectSchoolNo(2);
    selectSchoolNo[0] = currentChooseNo;
    for (int slot = 0; slot < SCHOOL_SLOT_NUM; ++slot) {
      // The flag of the event being entered is dropped, so its own team shows no badge for it and
      // can be chosen again. In NETWORK a slot in both events keeps only isUseTournament, which is
      // the flag IsRefusedByEvent tests there.
      isUseNationalExpedition[slot] = SchoolData::IsUseNationalExpedition(slot, Data::OWN) && !Is(Mode::NETWORK);
      isUseTournament[slot] = SchoolData::IsUseTournament(slot, Data::OWN) && !Is(Mode::TOURNAMENT);
    }
  }
  // This derives the prompt from whatever picture was showing before, so ShowPrompt must run after
  // it to bring the match prompt back to side 0.
  ChangePlayerTextureType(GameWatchingMode::Get());
  engine::Ref<Scene_SchoolEditSelect> self(this);
  for (int i = 0; i < SCHOOL_SLOT_NUM; ++i) {
    if (!selectBtnList[i]) continue;
    selectBtnList[i]->SetData(
        i, [self](int no) { if (self) self->ClickSelectBtn(no); },
        [self](int no) { if (self) self->ClickDetailsBtn(no); }, isUseNationalExpedition[i], isUseTournament[i]);
  }
  for (auto& mark : playerMark) SetVisible(mark, false);
  SetVisible(pleaseChoiceSchool, IsMatchMode());
  ShowPrompt(nowPlayerNo);
  if (pleaseChoiceEditSchool) pleaseChoiceEditSchool->SetActive(!IsMatchMode());
  if (pleaseChoiceEditSchoolText) {
    pleaseChoiceEditSchoolText->SetText(" ");
    if (Is(Mode::NETWORK)) {
      pleaseChoiceEditSchoolText->SetText("全国遠征に行くチームを\n選択してください");
    } else if (Is(Mode::TOURNAMENT)) {
      pleaseChoiceEditSchoolText->SetText("トーナメントに挑戦するチームを\n選択してください");
    } else if (Is(Mode::SCHOOL_EDIT)) {
      pleaseChoiceEditSchoolText->SetText("編成するチームを選択してください");
    } else {
      pleaseChoiceEditSchoolText->SetText("使用するチームを選択してください");
    }
  }
  SetVisible(gameWatchingAnchor.get(), Is(Mode::SINGLE));
  // Outside the match modes the cards sit 25 lower, and the fifth slot's button is hidden below.
  if (layoutAnchor) layoutAnchor->transform().SetLocalPosition({0, IsMatchMode() ? 0.0f : -25.0f, 0});
  SetVisible(playerBtnAnchor.get(), false);
  UpdateSelectFramePos(currentChooseNo);
  SetVisible(areaSelectBtn, false);
  SetVisible(leaveBtn, IsMatchMode());
}

// The prompt picture of the match modes for side `_playerNo`.
void Scene_SchoolEditSelect::ShowPrompt(int _playerNo) {
  // While watching, side 0 gets "please_team_select_2" and side 1 "please_team_select_3"; MULTI
  // uses 0 and 1 for the same sides. Modes without sides leave the picture alone.
  if (Is(Mode::SINGLE) && GameWatchingMode::Get()) {
    SetPrompt("please_team_select_" + std::to_string(_playerNo + 2));
  } else if (Is(Mode::SINGLE)) {
    SetPrompt(_playerNo != 0 ? "please_team_select_com" : "please_team_select_0");
  } else if (Is(Mode::MULTI)) {
    SetPrompt("please_team_select_" + std::to_string(_playerNo));
  }
}

void Scene_SchoolEditSelect::SetPrompt(const std::string& _name) {
  if (pleaseChoiceSchool) pleaseChoiceSchool->SetSprite(_name);
}

// Fades the button and its caption together. The caption is looked up by child name, as a sprite
// called "Text" or a label called "BtnTextMeshPro", and a name that isn't found is skipped.
void Scene_SchoolEditSelect::SetDecisionAlpha(float _alpha) {
  if (!decisionBtn) return;
  engine::Color color = decisionBtn->Color();
  color.a = _alpha;
  decisionBtn->SetColor(color);
  engine::GameObject& button = decisionBtn->gameObject();
  if (engine::GameObject* text = button.FindChild("Text")) {
    if (auto* sprite = text->GetComponent<engine::Sprite>()) sprite->SetColor({1, 1, 1, _alpha});
  }
  if (engine::GameObject* text = button.FindChild("BtnTextMeshPro")) {
    if (auto* label = text->GetComponent<engine::TextRenderer>()) label->SetColor({1, 1, 1, _alpha});
  }
}

void Scene_SchoolEditSelect::SetWatchingButton(bool _on) {
  if (gameWatchingBtn) gameWatchingBtn->SetTextureName(_on ? "underlay57" : "underlay56");
  SetVisible(gameWatchingTextOn.get(), _on);
  SetVisible(gameWatchingTextOff.get(), !_on);
}

// The labels keep their own colour and change only in alpha, while the bubble itself is set to
// white with the new alpha.
void Scene_SchoolEditSelect::SetBaloonAlpha(float _alpha) {
  if (!gameWatchingBtnBaloon) return;
  gameWatchingBtnBaloon->SetColor({1, 1, 1, _alpha});
  for (auto* label : gameWatchingBtnBaloon->gameObject().GetComponentsInChildren<engine::TextRenderer>(true)) {
    engine::Color color = label->color();
    color.a = _alpha;
    label->SetColor(color);
  }
}

void Scene_SchoolEditSelect::FadeBaloon(float _delay) {
  if (!gameWatchingBtnBaloon) return;
  engine::GameObject& baloon = gameWatchingBtnBaloon->gameObject();
  auto& tweens = engine::TweenSystem::Of(gameObject().engine());
  // An earlier fade must end first, or two tweens would write the alpha in turn. The new one
  // starts from the current alpha, so a tap in the middle of a fade causes no jump back to full.
  tweens.Stop(baloon);
  engine::Ref<Scene_SchoolEditSelect> self(this);
  tweens.ValueTo(&baloon, gameWatchingBtnBaloon->color().a, 0.0f, [self](float a) {
         if (self) self->SetBaloonAlpha(a);
       })
      .Time(kBaloonFadeTime)
      .Delay(_delay);
}

// Returns null for a number that has no object, including the -1 that currentChooseNo holds after
// a confirmation. ClickSelectBtn relies on this to reject bad slot numbers.
engine::GameObject* Scene_SchoolEditSelect::SlotObject(int _btnNo) const {
  if (_btnNo == LEAVE_SCHOOL_NO) return leaveBtn ? &leaveBtn->gameObject() : nullptr;
  if (_btnNo < 0 || _btnNo >= SCHOOL_SLOT_NUM || !selectBtnList[_btnNo]) return nullptr;
  return &selectBtnList[_btnNo]->gameObject();
}

namespace {

// The frame around a chosen slot stands this far out of the slot's panel on every side.
constexpr float kFrameMargin = 11.0f;
// A side's mark sits on the slot's top edge, this far in from its corner.
constexpr float kMarkInset = 55.0f;

engine::Vector2 SlotSize(const engine::GameObject& slot) {
  const auto* panel = slot.GetComponent<engine::SlicedSprite>();
  return panel ? panel->dimensions() : engine::Vector2{};
}

}  // namespace

// The frame takes the chosen slot's own size: the team cards and the smaller おまかせ button differ.
void Scene_SchoolEditSelect::UpdateSelectFramePos(int _btnNo) {
  engine::GameObject* slot = SlotObject(_btnNo);
  if (!selectFrameAnchor || !slot) return;
  // The frame becomes a child of the slot, so it follows the slot's position; resetting position
  // and scale centres it there. A 290 by 300 panel then gets a 312 by 322 frame.
  selectFrameAnchor->SetParent(slot, false);
  selectFrameAnchor->transform().SetLocalPosition({0, 0, 0});
  selectFrameAnchor->transform().SetLocalScale({1, 1, 1});
  engine::Vector2 size = SlotSize(*slot);
  auto* frame = selectFrameAnchor->GetComponent<engine::SlicedSprite>();
  if (frame && size.x > 0.0f) frame->SetDimensions({size.x + 2 * kFrameMargin, size.y + 2 * kFrameMargin});
}

// On the slot's top edge, the first side's mark to the left, the second's to the right, clear of
// the slot's title and inside its edges whatever the slot's size.
void Scene_SchoolEditSelect::UpdatePlayerMarkPos(int _playerNo, int _btnNo) {
  engine::GameObject* slot = SlotObject(_btnNo);
  auto& mark = playerMark[static_cast<std::size_t>(_playerNo)];
  if (!mark || !slot) return;
  engine::GameObject& object = mark->gameObject();
  // Without a panel size the mark keeps its present local position. For a 290 by 300 panel, x is
  // 145 - 55 = 90, negative for side 0, and y is 150; z is kept in both cases.
  engine::Vector3 at = object.transform().localPosition();
  engine::Vector2 size = SlotSize(*slot);
  if (size.x > 0.0f) {
    at.x = (_playerNo == 0 ? -1.0f : 1.0f) * (size.x * 0.5f - kMarkInset);
    at.y = size.y * 0.5f;
  }
  object.SetParent(slot, false);
  object.transform().SetLocalPosition(at);
  object.transform().SetLocalScale({1, 1, 1});
}

// Swaps marks, side buttons and prompt to match who plays each side. It takes the new watching
// state as an argument because ClickGameWatchingBtn calls it before storing that state.
void Scene_SchoolEditSelect::ChangePlayerTextureType(bool _gameWatching) {
  auto setMark = [this](int i, const std::string& name) {
    if (playerMark[i]) playerMark[i]->SetSprite(name);
  };
  auto setButton = [this](int i, const std::string& name) {
    if (playerBtn[i]) playerBtn[i]->SetTextureName(name);
  };
  std::string prompt = pleaseChoiceSchool ? pleaseChoiceSchool->currentName() : "";
  if (Is(Mode::MULTI)) {
    for (int i = 0; i < 2; ++i) {
      setMark(i, "mark_player_" + std::to_string(i));
      setButton(i, "btn_player_" + std::to_string(i));
    }
    SetPrompt("please_team_select_" + std::to_string(nowPlayerNo));
  } else if (Is(Mode::SINGLE) && !_gameWatching) {
    setMark(0, "mark_player_0");
    setMark(1, "mark_com");
    setButton(0, "btn_player_0");
    setButton(1, "btn_com");
    // The old picture's name tells which side is choosing. Turning the mode off maps
    // "please_team_select_3" to the com prompt and "please_team_select_2" to side 0's; turning it
    // on maps them the other way.
    SetPrompt(Contains(prompt, "3") ? "please_team_select_com" : "please_team_select_0");
  } else if (Is(Mode::SINGLE)) {
    for (int i = 0; i < 2; ++i) {
      setMark(i, "mark_com_" + std::to_string(i));
      setButton(i, "btn_com_" + std::to_string(i));
    }
    SetPrompt(Contains(prompt, "com") ? "please_team_select_3" : "please_team_select_2");
  }
}

// A team may not be in both events at once: a slot in a tournament is refused for NETWORK, and a
// slot on an expedition is refused for TOURNAMENT. The fifth slot is out of the flags' range and
// is not refused here.
bool Scene_SchoolEditSelect::IsRefusedByEvent(int _btnNo) const {
  if (_btnNo < 0 || _btnNo >= SCHOOL_SLOT_NUM) return false;
  return (Is(Mode::NETWORK) && isUseTournament[_btnNo]) || (Is(Mode::TOURNAMENT) && isUseNationalExpedition[_btnNo]);
}

void Scene_SchoolEditSelect::ClickSelectBtn(int _btnNo) {
  if (!IsActive() || !SlotObject(_btnNo)) return;
  // The generated team plays matches only; no event or edit can take it.
  if (!IsMatchMode() && _btnNo == LEAVE_SCHOOL_NO) return;
  if (IsRefusedByEvent(_btnNo)) {
    setup_dialog::Message(EVENT_REFUSAL_TEXT);
    return;
  }
  // Once both sides of a match are confirmed, a tap changes no pick; a side must first be reopened
  // through ClickPlayerBtn. The other modes start confirmed, so they have to bypass this test.
  if (!IsMatchMode() || !IsAllPlayerDecision()) SelectSchool(_btnNo);
  if (!IsMatchMode()) {
    SaveSelectSchoolNo();
    MoveNextByMode();
  }
  ButtonSe();
}

// Writes to the side in nowPlayerNo, so a caller choosing for another side must call ChangePlayer
// first. In a match it also moves that side's mark, shows the frame and brightens the confirm
// button; picking again just overwrites the number.
void Scene_SchoolEditSelect::SelectSchool(int _no) {
  currentChooseNo = _no;
  if (IsMatchMode()) {
    UpdatePlayerMarkPos(nowPlayerNo, _no);
    SetVisible(playerMark[static_cast<std::size_t>(nowPlayerNo)], true);
    SetDecisionAlpha(1.0f);
    UpdateSelectFramePos(_no);
    SetVisible(selectFrameAnchor.get(), true);
  }
  selectSchoolNo[static_cast<std::size_t>(nowPlayerNo)] = _no;
  isSelectSchool[static_cast<std::size_t>(nowPlayerNo)] = true;
}

void Scene_SchoolEditSelect::ClickDetailsBtn(int _no) {
  if (!IsActive()) return;
  if (auto dialog = CAC::SDD()) dialog->OpenDialog(_no, Data::OWN);
  ButtonSe();
}

// Also returns 0 when both sides are confirmed, so check IsAllPlayerDecision first, as
// ClickDecisionBtn does.
int Scene_SchoolEditSelect::GetNoDecisionPlayerNo() const {
  for (int i = 0; i < 2; ++i) {
    if (!isDecisionPlayer[static_cast<std::size_t>(i)]) return i;
  }
  return 0;
}

void Scene_SchoolEditSelect::ClickDecisionBtn() {
  if (!IsActive() || !isSelectSchool[static_cast<std::size_t>(nowPlayerNo)]) return;
  isDecisionPlayer[static_cast<std::size_t>(nowPlayerNo)] = true;
  if (!IsAllPlayerDecision()) {
    playerNoTemp = GetNoDecisionPlayerNo();
    ChangePlayer(playerNoTemp);
    // The CPU's side starts with a slot already selected, 4 on the first pass, so it can be
    // confirmed without a tap on a card. In MULTI the second player starts with nothing selected
    // and a dimmed button.
    if (Is(Mode::SINGLE)) SelectSchool(selectSchoolNo[static_cast<std::size_t>(playerNoTemp)]);
  } else if (!IsMatchMode()) {
    MoveNextByMode();
  } else {
    // The generated team has to exist before the match, and one call is made even if both sides
    // took slot 4.
    if (selectSchoolNo[0] == LEAVE_SCHOOL_NO || selectSchoolNo[1] == LEAVE_SCHOOL_NO) SchoolData::CreateLeaveData(2);
    SetVisible(areaSelectBtn, true);
    SetVisible(decisionBtn, false);
    SetVisible(pleaseChoiceSchool, false);
    SetVisible(gameWatchingAnchor.get(), false);
    // The fade is stopped before the alpha goes to 0, otherwise its next step would bring the hint
    // back. It then stays invisible when ChangePlayer shows the watching button again.
    if (gameWatchingBtnBaloon) engine::TweenSystem::Of(gameObject().engine()).Stop(gameWatchingBtnBaloon->gameObject());
    SetBaloonAlpha(0.0f);
    SetVisible(playerBtnAnchor.get(), true);
    SetVisible(selectFrameAnchor.get(), false);
  }
  currentChooseNo = -1;
  ButtonSe();
}

// Makes one side undecided and undoes the final layout of ClickDecisionBtn: prompt, watching
// button and confirm button return, while the court and side buttons go. The other side's
// confirmation is untouched, so after reopening one side a single confirmation completes the pair
// again.
void Scene_SchoolEditSelect::ChangePlayer(int _no) {
  std::size_t side = static_cast<std::size_t>(_no);
  isDecisionPlayer[side] = false;
  if (isSelectSchool[side]) UpdateSelectFramePos(selectSchoolNo[side]);
  SetVisible(selectFrameAnchor.get(), isSelectSchool[side]);
  SetDecisionAlpha(isSelectSchool[side] ? 1.0f : kDimmedAlpha);
  SetVisible(playerMark[side], isSelectSchool[side]);
  SetVisible(pleaseChoiceSchool, true);
  ShowPrompt(_no);
  SetVisible(gameWatchingAnchor.get(), Is(Mode::SINGLE));
  SetVisible(areaSelectBtn, false);
  SetVisible(decisionBtn, true);
  nowPlayerNo = _no;
  SetVisible(playerBtnAnchor.get(), false);
}

void Scene_SchoolEditSelect::ClickPlayerBtn(int _no) {
  if (!IsActive() || _no < 0 || _no > 1) return;
  ChangePlayer(_no);
  ButtonSe();
}

void Scene_SchoolEditSelect::ClickAreaSelectBtn() {
  if (!IsActive()) return;
  SaveSelectSchoolNo();
  MoveScene(Scene::AREA_SELECT);
  ButtonSe();
}

void Scene_SchoolEditSelect::SaveSelectSchoolNo() {
  if (IsMatchMode()) {
    // Entries 0 and 1 hold the two match sides. Entry 2 is the one ResetData reads outside the
    // match modes, so a match in which side 0 took own slot 3 also preselects slot 3 there.
    SchoolData::SetSelectSchoolNo(selectSchoolNo[0], 0, true);
    SchoolData::SetSelectSchoolNo(selectSchoolNo[1], 1, true);
  }
  // The edited or entered team is always an own slot: a generated team on side 0 would
  // otherwise send the next edit to a slot that does not exist.
  if (selectSchoolNo[0] >= 0 && selectSchoolNo[0] < SCHOOL_SLOT_NUM) SchoolData::SetSelectSchoolNo(selectSchoolNo[0], 2, true);
}

void Scene_SchoolEditSelect::MoveNextByMode() {
  if (Is(Mode::NETWORK)) {
    MoveScene(Scene::ONLINE_BATTLE);
  } else if (Is(Mode::TOURNAMENT)) {
    MoveScene(Scene::TOURNAMENT);
  } else if (Is(Mode::SCHOOL_EDIT)) {
    MoveScene(Scene::SCHOOL_EDIT);
  } else {
    MoveScene(Scene::AREA_SELECT);
  }
}

void Scene_SchoolEditSelect::ClickReturnBtn() {
  if (!IsActive()) return;
  ReturnScene();
  ButtonSe();
}

// Leaves without saving the pick. In NETWORK this leads to the same scene as choosing a team, and
// the missing save is the difference.
void Scene_SchoolEditSelect::ReturnScene() {
  if (IsMatchMode()) {
    MoveScene(Scene::GAME_SETTING);
  } else if (Is(Mode::NETWORK)) {
    MoveScene(Scene::ONLINE_BATTLE);
  } else if (Is(Mode::TOURNAMENT)) {
    // Backing out before entering a team gives up the tournament just opened; a tournament
    // already under way keeps its progress.
    if (!GameSaveData::IsTournamentPt()) GameSaveData::ResetTournamentData(GameSaveData::TournamentType::MAX);
    MoveScene(Scene::EVENT_SELECT);
  } else {
    MoveScene(Scene::TITLE);
  }
}

void Scene_SchoolEditSelect::ClickGameWatchingBtn() {
  if (!Is(Mode::SINGLE)) return;
  // Using the button makes the hint pointless, so it starts to fade at once instead of waiting out
  // the delay.
  FadeBaloon(0.0f);
  bool was = GameWatchingMode::Get();
  setup_dialog::Message(was ? "観戦モードをOFFに\n設定しました" : "観戦モードをONに\n設定しました");
  SetWatchingButton(!was);
  ChangePlayerTextureType(!was);
  GameWatchingMode::Set(!was);
  ButtonSe();
}

void Scene_SchoolEditSelect::ClickLockBtn(int) {
  if (IsActive()) ButtonSe();
}

void Scene_SchoolEditSelect::LayerEnd(SceneManager::LayerCloseType) {
  auto ads = AdManager::instance;
  // While the native ad is showing, the close request is ignored and the screen stays.
  if (ads && ads->IsShowNativeAd(0)) return;
  ReturnScene();
}

void Scene_SchoolEditSelect::StartCallBack() {
  if (auto manager = SceneManager::Instance()) manager->HideLoadingText();
  MoveScene(Scene::MAIN_GAME);
}

// Slot 4 gives false, since only the four own teams have a SchoolSelectBtn to ask.
bool Scene_SchoolEditSelect::CheckUnlockEditLimit(int _schoolNo) const {
  if (_schoolNo < 0 || _schoolNo >= SCHOOL_SLOT_NUM || !selectBtnList[_schoolNo]) return false;
  return selectBtnList[_schoolNo]->IsUnlock();
}
