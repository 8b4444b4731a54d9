/*
 * Opens and closes the reward list and dresses its models. Opening refreshes the received marks
 * and calls ChangeCharaMaterial, which the component also runs when enabled; the models are
 * created once, kept in charaUniforms, and dressed again when the registered team's gender differs
 * from the last one used.
 */
#include "online/lobby/OnlineRewardListManager.h"

#include "data/dressing/CharaUniform.h"
#include "data/tables/GameDataParams.h"
#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "online/OnlineHelpDialog.h"
#include "online/OnlinePopup.h"
#include "online/Scene_Online.h"
#include "online/lobby/OnlineRewardManager.h"
#include "framework/widgets/TitleWidgets.h"

void OnlineRewardListManager::ClickRewardList() {
  if (sceneOnline && sceneOnline->helpDialog && sceneOnline->helpDialog->showFlg) return;
  PlayButtonSound();
  ChangeCharaMaterial();
  for (std::size_t no = 0; no < mSettledMark.size(); ++no) {
    if (mSettledMark[no]) mSettledMark[no]->SetActive(OnlineRewardManager::IsAlreadyGetReward(static_cast<int>(no)));
  }
  if (!mRewardDialog) return;
  mRewardDialog->SetActive(true);
  mRewardDialog->transform().SetLocalScale({0, 0, 1});
  online_popup::PopIn(*mRewardDialog);
  if (mBackBlock) mBackBlock->SetActive(true);
}

void OnlineRewardListManager::ChangeCharaMaterial() {
  const auto& table = GameDataParams::UNIFORM_UNLOCK_NEED_NUM;
  // The table and the anchors are matched by position, so with unequal counts no model is dressed.
  if (table.Count() != charaAnchors.size()) {
    onceCharaMaterialSetting = true;
    return;
  }
  const std::optional<bool> isFemale = OnlineRewardManager::IsRegisteredTeamFemale();
  // Without a registered team there is no gender to dress for; the flag stays as it is, so a later
  // opening tries again.
  if (!isFemale) return;
  // befIsFemale starts as false, so without the flag a male team's first pass would look unchanged
  // and leave the models uncreated.
  if (onceCharaMaterialSetting && *isFemale == befIsFemale) return;
  befIsFemale = *isFemale;
  for (std::size_t no = 0; no < table.Count(); ++no) ChangeCharaMaterial(static_cast<int>(no), table.KeyAt(no), befIsFemale);
  onceCharaMaterialSetting = true;
}

void OnlineRewardListManager::ChangeCharaMaterial(int no, int uniformNo, bool isFemale) {
  const auto slot = static_cast<std::size_t>(no);
  if (slot >= charaAnchors.size() || !charaAnchors[slot]) return;
  // Resizing to the same count keeps the models made earlier and gives the first call its empty
  // slots.
  charaUniforms.resize(charaAnchors.size());
  if (!charaUniforms[slot]) {
    engine::GameObject* model = gameObject().engine().templates().Instantiate("CharaUniform", charaAnchors[slot].get());
    if (!model) return;
    model->transform().SetLocalPosition({0, 0, 0});
    model->transform().SetLocalScale({1, 1, 1});
    charaUniforms[slot] = model->GetComponent<CharaUniform>();
    if (!charaUniforms[slot]) return;
    charaUniforms[slot]->ChangeDepth(MODEL_DEPTH);
  }
  charaUniforms[slot]->SetUniform(uniformNo, isFemale, false, false, 0);
}

void OnlineRewardListManager::CloseDialog() {
  PlayButtonSound();
  if (mRewardDialog) online_popup::PopOut(*mRewardDialog);
  if (mBackBlock) mBackBlock->SetActive(false);
  StartRoutine(CloseRoutine());
}

// Waits 0.2 seconds so the closing animation can be seen before the dialog object goes off.
engine::Routine OnlineRewardListManager::CloseRoutine() {
  co_await engine::Wait(DIALOG_SCALE_TIME);
  if (mRewardDialog) mRewardDialog->SetActive(false);
}

void OnlineRewardListManager::OnDestroy() {
  if (!mRewardDialog) return;
  mRewardDialog->transform().SetLocalScale({OnlineRewardManager::DIALOG_MIN_SCALE, OnlineRewardManager::DIALOG_MIN_SCALE, 1});
  mRewardDialog->SetActive(false);
}
