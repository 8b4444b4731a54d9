/*
 * Answers questions about the catalogues through a replaceable set of functions held in one object
 * for the whole process. Every query looks its function up at the time of the call, so Install and
 * Reset take effect at once, and a function that is not set yields a neutral default.
 */
#include "data/CatalogueQueries.h"

#include <utility>

#include "data/GameDataParams.h"

namespace {

int CallOr(const std::function<int()>& f, int fallback) { return f ? f() : fallback; }

}  // namespace

CatalogueQueries& CatalogueQueries::Installed() {
  static CatalogueQueries queries;
  return queries;
}

// Replaces the whole set: a function left empty in the new one falls back to its default, not to
// the earlier function.
void CatalogueQueries::Install(CatalogueQueries queries) { Installed() = std::move(queries); }
void CatalogueQueries::Reset() { Installed() = CatalogueQueries{}; }

int CatalogueQueries::UniformNum() { return CallOr(Installed().uniformNum, 0); }
int CatalogueQueries::FormationNum() { return CallOr(Installed().formationNum, 0); }
int CatalogueQueries::ItemNum() { return CallOr(Installed().itemNum, 0); }
int CatalogueQueries::BatNum() { return CallOr(Installed().batNum, 0); }

int CatalogueQueries::BallSpeedType(int _ballNo) {
  const auto& f = Installed().ballSpeedType;
  return f ? f(_ballNo) : static_cast<int>(GameDataParams::BallSpeedType::NORMAL);
}

StatusType CatalogueQueries::ItemStatus(int _itemNo) {
  const auto& f = Installed().itemStatus;
  return f ? f(_itemNo) : StatusType{};
}
