#pragma once
#include <array>
#include <string_view>

// The game's one prefecture table, read by the school data, the tournament, the backend and
// the online screens: index i is the prefecture whose national code is i + 1.
struct PrefectureTable {
  static constexpr int PREFECTURE_NUM = 47;

  // Short names, written without 都, 府 or 県 ("北海道" whole).
  static constexpr std::array<std::string_view, PREFECTURE_NUM> AddressList = {
      "北海道", "青森", "岩手", "宮城", "秋田", "山形", "福島", "茨城", "栃木", "群馬",
      "埼玉",   "千葉", "東京", "神奈川", "新潟", "富山", "石川", "福井", "山梨", "長野",
      "岐阜",   "静岡", "愛知", "三重", "滋賀", "京都", "大阪", "兵庫", "奈良", "和歌山",
      "鳥取",   "島根", "岡山", "広島", "山口", "徳島", "香川", "愛媛", "高知", "福岡",
      "佐賀",   "長崎", "熊本", "大分", "宮崎", "鹿児島", "沖縄"};

  // The server's field name of each prefecture, in the same order, and last the field of the
  // players who gave none.
  static constexpr std::array<std::string_view, PREFECTURE_NUM + 1> FieldList = {
      "address_hokkaido",  "address_aomori",    "address_iwate",     "address_miyagi",   "address_akita",
      "address_yamagata",  "address_fukushima", "address_ibaraki",   "address_tochigi",  "address_gunma",
      "address_saitama",   "address_chiba",     "address_tokyo",     "address_kanagawa", "address_niigata",
      "address_toyama",    "address_ishikawa",  "address_fukui",     "address_yamanashi", "address_nagano",
      "address_gifu",      "address_shizuoka",  "address_aichi",     "address_mie",      "address_shiga",
      "address_kyoto",     "address_osaka",     "address_hyogo",     "address_nara",     "address_wakayama",
      "address_tottori",   "address_shimane",   "address_okayama",   "address_hiroshima", "address_yamaguchi",
      "address_tokushima", "address_kagawa",    "address_ehime",     "address_kochi",    "address_fukuoka",
      "address_saga",      "address_nagasaki",  "address_kumamoto",  "address_oita",     "address_miyazaki",
      "address_kagoshima", "address_okinawa",   "address_other"};
};
