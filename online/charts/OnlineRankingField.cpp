/*
 * Defines three constant tables of field names, one each for subjects, clubs and prefectures; the
 * first two are spelled out and the third is taken from the prefecture table.
 */
#include "online/charts/OnlineRankingField.h"

#include "data/tables/PrefectureTable.h"

// The size is fixed: one name too many fails to compile, but a missing one leaves an empty entry
// at the end.
const std::array<std::string_view, 11> OnlineRankingField::SubjectList = {
    "subject_japanese", "subject_mathematics", "subject_socialStudies", "subject_english",
    "subject_science",  "subject_music",       "subject_art",           "subject_physical",
    "subject_technical", "subject_homeEconomics", "subject_moral"};

const std::array<std::string_view, 19> OnlineRankingField::ClubList = {
    "club_baseBall",   "club_soccer",    "club_tennis",         "club_tableTennis", "club_athletics",
    "club_judo",       "club_swimming",  "club_valley",         "club_basketBall",  "club_windMusic",
    "club_art",        "club_drama",     "club_calligraphy",    "club_goHome",      "club_studentCouncil",
    "club_comic",      "club_information", "club_band",         "club_kendo"};

const std::array<std::string_view, 48> OnlineRankingField::AddressList = PrefectureTable::FieldList;
