/*
 * Checks how a ranking row turns a group number into a name, and that the prefecture field names
 * keep the order of the client's column list.
 */
#include "online/charts/OnlineRankingData.h"

#include <gtest/gtest.h>

#include "backend/debug/NetworkFieldList.h"
#include "online/charts/OnlineRankingField.h"
#include "online/profile/OnlineUserData.h"

namespace {

using TYPE = OnlineChart::CHART_TYPE;

TEST(OnlineRankingDataTest, ARowNamesItsGroupFromItsTableAndTheFirstNameOutOfRange) {
  // The address and club cases sit on both sides of the table's end: 46 and 18 are the last valid
  // numbers, 47 and 19 the first invalid ones. The subject cases take 10 as valid and -1 as a
  // number below the range.
  struct Case {
    TYPE type;
    int item;
    std::string_view name;
  } cases[] = {
      {TYPE::ADDRESS, 46, OnlineUserData::AddressList[46]}, {TYPE::ADDRESS, 47, OnlineUserData::AddressList[0]},
      {TYPE::CLUB, 18, OnlineUserData::ClubList[18]},       {TYPE::CLUB, 19, OnlineUserData::ClubList[0]},
      {TYPE::SUBJECT, 10, OnlineUserData::SubjectList[10]}, {TYPE::SUBJECT, -1, OnlineUserData::SubjectList[0]},
  };
  OnlineRankingData row;
  for (const Case& c : cases) {
    row.ChartType = c.type;
    EXPECT_EQ(row.ItemName(c.item), c.name) << static_cast<int>(c.type) << " " << c.item;
  }
}

TEST(OnlineRankingFieldTest, ThePrefectureFieldsFollowTheClientsColumnKeysThenOther) {
  const auto& columns = NetworkFieldList::AddressList();
  // The comparison goes by position, so a reordered key fails even if both lists hold the same
  // names.
  for (int i = 0; i < NetworkFieldList::ROW_NUM; ++i) {
    EXPECT_EQ(OnlineRankingField::AddressList[static_cast<std::size_t>(i)], columns[static_cast<std::size_t>(i)][NetworkFieldList::FIELD]) << i;
  }
  EXPECT_EQ(OnlineRankingField::AddressList.back(), "address_other");
}

}  // namespace
