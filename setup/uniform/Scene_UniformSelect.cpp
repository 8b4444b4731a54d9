/*
 * Runs the choice of a uniform, either for the school being edited or for a player's saved
 * selection, as GameSaveData::isEditSchoolData decides. ResetData notes the uniform worn on entry;
 * after that each accepted tap writes the new choice at once, and the preview, frame and
 * collaboration links follow it. The decision button checks the stored choice before leaving,
 * while ReturnScene first writes the entry uniform back. The gender flag is passed only to the
 * preview and grid characters and the gender picture.
 */
#include "setup/uniform/Scene_UniformSelect.h"

#include <string>

#include "data/catalogue/UniformListManager.h"
#include "data/save/GameSaveData.h"
#include "engine/device/DeviceServices.h"
#include "engine/prefs/PreferenceStore.h"
#include "setup/catalogue/CatalogueRoutes.h"
#include "setup/catalogue/HouseAdLinks.h"
#include "setup/common/Catalogues.h"
#include "setup/common/SetupDialog.h"
#include "setup/edit/Scene_SchoolEdit.h"

namespace {
using Scene = SceneManager::SceneType;
using Mode = GameSaveData::MainGameMode;

// SINGLE mode stores its uniform under -1 rather than a player number. The getter and the setter
// both go through here, so they reach the same slot.
int SavedPlayer() {
  return GameSaveData::CheckSelectMainGameMode(Mode::SINGLE) ? -1 : Scene_UniformSelect::PlayerNo();
}

// The school editor as the screen manager holds it, when it has been built.
Scene_SchoolEdit* Editor() {
  // Found by its object name among the manager's children; a missing manager, child or component
  // gives null, and Show then leaves the gender as it was.
  auto manager = SceneManager::Instance();
  engine::GameObject* editor = manager ? manager->gameObject().FindChild("Scene_SchoolEdit(Clone)") : nullptr;
  return editor ? editor->GetComponent<Scene_SchoolEdit>() : nullptr;
}
}  // namespace

int Scene_UniformSelect::PlayerNo() { return GameSaveData::uniformSelectPlayrNo; }

int Scene_UniformSelect::SelectUniformNo() {
  if (GameSaveData::isEditSchoolData) return GameSaveData::schoolEditSelectUniformNo;
  return GameSaveData::GetSelectUniformNo(SavedPlayer());
}

// Must branch exactly as SelectUniformNo does, or a choice would be written to one place and read
// from another.
void Scene_UniformSelect::SetSelectUniformNo(int _no) {
  if (GameSaveData::isEditSchoolData) GameSaveData::schoolEditSelectUniformNo = _no;
  else GameSaveData::SetSelectUniformNo(_no, SavedPlayer());
}

void Scene_UniformSelect::Show() {
  // The gender is taken over before the base class shows the screen, so characters dressed from
  // then on use it. Without an editor isFemale keeps its last value, false at first.
  if (Scene_SchoolEdit* editor = Editor()) {
    isFemale = editor->GenderType() == SchoolTeamStore::GenderType::FEMALE;
    SetGenderPicture();
  }
  CatalogueSelectScreen::Show();
}

void Scene_UniformSelect::SetGenderPicture() {
  if (genderSprite) genderSprite->SetSprite(isFemale ? "tex_female" : "tex_male");
}

void Scene_UniformSelect::ResetData() {
  // Read first, since the preview needs it as the uniform this team already wears. Running
  // ResetData again, as ClickAllUnlockUniformBtn does, makes the current choice the one that
  // ReturnScene restores.
  uniformNoBuf = SelectUniformNo();
  if (uniformSelectManager) uniformSelectManager->SetUniformNo(uniformNoBuf, uniformNoBuf, isFemale);
  ShowCollabo(uniformNoBuf);
  // Until the grid exists there is nothing to update here; SetUpButton gives each new button its
  // lock state and gender.
  if (IsGridBuilt()) {
    MoveFrameTo(uniformNoBuf);
    SetLocks([](int no) { return GameSaveData::IsUnlockUniform(no); });
    Redress();
  }
  if (scrollBar)
    scrollBar->SetActive(GameSaveData::isEditSchoolData || GameSaveData::CheckSelectMainGameMode(Mode::SINGLE));
}

// The cast relies on the grid being made from the "UniformSelectBtn" template, whose builder
// attaches this button type.
void Scene_UniformSelect::Redress() {
  for (auto& button : buttons)
    if (button) static_cast<UniformSelectBtn&>(*button).ChangeCharaMaterial(button->No(), isFemale);
}

// One button for every catalogue row: the last uniform of the order can be chosen like any other.
std::vector<int> Scene_UniformSelect::GridOrder() {
  UniformListManager* uniforms = catalogues::Uniforms();
  return uniforms ? uniforms->GetSelectuniformOrder() : std::vector<int>{};
}

void Scene_UniformSelect::SetUpButton(CatalogueSelectBtn& _button, int _btnNo, int _no) {
  static_cast<UniformSelectBtn&>(_button).SetData(
      _btnNo, _no, isFemale, [this](int b, int n) { ClickUniformSelectBtn(b, n); }, GameSaveData::IsUnlockUniform(_no));
}

void Scene_UniformSelect::ShowCollabo(int _uniformNo) {
  // Anchor i belongs to collaboNoData[i], so uniform 46 shows anchor 4 and hides the others. A
  // number outside the table hides them all; the shorter list ends the loop.
  for (std::size_t i = 0; i < collaboAnchorList.size() && i < collaboNoData.size(); ++i)
    if (collaboAnchorList[i]) collaboAnchorList[i]->SetActive(collaboNoData[i] == _uniformNo);
}

void Scene_UniformSelect::ClickUniformSelectBtn(int _no, int _uniformNo) {
  if (!CanTap()) return;
  bool unlocked = ButtonUnlocked(_no);
  // A locked uniform takes two taps: the first previews and selects it, the second, finding it
  // already previewed, explains how to unlock it. An unlocked one is selected on every tap.
  bool previewed = uniformSelectManager && uniformSelectManager->GetSelectUniformNo() == _uniformNo;
  if (unlocked || !previewed) SelectUniform(_no, _uniformNo, unlocked);
  else OpenUnlockRouteDialog(_uniformNo);
  ShowCollabo(_uniformNo);
  ButtonSe();
}

void Scene_UniformSelect::SelectUniform(int _no, int _uniformNo, bool) {
  // The preview gets the entry uniform as the one now worn, not the last tapped one, so this
  // team's own copy is counted correctly.
  if (uniformSelectManager) uniformSelectManager->SetUniformNo(_uniformNo, uniformNoBuf, isFemale);
  // Written even for a locked uniform; ClickDecisionBtn is where the choice is checked.
  SetSelectUniformNo(_uniformNo);
  MoveFrameToButton(_no);
}

void Scene_UniformSelect::OpenUnlockRouteDialog(int _uniformNo) {
  using catalogue_routes::Check;
  // The first table that holds the number decides the text and the destination, so the order
  // matters if a uniform is in several. One found in none of the three is sent to the gacha.
  if (auto text = GameDataParams::UNIFORM_UNLOCK_DESC.TryGet(_uniformNo))
    return setup_dialog::Route(std::string(*text), "全国遠征へ", [] { Check(catalogue_routes::MoveSceneOnlineBattle); });
  if (auto text = GameDataParams::UNIFORM_1VS1_UNLOCK_DESC.TryGet(_uniformNo))
    return setup_dialog::Route(std::string(*text), "1VS1対戦へ", [] { Check(catalogue_routes::MoveSceneRandomMatch); });
  if (auto text = GameDataParams::UNIFORM_TOURNAMENT_UNLOCK_DESC.TryGet(_uniformNo))
    return setup_dialog::Route(std::string(*text), "トーナメント", [] { Check(catalogue_routes::MoveSceneTournament); });
  setup_dialog::Route(setup_dialog::kGachaUnlock, "ガチャへ", [] { Check(catalogue_routes::MoveSceneGacha); });
}

void Scene_UniformSelect::ClickGenderBtn() {
  if (!IsActive()) return;
  isFemale = !isFemale;
  // Only the clothes change here. SetUniformNo would also restart the rotation and count the stock
  // again.
  if (uniformSelectManager) uniformSelectManager->ChangeCharaMaterial(uniformSelectManager->GetSelectUniformNo(), isFemale);
  Redress();
  SetGenderPicture();
  ButtonSe();
}

void Scene_UniformSelect::ClickDecisionBtn() {
  if (!IsActive()) return;
  if (!CheckUnlockRacket(SelectUniformNo())) return OpenDialogSeleCanNotUseRacket();
  // Stock matters only in the school editor. The counts are those of the last SetUniformNo: with 2
  // owned and 2 worn by other teams, the choice is refused.
  if (GameSaveData::isEditSchoolData && uniformSelectManager && uniformSelectManager->NotRestOfNum())
    return OpenDialogSeleNotRestOfNumUniform();
  // The editor gets its screen back, SINGLE mode goes straight into the game, and other modes go
  // on to item selection.
  if (GameSaveData::isEditSchoolData) MoveScene(Scene::SCHOOL_EDIT);
  else if (GameSaveData::CheckSelectMainGameMode(Mode::SINGLE)) StartCallBack();
  else MoveScene(Scene::ITEM_SELECT);
  ButtonSe();
}

void Scene_UniformSelect::OpenDialogSeleCanNotUseRacket() { setup_dialog::Message(kLockedText); }

void Scene_UniformSelect::OpenDialogSeleNotRestOfNumUniform() { setup_dialog::Message(kNoStockText); }

void Scene_UniformSelect::ClickCollaboButton(int _no) {
  if (!IsActive()) return;
  // Accepts 0 to 13, the indexes of COLLABO_APP_TYPE. Another number opens nothing, though the
  // button sound still plays.
  if (_no >= 0 && _no < static_cast<int>(COLLABO_APP_TYPE.size()))
    engine::DeviceServices::Current().urlOpener().Open(house_ad_links::GetAppUrl(COLLABO_APP_TYPE[_no]));
  ButtonSe();
}

void Scene_UniformSelect::ClickAllUnlockUniformBtn() {
  UniformListManager* uniforms = catalogues::Uniforms();
  // Without a catalogue the loop is skipped, but the save and the refresh still run. Saving once
  // after the loop covers all the additions.
  for (int no = 0; uniforms && no < uniforms->GetNum(); ++no) GameSaveData::AddUniformHaveNum(no, 1, false);
  engine::PreferenceStore::Current().Save();
  ResetData();
}

void Scene_UniformSelect::ReturnScene() {
  // Taps have already overwritten the stored choice, so it has to be put back before the screen is
  // left.
  SetSelectUniformNo(uniformNoBuf);
  MoveScene(GameSaveData::isEditSchoolData ? Scene::SCHOOL_EDIT : Scene::ITEM_SELECT);
}

void Scene_UniformSelect::StartCallBack() {
  StartMainGame();
}
