/*
 * Shows the reward pages for a level, one page at a time. Open picks the first page from the form
 * and the level, fills the number fields and lets the base class open it; ClickPageChange then
 * swaps in further pages through ShowPage. pageNo and isHelp carry the state between the two.
 * Which uniforms have been announced is kept in the preferences, and Start places the uniform
 * models on their anchors.
 */
#include "tournament/rewards/TournamentRewardDialog.h"

#include <string>

#include "data/school/SchoolData.h"
#include "data/tables/GameDataParams.h"
#include "data/tables/ResourceName.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PreferenceStore.h"

namespace {
constexpr auto& kUniforms = GameDataParams::UNIFORM_TOURNAMENT_UNLOCK_NEED_NUM;
}

int TournamentRewardDialog::RewardPoint(TournamentType _type) {
  const int level = static_cast<int>(_type);
  return level >= 0 && level < 3 ? REWARD_POINT[static_cast<std::size_t>(level)] : 0;
}

// One preference per uniform: number 7 would be stored under PREF_UNIFORM_GET_DIALOG_7, with 1
// meaning announced.
void TournamentRewardDialog::SetUniformGetDialog(int _uniformNo) {
  engine::PreferenceStore::Current().SetInt(std::string(PREF_UNIFORM_GET_DIALOG) + "_" + std::to_string(_uniformNo), 1);
}

bool TournamentRewardDialog::IsUniformGetDialog(int _uniformNo) {
  return engine::PreferenceStore::Current().GetInt(
             std::string(PREF_UNIFORM_GET_DIALOG) + "_" + std::to_string(_uniformNo), 0) == 1;
}

int TournamentRewardDialog::NationalWins() {
  return GameSaveDataTournament::GetTournamentVictoryNum(TournamentType::NATIONAL_COMPE);
}

// Row indexes the uniform table, whose values are the national wins needed.
bool TournamentRewardDialog::Reached(std::size_t _row) { return NationalWins() >= kUniforms.ValueAt(_row); }

// Hooks CloseComp to the base's close, so the light and the page-change button are off again
// before the next Open.
void TournamentRewardDialog::Awake() { OnCloseComplete = [this] { CloseComp(); }; }

void TournamentRewardDialog::SetPageChange(bool _shown) {
  if (pageChange) pageChange->SetActive(_shown);
}

void TournamentRewardDialog::Open(TournamentType _type, bool _help) {
  isHelp = _help;
  pageNo = 0;
  const bool national = _type == TournamentType::NATIONAL_COMPE;
  // National help gives 0 + 1 = 1, a regional result 2 + 0 = 2.
  const std::size_t first = (_help ? 0u : 2u) + (national ? 1u : 0u);
  for (const auto& page : dialogList)
    if (page) page->SetActive(false);
  // Sets the page as the base's dialog object; this must come before SimpleDialogBase::Open at the
  // end.
  SetDialog(dialogList[first].get());
  if (national && _help) SetPageChange(true);
  if (national && !_help) ChooseResultPage();
  for (const auto& text : pointText)
    if (text) text->SetText(std::to_string(RewardPoint(_type)) + "P");
  if (light) light->SetActive(true);
  for (const auto& text : tournamentVictoryNumText)
    if (text) text->SetText(std::to_string(NationalWins()) + "回");
  SimpleDialogBase::Open();
}

// A uniform is announced once, in the first result at or after its number of national wins.
void TournamentRewardDialog::ChooseResultPage() {
  for (std::size_t row = 0; row < kUniforms.Count(); ++row) {
    const int uniform = kUniforms.KeyAt(row);
    if (!Reached(row) || IsUniformGetDialog(uniform)) continue;
    // Marked as announced before the page is seen, and the loop ends here, so one Open marks at
    // most one uniform. pageNo keeps its row for ClickPageChange.
    SetUniformGetDialog(uniform);
    pageNo = static_cast<int>(row);
    SetPageChange(true);
    return;
  }
}

// Hides the current page and makes the new one the base's dialog object. The scale is set to 1 so
// that the page appears at full size whatever scale it had before.
void TournamentRewardDialog::ShowPage(engine::GameObject* _page) {
  if (GetDialog()) GetDialog()->SetActive(false);
  if (!_page) return;
  _page->transform().SetLocalScale({1, 1, 1});
  _page->SetActive(true);
  SetDialog(_page);
}

void TournamentRewardDialog::ClickPageChange() {
  // A click during the open or close animation is dropped, as it would swap the object being
  // animated.
  if (IsDialogAnimation()) return;
  auto page = [this](std::size_t set, int index) -> engine::GameObject* {
    if (set >= pageObjList.size() || index < 0) return nullptr;
    const auto& pages = pageObjList[set].page;
    return static_cast<std::size_t>(index) < pages.size() ? pages[static_cast<std::size_t>(index)].get() : nullptr;
  };
  // In help form pageNo counts the further pages already shown. With one such page, the first
  // click shows page 0, pageNo becomes 1 and the button goes away.
  if (isHelp) {
    ShowPage(page(0, pageNo));
    ++pageNo;
    if (pageObjList.empty() || pageNo >= static_cast<int>(pageObjList[0].page.size())) SetPageChange(false);
    return;
  }
  // In result form the button is active when ChooseResultPage found a uniform; without it there is
  // no page to turn to.
  if (!pageChange || !pageChange->activeSelf()) return;
  if (pageNo == 0) {
    ShowPage(page(1, 0));
    if (Reached(0)) {
      pageNo = 1;
    } else {
      SetPageChange(false);
    }
    return;
  }
  ShowPage(page(1, 1));
  SetPageChange(false);
}

void TournamentRewardDialog::CloseComp() {
  if (light) light->SetActive(false);
  SetPageChange(false);
}

void TournamentRewardDialog::Start() {
  charaUniforms.resize(charaAnchors.size());
  charaUniforms2.resize(charaAnchors2.size());
  // Anchors and table rows are paired by index, so models are placed when both counts agree and
  // otherwise not at all.
  if (kUniforms.Count() != charaAnchors.size()) return;
  const bool female = SchoolData::GetGenderType(0, SchoolData::DataType::TOURNAMENT_OWN) == SchoolData::GenderType::FEMALE;
  DressModels(charaAnchors, female);
  DressModels(charaAnchors2, female);
}

void TournamentRewardDialog::DressModels(const std::vector<engine::Ref<engine::GameObject>>& _anchors, bool _isFemale) {
  for (std::size_t row = 0; row < kUniforms.Count() && row < _anchors.size(); ++row)
    ChangeCharaMaterial(nullptr, _anchors[row].get(), kUniforms.KeyAt(row), _isFemale);
}

// With no _chara, a model is created as a child of the anchor at its position and dressed; a given
// _chara is dressed directly and the anchor is not used. If neither yields a CharaUniform, nothing
// happens.
void TournamentRewardDialog::ChangeCharaMaterial(CharaUniform* _chara, engine::GameObject* _anchor, int _uniformNo,
                                                 bool _isFemale) {
  if (!_chara && _anchor) {
    engine::GameObject* model = gameObject().engine().templates().Instantiate(
        ResourceName::CHARA_UNIFORM, _anchor->transform().position(), engine::Quaternion::identity(), _anchor);
    if (model) {
      model->transform().SetLocalScale({1, 1, 1});
      _chara = model->GetComponent<CharaUniform>();
    }
  }
  if (_chara) _chara->SetUniform(_uniformNo, _isFemale);
}
