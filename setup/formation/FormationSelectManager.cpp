/*
 * Previews a formation by placing its markers between two field anchors, and works out how many
 * copies the team can still use. The counts kept by SetFormationNo are what NotRestOfNum later
 * compares.
 */
#include "setup/formation/FormationSelectManager.h"

#include <string>

#include "data/catalogue/FormationListManager.h"
#include "data/save/GameSaveData.h"
#include "setup/common/Catalogues.h"

void FormationSelectManager::SetFormationNo(int _no, int _nowUerNo) {
  selectFormationNo = _no;
  ShowFormation();
  // The team's own copy is not counted as used: with 2 owned and 2 in use, one of them by this
  // team, the use count becomes 1 and 1 stays usable.
  formationUseNum = GameSaveData::GetFormationUseNumList(_no) - (_no == _nowUerNo ? 1 : 0);
  formationHaveNum = GameSaveData::GetFormationHaveNum(_no);
  if (formationHaveNumText) formationHaveNumText->SetText(std::to_string(formationHaveNum));
  if (formationCanUseNumText) formationCanUseNumText->SetText(std::to_string(formationHaveNum - formationUseNum));
}

void FormationSelectManager::ShowFormation() {
  FormationListManager* formations = catalogues::Formations();
  if (!formations || !fieldLowerLeftAnchor || !fieldUpperRightAnchor) return;
  const auto& entries = formations->GetPlayerData(selectFormationNo);
  engine::Vector3 l = fieldLowerLeftAnchor->transform().position();
  engine::Vector3 u = fieldUpperRightAnchor->transform().position();
  for (int k = 0; k < PLAYER_NUM; ++k) {
    engine::Sprite* marker = playerObj[k].get();
    if (!marker) continue;
    const PlayerData& entry = entries[k];
    marker->SetSprite(GameDataParams::PositionTypeTexName[static_cast<int>(entry.posType)][1]);
    engine::Transform& t = marker->transform();
    // x runs from anchor to anchor, while y is doubled, so 0.5 already reaches the second anchor.
    // With anchor heights 115 and -13, a y of 0.25 gives 115 + 2 * -128 * 0.25 = 51. The marker
    // keeps its own z.
    t.SetPosition({l.x + (u.x - l.x) * entry.pos.x, l.y + 2.0f * (u.y - l.y) * entry.pos.y, t.position().z});
  }
}
