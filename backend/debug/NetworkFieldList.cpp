/*
 * Joins the game's two prefecture lists, names and text keys, into one table of rows, using the
 * same index for both lists.
 */
#include "backend/debug/NetworkFieldList.h"

#include "data/tables/PrefectureTable.h"

static_assert(PrefectureTable::PREFECTURE_NUM == NetworkFieldList::ROW_NUM);

const NetworkFieldList::Table& NetworkFieldList::AddressList() {
  static const Table table = [] {
    Table rows{};
    for (std::size_t r = 0; r < rows.size(); ++r) {
      rows[r][NAME] = PrefectureTable::AddressList[r];
      rows[r][FIELD] = PrefectureTable::FieldList[r];
    }
    return rows;
  }();
  return table;
}
