/*
 * Looks up formation rows and their slots, passing each number through GuardCatalogueNo before it
 * is used as an index.
 */
#include "data/catalogue/FormationListManager.h"

#include "data/catalogue/CatalogueGuard.h"

const FormationData& FormationListManager::GetData(int _formationNo) const {
  static const FormationData empty;
  // An empty catalogue has no valid index to fall back on, so a shared default row answers, and
  // Slot can still read its default slots.
  if (formationList.empty()) return empty;
  int no = GuardCatalogueNo(_formationNo, GetNum(), LOG_TAG, NO_FORMATION_TEXT);
  return *formationList[static_cast<std::size_t>(no)];
}

const PlayerData& FormationListManager::Slot(int formationNo, int posNo) const {
  const FormationData& f = GetData(formationNo);
  int slot = GuardCatalogueNo(posNo, FormationData::PLAYER_NUM, LOG_TAG, NO_POSITION_TEXT);
  return f.playerData[static_cast<std::size_t>(slot)];
}
