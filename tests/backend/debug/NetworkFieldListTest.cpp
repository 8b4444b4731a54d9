/*
 * Pins the prefecture table by its size, both ends and one row between, so that a row dropped or
 * added shows.
 */
#include "backend/debug/NetworkFieldList.h"

#include <gtest/gtest.h>

namespace backend_testing {
namespace {

TEST(NetworkFieldListTest, HoldsTheFortySevenPrefecturesInOrder) {
  const NetworkFieldList::Table& rows = NetworkFieldList::AddressList();
  // Stops the test before row 46 is read from a shorter table.
  ASSERT_EQ(rows.size(), 47u);
  EXPECT_EQ(rows[0][NetworkFieldList::NAME], "北海道");
  EXPECT_EQ(rows[12][NetworkFieldList::NAME], "東京");
  EXPECT_EQ(rows[12][NetworkFieldList::FIELD], "address_tokyo");
  EXPECT_EQ(rows[46][NetworkFieldList::NAME], "沖縄");
  EXPECT_EQ(rows[46][NetworkFieldList::FIELD], "address_okinawa");
}

}  // namespace
}  // namespace backend_testing
