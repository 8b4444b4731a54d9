/*
 * Works out which prefectures a tournament's regional slots are filled from. An address is mapped
 * to its region, the region's members are copied out of the shared table, and SearchRivalList
 * drops the own prefecture and tops the rest up according to the region's size. Nothing is kept
 * between calls, so results differ only through the random draws.
 */
#include "backend/steps/rival/RivalAreaTable.h"

#include <algorithm>

#include "data/tables/GameDataParams.h"
#include "engine/core/Random.h"

namespace {

// A table index; a scripted draw outside the table is held to it.
std::size_t DrawIndex(std::size_t size) {
  // The size must be at least 1: with 0 the upper bound would be -1, below the lower one, which
  // std::clamp does not allow.
  int index = engine::Random::Range(0, static_cast<int>(size));
  return static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(size) - 1));
}

}  // namespace

AREA RivalAreaTable::CheckArea(int address) { return static_cast<AREA>(GameDataParams::CheckRegional(address)); }

std::vector<int> RivalAreaTable::CheckAreaAddress(int area) {
  if (area < 0 || area >= AREA_NUM) return {};
  auto members = GameDataParams::REGIONAL_ADDRESS_LIST[static_cast<std::size_t>(area)];
  return {members.begin(), members.end()};
}

std::vector<int> RivalAreaTable::SearchRivalList(int address) {
  AREA area = CheckArea(address);
  std::vector<int> members = CheckAreaAddress(static_cast<int>(area));
  std::vector<int> others;
  // An address in no table falls back to TOUHOKU, where nothing is filtered out: seven members and
  // one draw make the eight entries.
  std::copy_if(members.begin(), members.end(), std::back_inserter(others), [&](int m) { return m != address; });
  std::vector<int> list;
  switch (area) {
    case AREA::TOUHOKU:
      list = others;
      // Drawn from all members, so this slot may repeat a neighbour or be the own prefecture.
      list.push_back(members[DrawIndex(members.size())]);
      break;
    case AREA::TOUKAI:
    case AREA::SIKOKU:
      // Four prefectures fill seven slots: the own prefecture has the first regional match.
      list = members;
      // 4 members + 3 others = 7: the own prefecture comes once, the others twice.
      list.insert(list.end(), others.begin(), others.end());
      break;
    case AREA::HOKUSINETU:
    case AREA::TYUGOKU:
      list = others;
      // 4 others + 3 draws = 7, so three of the four neighbours appear twice.
      AppendDraws(list, members, address, 3);
      break;
    case AREA::KINKI:
      list = others;
      AppendDraws(list, members, address, 2);
      break;
    case AREA::KANTOU:
    case AREA::KYUSYU:
      list = others;
      break;
  }
  return list;
}

void RivalAreaTable::AppendDraws(std::vector<int>& list, const std::vector<int>& members, int address, int count) {
  std::vector<std::size_t> drawn;
  // Rejected draws are repeated, so the loop ends only if the region has at least `count` members
  // besides `address`.
  while (static_cast<int>(drawn.size()) < count) {
    std::size_t index = DrawIndex(members.size());
    if (members[index] == address) continue;
    if (std::find(drawn.begin(), drawn.end(), index) != drawn.end()) continue;
    drawn.push_back(index);
    list.push_back(members[index]);
  }
}

std::vector<AREA> RivalAreaTable::OtherAreas(int address) {
  AREA own = CheckArea(address);
  std::vector<AREA> areas;
  for (int a = 0; a < AREA_NUM; ++a) {
    if (static_cast<AREA>(a) != own) areas.push_back(static_cast<AREA>(a));
  }
  return areas;
}

int RivalAreaTable::RandomMember(AREA area) {
  std::vector<int> members = CheckAreaAddress(static_cast<int>(area));
  return members[DrawIndex(members.size())];
}
