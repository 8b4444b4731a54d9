#pragma once
#include <vector>

#include "backend/records/CloudEnums.h"

// The regions of the tournament's rival search, read from the game's one region mapping
// (GameDataParams::REGIONAL_ADDRESS_LIST), and the prefectures the regional level draws from.
class RivalAreaTable {
 public:
  RivalAreaTable() = delete;

  static constexpr int AREA_NUM = 8;

  // The first region whose table holds the prefecture; TOUHOKU when none does.
  static AREA CheckArea(int address);
  // The region's members in table order; empty for a value outside the eight regions.
  static std::vector<int> CheckAreaAddress(int area);
  // The prefecture of each regional slot for a school of `address`: 7 entries while the
  // prefecture lies in a table, 8 when it lies in none.
  static std::vector<int> SearchRivalList(int address);
  // A member of the region's table, each equally likely.
  static int RandomMember(AREA area);
  // The seven regions other than the own one, in enumeration order.
  static std::vector<AREA> OtherAreas(int address);

 private:
  // Table indexes drawn one after another: never the own prefecture's member, never an index
  // drawn before for the same list.
  static void AppendDraws(std::vector<int>& list, const std::vector<int>& members, int address, int count);
};
