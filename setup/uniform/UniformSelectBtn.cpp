/*
 * Shows one grid cell: a small character in its uniform, a lock tint and a fade that depends on
 * the stock. SetData fills the cell, ChangeCharaMaterial alone dresses it again when the gender
 * changes, and RefreshFade reads the counts anew.
 */
#include "setup/uniform/UniformSelectBtn.h"

#include "data/save/GameSaveData.h"
#include "data/tables/ResourceName.h"
#include "engine/core/Engine.h"
#include "setup/uniform/Scene_UniformSelect.h"

void UniformSelectBtn::SetData(int _no, int _uniformNo, bool _isFemale, BtnCallBack _btnCallBack, bool _unlock) {
  SetButton(_no, _uniformNo, std::move(_btnCallBack), _unlock);
  ChangeCharaMaterial(_uniformNo, _isFemale);
  // True when one of the three tables explains how to unlock the uniform, the same tables that
  // OpenUnlockRouteDialog searches before it falls back to the gacha.
  TintLock(GameDataParams::UNIFORM_UNLOCK_DESC.ContainsKey(_uniformNo) ||
           GameDataParams::UNIFORM_1VS1_UNLOCK_DESC.ContainsKey(_uniformNo) ||
           GameDataParams::UNIFORM_TOURNAMENT_UNLOCK_DESC.ContainsKey(_uniformNo));
  RefreshFade();
}

void UniformSelectBtn::ChangeCharaMaterial(int _uniformNo, bool _isFemale) {
  // The character is made on the first call and reused afterwards; without an anchor none is made
  // and the dressing is skipped.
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

void UniformSelectBtn::RefreshFade() {
  ShowNoUseFade(GameSaveData::GetUniformHaveNum(no), GameSaveData::GetUniformUseNumList(no),
                no == GameSaveData::schoolEditSelectUniformNo);
}

int UniformSelectBtn::GetSelectUniformNo() const { return Scene_UniformSelect::SelectUniformNo(); }
