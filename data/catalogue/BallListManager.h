/*
 * Holds the ball rows and answers by ball number. Most getters go through Guarded, which passes
 * the number to a shared check before indexing, while the selection order is left to a SelectOrder
 * helper that is given the current row count.
 */
#pragma once
#include <vector>

#include "framework/core/SingletonCustom.h"
#include "data/catalogue/BallData.h"
#include "data/catalogue/SelectOrder.h"
#include "engine/core/Component.h"

// The ball catalogue.
class BallListManager : public SingletonCustom<BallListManager> {
 public:
  static constexpr const char* LOG_TAG = "BallListManager";
  static constexpr const char* NO_BALL_TEXT = "ボール番号が存在しません！ --> ";

  explicit BallListManager(std::vector<BallData> rows = {}) : ballDataList(std::move(rows)) {}

  int GetNum() const { return static_cast<int>(ballDataList.size()); }
  // The reference points into ballDataList, so it lasts only until the rows are changed.
  const MaterialData& GetMaterial(int _no) const { return Guarded(_no).material; }
  int GetSpeed(int _no) const { return static_cast<int>(Guarded(_no).speedType); }
  int GetTexNo(int _no) const { return Guarded(_no).texNo; }
  engine::Vector3 GetShowRot(int _no) const { return Guarded(_no).showRot; }
  // Read without a log line; row 0 for a number outside the rows.
  const std::string& GetBallMesh(int _no) const;
  const std::vector<int>& GetSelectOrder() { return selectOrder_.Get(GetNum()); }
  int CheckOrderInsertData(int _orderNo) const { return selectOrder_.CheckOrderInsertData(_orderNo); }

  std::vector<BallData> ballDataList;

 private:
  // Returns a default row when there are no rows at all.
  const BallData& Guarded(int no) const;
  SelectOrder selectOrder_;
};
