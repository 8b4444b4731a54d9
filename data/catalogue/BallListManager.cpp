/*
 * Looks up ball rows so that an empty catalogue still yields a valid reference, to one shared
 * default row.
 */
#include "data/catalogue/BallListManager.h"

#include "data/catalogue/CatalogueGuard.h"

namespace {
const BallData& EmptyBall() {
  static const BallData empty;
  return empty;
}
}  // namespace

const BallData& BallListManager::Guarded(int no) const {
  if (ballDataList.empty()) return EmptyBall();
  return ballDataList[static_cast<std::size_t>(GuardCatalogueNo(no, GetNum(), LOG_TAG, NO_BALL_TEXT))];
}

// Skips GuardCatalogueNo: with 5 rows, both -1 and 5 give row 0.
const std::string& BallListManager::GetBallMesh(int _no) const {
  if (ballDataList.empty()) return EmptyBall().ballMesh;
  return ballDataList[static_cast<std::size_t>(_no >= 0 && _no < GetNum() ? _no : 0)].ballMesh;
}
