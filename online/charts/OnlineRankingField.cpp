#include "online/charts/OnlineRankingField.h"

const std::array<std::string_view, 11> OnlineRankingField::SubjectList = {
    "subject_japanese", "subject_mathematics", "subject_socialStudies", "subject_english",
    "subject_science",  "subject_music",       "subject_art",           "subject_physical",
    "subject_technical", "subject_homeEconomics", "subject_moral"};

const std::array<std::string_view, 19> OnlineRankingField::ClubList = {
    "club_baseBall",   "club_soccer",    "club_tennis",         "club_tableTennis", "club_athletics",
    "club_judo",       "club_swimming",  "club_valley",         "club_basketBall",  "club_windMusic",
    "club_art",        "club_drama",     "club_calligraphy",    "club_goHome",      "club_studentCouncil",
    "club_comic",      "club_information", "club_band",         "club_kendo"};

const std::array<std::string_view, 48> OnlineRankingField::AddressList = {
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
