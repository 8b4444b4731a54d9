#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/school/SchoolSideLookup.h"
#include "data/school/SchoolTeamGenerator.h"
#include "data/school/SchoolTeamStore.h"
#include "data/catalogue/TextAsset.h"
#include "data/tables/PrefectureTable.h"

// The school-team store's random names: school names and player names drawn from the four
// name lists under assets/text and the built-in word lists. The generated teams and the
// match-side lookup come from SchoolTeamGenerator and SchoolSideLookup.
class SchoolData : public SchoolTeamStore, public SchoolTeamGenerator, public SchoolSideLookup {
 public:
  SchoolData() = delete;

  static constexpr std::string_view SCHOOL_NAME_LIST = "SchoolNameList";
  static constexpr std::string_view FIRST_NAME_LIST = "FirstNameList";
  static constexpr std::string_view FIRST_NAME_GIRL_LIST = "FirstNameGirlList";
  static constexpr std::string_view LAST_NAME_LIST = "LastNameList";

  static constexpr std::array<std::string_view, 31> schoolNameTypeList = {
      "学校",     "高校",     "学院",     "学園",     "農林学校", "農業学校", "商業学校",
      "工業学校", "水産学校", "実業学校", "師範学校", "農林高校", "農業高校", "商業高校",
      "工業高校", "水産高校", "実業高校", "師範高校", "農林学院", "農業学院", "商業学院",
      "工業学院", "水産学院", "実業学院", "師範学院", "農林学園", "農業学園", "商業学園",
      "工業学園", "水産学園", "実業学園"};
  // The one prefecture table of the game, by prefecture number.
  static constexpr const std::array<std::string_view, 47>& prefecturesList = PrefectureTable::AddressList;
  static constexpr std::array<std::string_view, 47> prefectoralCapitalList = {
      "札幌", "青森", "盛岡", "仙台", "秋田", "山形", "福島", "水戸", "宇都宮", "前橋",
      "さいたま", "千葉", "新宿", "横浜", "新潟", "富山", "金沢", "福井", "甲府", "長野",
      "岐阜", "静岡", "名古屋", "津", "大津", "京都", "大阪", "神戸", "奈良", "和歌山",
      "鳥取", "松江", "岡山", "広島", "山口", "徳島", "高松", "松山", "高知", "福岡",
      "佐賀", "長崎", "熊本", "大分", "宮崎", "鹿児島", "那覇"};
  static constexpr std::array<std::string_view, 4> directionList = {"東", "西", "南", "北"};
  static constexpr std::array<std::string_view, 3> numberingList = {"第一", "第二", "第三"};
  static constexpr std::string_view NAME_OPTION_MANSION = "館";

  // Loaded once each, by LoadNameList.
  static inline std::vector<std::string> schoolNameList;
  static inline std::vector<std::string> firstNameList;
  static inline std::vector<std::string> firstNameGirlList;
  static inline std::vector<std::string> lastNameList;

  // Loads each list that is not loaded yet. Throws DataLoadError naming the file and line of
  // a missing or malformed list; start-up calls it first so the game never runs without them.
  static void LoadNameList();
  // Where the lists come from: assets/text unless a test gives its own. Unloads the lists.
  static void SetNameListSource(TextAsset::Source source);

  static std::string GetRandomSchoolName(bool tournament = false);
  static bool CheckDirectionChar(std::string_view text);
  static std::string GetRandomCharacterName(bool isGirl = false);
  static std::string GetRandomLastName();
  static std::string GetRandomFirstName();
  static std::string GetRandomFirstGirlName();

  // The longest family or given name the lists may hold, so that a player name never
  // exceeds the player-name limit (a 3-character family name takes a given name of at most 2).
  static constexpr int NAME_PART_CHAR_LIMIT = 3;
  static constexpr int SHORT_GIVEN_NAME_CHAR_LIMIT = 2;
};
