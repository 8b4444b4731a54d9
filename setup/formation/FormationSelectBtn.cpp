/*
 * Fills one grid button with its formation's name, lock tint and stock fade, taking the name from
 * the catalogue and the counts from the save data.
 */
#include "setup/formation/FormationSelectBtn.h"

#include "data/catalogue/FormationListManager.h"
#include "data/save/GameSaveData.h"
#include "setup/common/Catalogues.h"
#include "setup/formation/Scene_FormationSelect.h"

// RefreshFade reads the button's own number, so it runs after SetButton. A missing catalogue or
// label only leaves the name unset.
void FormationSelectBtn::SetData(int _no, int _formationNo, BtnCallBack _btnCallBack, bool _unlock) {
  SetButton(_no, _formationNo, std::move(_btnCallBack), _unlock);
  if (FormationListManager* formations = catalogues::Formations(); formations && formationName)
    formationName->SetText(formations->GetName(_formationNo));
  TintLock(GameDataParams::FORMATION_UNLOCK_DESC.ContainsKey(_formationNo) ||
           GameDataParams::FORMATION_TOURNAMENT_UNLOCK_DESC.ContainsKey(_formationNo));
  RefreshFade();
}

// The counts are read afresh on each call, so a button shown again follows stock changes made
// meanwhile.
void FormationSelectBtn::RefreshFade() {
  ShowNoUseFade(GameSaveData::GetFormationHaveNum(no), GameSaveData::GetFormationUseNumList(no),
                no == GameSaveData::schoolEditSelectFormationNo);
}

int FormationSelectBtn::GetSelectFormationNo() const { return Scene_FormationSelect::GetSelectFormationNo(); }
