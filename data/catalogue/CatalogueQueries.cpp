/*
 * Answers catalogue questions through replaceable functions, so callers need not hold the list
 * managers. Connect wraps the managers in lambdas and installs them as one set, which the static
 * getters then consult. A question asked before Connect or after Reset gets a neutral answer: 0,
 * NORMAL speed or an empty status. The installed set is shared by the whole program.
 */
#include "data/catalogue/CatalogueQueries.h"

#include <utility>

#include "data/catalogue/BallListManager.h"
#include "data/catalogue/BatListManager.h"
#include "data/catalogue/FormationListManager.h"
#include "data/tables/GameDataParams.h"
#include "data/catalogue/ItemListManager.h"
#include "data/catalogue/UniformListManager.h"

namespace {

// Calling an empty std::function would throw, so it is tested first.
int CallOr(const std::function<int()>& f, int fallback) { return f ? f() : fallback; }

}  // namespace

CatalogueQueries& CatalogueQueries::Installed() {
  // Created on first use, so it is ready even for a caller that runs during static initialisation.
  static CatalogueQueries queries;
  return queries;
}

// Replaces the whole set; a function left empty in the new one does not keep its old value.
void CatalogueQueries::Install(CatalogueQueries queries) { Installed() = std::move(queries); }
void CatalogueQueries::Connect(engine::Ref<UniformListManager> uniforms, engine::Ref<FormationListManager> formations,
                               engine::Ref<ItemListManager> items, engine::Ref<BallListManager> balls,
                               engine::Ref<BatListManager> bats) {
  CatalogueQueries q;
  // The reference is tested at each call, not when connecting, so a null manager yields the
  // fallback.
  q.uniformNum = [uniforms] { return uniforms ? uniforms->GetNum() : 0; };
  q.formationNum = [formations] { return formations ? formations->GetNum() : 0; };
  q.itemNum = [items] { return items ? items->GetNum() : 0; };
  q.batNum = [bats] { return bats ? bats->GetBatNum() : 0; };
  q.ballSpeedType = [balls](int ballNo) {
    return balls ? balls->GetSpeed(ballNo) : static_cast<int>(GameDataParams::BallSpeedType::NORMAL);
  };
  q.itemStatus = [items](int itemNo) { return items ? items->GetStatus(itemNo) : StatusType{}; };
  Install(std::move(q));
}

void CatalogueQueries::Reset() { Installed() = CatalogueQueries{}; }

int CatalogueQueries::UniformNum() { return CallOr(Installed().uniformNum, 0); }
int CatalogueQueries::FormationNum() { return CallOr(Installed().formationNum, 0); }
int CatalogueQueries::ItemNum() { return CallOr(Installed().itemNum, 0); }
int CatalogueQueries::BatNum() { return CallOr(Installed().batNum, 0); }

int CatalogueQueries::BallSpeedType(int _ballNo) {
  const auto& f = Installed().ballSpeedType;
  // The fallback repeats the one in Connect, so an unset function and a null manager give the same
  // answer.
  return f ? f(_ballNo) : static_cast<int>(GameDataParams::BallSpeedType::NORMAL);
}

StatusType CatalogueQueries::ItemStatus(int _itemNo) {
  const auto& f = Installed().itemStatus;
  return f ? f(_itemNo) : StatusType{};
}
