/*
 * Grants the uniforms earned by total wins and shows a pop-up for them one at a time.
 * ShowRewardDialog asks CheckReward, which both grants a reward and marks it as received in the
 * preference store. Closing the pop-up waits for it to shrink and calls ShowRewardDialog again, so
 * outstanding rewards follow one another until none is left.
 */
#include "online/lobby/OnlineRewardManager.h"

#include "data/dressing/CharaUniform.h"
#include "data/save/GameSaveData.h"
#include "data/school/SchoolData.h"
#include "data/tables/GameDataParams.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/sprite/RichLabel.h"
#include "engine/tween/Tween.h"
#include "online/Scene_Online.h"
#include "online/profile/OnlineUserData.h"

namespace {

constexpr int kOwnTeamNum = 4;

engine::PreferenceStore& Prefs() { return engine::PreferenceStore::Current(); }

}  // namespace

bool OnlineRewardManager::IsAlreadyGetReward(int no) { return Prefs().GetInt(RewardKey(no), 0) == 1; }

void OnlineRewardManager::GetRewardFlg(int no) {
  Prefs().SetInt(RewardKey(no), 1);
  Prefs().Save();
}

// Searches own teams 0 to 3 and answers for the first one in use for the expedition; an empty
// result means no such team, which callers must tell apart from a male team's false.
std::optional<bool> OnlineRewardManager::IsRegisteredTeamFemale() {
  using DataType = SchoolData::DataType;
  for (int n = 0; n < kOwnTeamNum; ++n) {
    if (SchoolData::IsUseNationalExpedition(n, DataType::OWN)) {
      return SchoolData::GetGenderType(n, DataType::OWN) == SchoolData::GenderType::FEMALE;
    }
  }
  return std::nullopt;
}

// This is more than a test: it grants the first outstanding reward and stops. If the wins reach
// two unreceived thresholds, this call grants the one earlier in the table and the next call the
// other.
bool OnlineRewardManager::CheckReward() {
  mGetRewardFlg = false;
  const auto& table = GameDataParams::UNIFORM_UNLOCK_NEED_NUM;
  // Until the user's data exists the wins count as 0, so no reward with a positive threshold is
  // granted.
  const int totalWin = mSceneOnline && mSceneOnline->myData ? mSceneOnline->myData->totalWin : 0;
  for (std::size_t no = 0; no < table.Count(); ++no) {
    const int index = static_cast<int>(no);
    if (IsAlreadyGetReward(index) || totalWin < table.ValueAt(no)) continue;
    mGetRewardFlg = true;
    mGetRewardEraserNo = table.KeyAt(no);
    if (mHeadingText) mHeadingText->SetText(std::to_string(table.ValueAt(no)) + "勝報酬!!");
    GameSaveData::AddUniformHaveNum(mGetRewardEraserNo, 1, true);
    // Without this mark the next check would add the same uniform again.
    GetRewardFlg(index);
    engine::Log::Write("OnlineRewardManager", "報酬獲得");
    return true;
  }
  return false;
}

void OnlineRewardManager::ShowRewardDialog() {
  // The check comes first, so the reward is granted even when there is no dialog to show it.
  if (!CheckReward() || !mRewardDialog) return;
  mRewardDialog->SetActive(true);
  mRewardDialog->transform().SetLocalScale({DIALOG_MIN_SCALE, DIALOG_MIN_SCALE, 1});
  // Without a registered team the model wears the boys' cut; the reward is granted already.
  ChangeCharaMaterial(mGetRewardEraserNo, IsRegisteredTeamFemale().value_or(false));
  engine::Tween::ScaleTo(*mRewardDialog, {1, 1, 1}, engine::Axes::XY)
      .Local()
      .Time(DIALOG_SCALE_TIME)
      .Ease(engine::EaseType::easeOutQuad);
  if (mBackBlock) mBackBlock->SetActive(true);
}

void OnlineRewardManager::ChangeCharaMaterial(int uniformNo, bool isFemale) {
  if (!charaObj) {
    if (!mEraserCreateAnchor) return;
    engine::GameObject* model = gameObject().engine().templates().Instantiate("CharaUniform", mEraserCreateAnchor.get());
    if (!model) return;
    model->transform().SetLocalPosition({0, 0, 0});
    model->transform().SetLocalScale({1, 1, 1});
    charaObj = model->GetComponent<CharaUniform>();
    if (!charaObj) return;
  }
  charaObj->SetUniform(uniformNo, isFemale, false, false, 0);
}

void OnlineRewardManager::CloseDialog() {
  // A second tap while the pop-up shrinks would run the check twice and hide a reward's pop-up.
  if (!IsShowDialog() || !mRewardDialog) return;
  engine::Tween::ScaleTo(*mRewardDialog, {DIALOG_MIN_SCALE, DIALOG_MIN_SCALE, 1}, engine::Axes::XY)
      .Local()
      .Time(DIALOG_SCALE_TIME)
      .Ease(engine::EaseType::easeOutQuad);
  mBackBlock->SetActive(false);
  if (mEraserEffect) mEraserEffect->SetActive(false);
  StartRoutine(CloseRoutine());
}

engine::Routine OnlineRewardManager::CloseRoutine() {
  // The next reward reuses the same dialog, so it has to wait until the shrink has ended and the
  // object is off.
  co_await engine::Wait(DIALOG_SCALE_TIME);
  if (mRewardDialog) mRewardDialog->SetActive(false);
  ShowRewardDialog();
}

void OnlineRewardManager::OnDestroy() {
  if (!mRewardDialog) return;
  mRewardDialog->transform().SetLocalScale({DIALOG_MIN_SCALE, DIALOG_MIN_SCALE, 1});
  mRewardDialog->SetActive(false);
}
