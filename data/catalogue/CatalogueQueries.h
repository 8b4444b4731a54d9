#pragma once
#include <functional>

#include "data/tables/StatusType.h"
#include "engine/core/Ref.h"

class UniformListManager;
class FormationListManager;
class ItemListManager;
class BallListManager;
class BatListManager;

// What the save store and the school-team store ask of the catalogues: row counts, a ball's
// speed type and an item's status bonus. The catalogue managers connect it when they are
// created (Install); until then every count is 0, a ball has the normal speed and an item
// gives no bonus, so the stores can be used and tested without a scene.
class CatalogueQueries {
 public:
  std::function<int()> uniformNum;
  std::function<int()> formationNum;
  std::function<int()> itemNum;
  std::function<int()> batNum;
  // The ball row's speed type as a number (an index into BALL_SPEED_TABLE).
  std::function<int(int)> ballSpeedType;
  std::function<StatusType(int)> itemStatus;

  static void Install(CatalogueQueries queries);
  // Answers from the live catalogue managers; a manager that is gone answers as absent.
  static void Connect(engine::Ref<UniformListManager> uniforms, engine::Ref<FormationListManager> formations,
                      engine::Ref<ItemListManager> items, engine::Ref<BallListManager> balls,
                      engine::Ref<BatListManager> bats);
  static void Reset();

  static int UniformNum();
  static int FormationNum();
  static int ItemNum();
  static int BatNum();
  static int BallSpeedType(int _ballNo);
  static StatusType ItemStatus(int _itemNo);

 private:
  static CatalogueQueries& Installed();
};
