/*
 * Lets the player try formations and confirm or undo the choice. Each accepted tap is written at
 * once to the current store, the school edit buffer or the save data, while formationNoBuf keeps
 * the choice found by ResetData. Deciding leaves the written value in place, and returning writes
 * formationNoBuf back. The preview manager supplies the counts for the stock check.
 */
#include "setup/formation/Scene_FormationSelect.h"

#include <string>

#include "data/catalogue/FormationListManager.h"
#include "data/save/GameSaveData.h"
#include "engine/prefs/PreferenceStore.h"
#include "setup/catalogue/CatalogueRoutes.h"
#include "setup/common/Catalogues.h"
#include "setup/common/SetupDialog.h"

namespace {
using Scene = SceneManager::SceneType;
using Mode = GameSaveData::MainGameMode;
constexpr float kOnlineButtonTextSize = 6.5f;
constexpr float kTournamentButtonTextSize = 5.75f;

// Single mode uses slot -1 instead of a player number. Reading and writing both go through here,
// so they address the same slot.
int SavedPlayer() {
  return GameSaveData::CheckSelectMainGameMode(Mode::SINGLE) ? -1 : Scene_FormationSelect::PlayerNo();
}
}  // namespace

int Scene_FormationSelect::PlayerNo() { return GameSaveData::formationSelectPlayrNo; }

int Scene_FormationSelect::GetSelectFormationNo() {
  if (GameSaveData::isEditSchoolData) return GameSaveData::schoolEditSelectFormationNo;
  return GameSaveData::GetSelectFormationNo(SavedPlayer());
}

void Scene_FormationSelect::SetSelectFormationNo(int _no) {
  if (GameSaveData::isEditSchoolData) GameSaveData::schoolEditSelectFormationNo = _no;
  else GameSaveData::SetSelectFormationNo(_no, SavedPlayer());
}

// Takes the current choice as the one to restore on return. It is also passed as the team's own
// formation, so its copy is left out of the use count.
void Scene_FormationSelect::ResetData() {
  formationNoBuf = GetSelectFormationNo();
  if (formationSelectManager) formationSelectManager->SetFormationNo(formationNoBuf, formationNoBuf);
  // The frame and locks belong to grid buttons, so they are left alone until the grid exists.
  if (IsGridBuilt()) {
    MoveFrameTo(formationNoBuf);
    SetLocks([](int no) { return GameSaveData::IsUnlockFormation(no); });
  }
  if (scrollBar)
    scrollBar->SetActive(GameSaveData::isEditSchoolData || GameSaveData::CheckSelectMainGameMode(Mode::SINGLE));
}

std::vector<int> Scene_FormationSelect::GridOrder() {
  FormationListManager* formations = catalogues::Formations();
  return formations ? formations->GetSelectFormationOrder() : std::vector<int>{};
}

// The cast relies on the grid being built from the FormationSelectBtn template. The callback holds
// a bare this, so it must not run after the screen is gone.
void Scene_FormationSelect::SetUpButton(CatalogueSelectBtn& _button, int _btnNo, int _no) {
  static_cast<FormationSelectBtn&>(_button).SetData(
      _btnNo, _no, [this](int b, int n) { ClickFormationSelectBtn(b, n); }, GameSaveData::IsUnlockFormation(_no));
}

// The first tap on a locked formation previews and selects it like any other; a second tap while
// it is previewed opens the dialog on how to unlock it. ClickDecisionBtn therefore has to check
// the choice again.
void Scene_FormationSelect::ClickFormationSelectBtn(int _no, int _formationNo) {
  if (!CanTap()) return;
  bool unlocked = ButtonUnlocked(_no);
  bool previewed = formationSelectManager && formationSelectManager->GetSelectFormationNo() == _formationNo;
  if (unlocked || !previewed) SelectFormation(_no, _formationNo, unlocked);
  else OpenUnlockRouteDialog(_formationNo);
  ButtonSe();
}

void Scene_FormationSelect::SelectFormation(int _no, int _formationNo, bool) {
  // The entry choice, not the last tapped one, is passed as the team's own, because that is the
  // copy it held on arrival.
  if (formationSelectManager) formationSelectManager->SetFormationNo(_formationNo, formationNoBuf);
  SetSelectFormationNo(_formationNo);
  MoveFrameToButton(_no);
}

// The first match wins: a formation listed in both tables is sent to the expedition, and one
// listed in neither to the gacha.
void Scene_FormationSelect::OpenUnlockRouteDialog(int _formationNo) {
  using catalogue_routes::Check;
  if (auto text = GameDataParams::FORMATION_UNLOCK_DESC.TryGet(_formationNo))
    return setup_dialog::Route(std::string(*text), "全国遠征へ",
                               [] { Check(catalogue_routes::MoveSceneOnlineBattlePlain); }, kOnlineButtonTextSize);
  if (auto text = GameDataParams::FORMATION_TOURNAMENT_UNLOCK_DESC.TryGet(_formationNo))
    return setup_dialog::Route(std::string(*text), "トーナメント",
                               [] { Check(catalogue_routes::MoveSceneTournamentPlain); }, kTournamentButtonTextSize);
  setup_dialog::Route(setup_dialog::kGachaUnlock, "ガチャへ", [] { Check(catalogue_routes::MoveSceneGacha); });
}

// Refusals return before the button sound and any scene change. Outside the school editor only
// single mode goes on to start the game.
void Scene_FormationSelect::ClickDecisionBtn() {
  if (!IsActive()) return;
  if (!CheckUnlockRacket(GetSelectFormationNo())) return OpenDialogSeleCanNotUseRacket();
  // With 1 owned and 1 used by this team on entry, the count is 0 against 1 and the choice passes;
  // if another team uses it, 1 against 1 is refused.
  if (GameSaveData::isEditSchoolData && formationSelectManager && formationSelectManager->NotRestOfNum())
    return OpenDialogSeleNotRestOfNumFormation();
  if (GameSaveData::isEditSchoolData) MoveScene(Scene::SCHOOL_EDIT);
  else if (GameSaveData::CheckSelectMainGameMode(Mode::SINGLE)) StartCallBack();
  ButtonSe();
}

void Scene_FormationSelect::OpenDialogSeleCanNotUseRacket() { setup_dialog::Message(kLockedText); }

void Scene_FormationSelect::OpenDialogSeleNotRestOfNumFormation() { setup_dialog::Message(kNoStockText); }

// Each press adds one more copy of every formation. Saving waits until the loop ends, and
// ResetData then refreshes counts and locks, but also makes the current choice the one that return
// restores.
void Scene_FormationSelect::ClickAllUnlockFormationBtn() {
  FormationListManager* formations = catalogues::Formations();
  for (int no = 0; formations && no < formations->GetNum(); ++no) GameSaveData::AddFormationHaveNum(no, 1, false);
  engine::PreferenceStore::Current().Save();
  ResetData();
}

void Scene_FormationSelect::ReturnScene() {
  // Taps have already overwritten the stored choice, so it is put back before leaving.
  SetSelectFormationNo(formationNoBuf);
  MoveScene(GameSaveData::isEditSchoolData ? Scene::SCHOOL_EDIT : Scene::ITEM_SELECT);
}

void Scene_FormationSelect::StartCallBack() {
  StartMainGame();
}
