#include "backend/debug/NetworkFieldList.h"

#include "online/profile/OnlineUserData.h"

namespace {

constexpr std::array<std::string_view, NetworkFieldList::ROW_NUM> kFields = {
    "address_hokkaido",  "address_aomori",   "address_iwate",     "address_miyagi",   "address_akita",
    "address_yamagata",  "address_fukushima", "address_ibaraki",  "address_tochigi",  "address_gunma",
    "address_saitama",   "address_chiba",    "address_tokyo",     "address_kanagawa", "address_niigata",
    "address_toyama",    "address_ishikawa", "address_fukui",     "address_yamanashi", "address_nagano",
    "address_gifu",      "address_shizuoka", "address_aichi",     "address_mie",      "address_shiga",
    "address_kyoto",     "address_osaka",    "address_hyogo",     "address_nara",     "address_wakayama",
    "address_tottori",   "address_shimane",  "address_okayama",   "address_hiroshima", "address_yamaguchi",
    "address_tokushima", "address_kagawa",   "address_ehime",     "address_kochi",    "address_fukuoka",
    "address_saga",      "address_nagasaki", "address_kumamoto",  "address_oita",     "address_miyazaki",
    "address_kagoshima", "address_okinawa"};

static_assert(OnlineUserData::PREFECTURE_NUM == NetworkFieldList::ROW_NUM);

}  // namespace

const NetworkFieldList::Table& NetworkFieldList::AddressList() {
  static const Table table = [] {
    Table rows{};
    for (std::size_t r = 0; r < rows.size(); ++r) {
      rows[r][NAME] = OnlineUserData::AddressList[r];
      rows[r][FIELD] = kFields[r];
    }
    return rows;
  }();
  return table;
}
