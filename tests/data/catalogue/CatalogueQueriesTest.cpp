/*
 * Checks that the static CatalogueQueries functions answer from whichever managers were passed to
 * Connect(), and fall back to defaults for one that is null, destroyed or disconnected by Reset().
 */
#include "data/catalogue/CatalogueQueries.h"

#include <gtest/gtest.h>

#include <memory>

#include "data/catalogue/BallListManager.h"
#include "data/catalogue/BatListManager.h"
#include "data/catalogue/FormationListManager.h"
#include "data/catalogue/ItemListManager.h"
#include "data/catalogue/UniformListManager.h"

namespace {

TEST(CatalogueQueriesTest, AnswersFromTheConnectedManagersWhileTheyLive) {
  std::vector<std::unique_ptr<ItemData>> itemRows;
  for (int i = 0; i < 3; ++i) itemRows.push_back(std::make_unique<ItemData>());
  itemRows[2]->status = {1, 2, 3, 4};
  std::vector<BallData> ballRows(2);
  ballRows[1].speedType = GameDataParams::BallSpeedType::FAST;
  auto items = std::make_unique<ItemListManager>(std::move(itemRows));
  BallListManager balls(std::move(ballRows));

  // The managers passed as null make UniformNum() and BatNum() answer 0.
  CatalogueQueries::Connect(nullptr, nullptr, items.get(), &balls, nullptr);
  EXPECT_EQ(CatalogueQueries::ItemNum(), 3);
  EXPECT_EQ(CatalogueQueries::ItemStatus(2), (StatusType{1, 2, 3, 4}));
  EXPECT_EQ(CatalogueQueries::BallSpeedType(1), static_cast<int>(GameDataParams::BallSpeedType::FAST));
  EXPECT_EQ(CatalogueQueries::UniformNum(), 0);
  EXPECT_EQ(CatalogueQueries::BatNum(), 0);

  // The manager is destroyed while still connected, and the query must notice this instead of
  // reading freed memory.
  items.reset();
  EXPECT_EQ(CatalogueQueries::ItemNum(), 0);
  // `balls` is still alive and its row 1 is FAST, so NORMAL here can come only from the
  // disconnection.
  CatalogueQueries::Reset();
  EXPECT_EQ(CatalogueQueries::BallSpeedType(1), static_cast<int>(GameDataParams::BallSpeedType::NORMAL));
}

}  // namespace
