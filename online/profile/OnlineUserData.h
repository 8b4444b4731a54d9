#pragma once
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/PrefectureTable.h"
#include "engine/core/Component.h"

// One online profile record (the player's own or a rival's registered team), and on its static
// side the vocabulary every online number indexes (genders, subjects, clubs, prefectures,
// tactics, titles and link words) and the device's title store: which titles are open and
// which were opened and not yet seen.
class OnlineUserData : public engine::Component {
 public:
  static constexpr int PREFECTURE_NUM = PrefectureTable::PREFECTURE_NUM;
  static constexpr int ACHIEVE_NUM = 235;
  static constexpr int ACHIEVE_LINK_NUM = 16;

  // A title row: the word, and the requirement text the picker shows while it is closed.
  using AchiveRow = std::array<std::string_view, 2>;

  // The unlock kinds; the title row of level n is the kind's base + n.
  enum class ACHIEVE_TYPE {
    OPEN_ITEM,
    OPEN_UNIFORM,
    ONLINE_BATTLE_NUM,
    ONLINE_BATTLE_WIN,
    ONLINE_BATTLE_LOSE,
    ONLINE_WEEKLY_WIN,
    ONLINE_WEEKLY_SCORE,
    TOURNAMENT_PREFECTURES_CHAMPION,
    TOURNAMENT_NATIONAL_CHAMPION,
    TOURNAMENT_NATIONAL_CHAMPION_CONTINUITY,
  };

  static const std::array<std::string_view, 2> GenderList;
  static const std::array<std::string_view, 11> SubjectList;
  static const std::array<std::string_view, 19> ClubList;
  static const std::array<std::string_view, 19> ClubListSort;
  // Short prefecture names: the game's one prefecture table.
  static constexpr const std::array<std::string_view, PREFECTURE_NUM>& AddressList = PrefectureTable::AddressList;
  // Indexed by the tactics number (the CPU tactics numbering).
  static const std::array<std::string_view, 4> TacticsList;
  // Title rows the picker never offers.
  static const std::array<int, 4> nonUseAchive;
  static const std::array<AchiveRow, ACHIEVE_NUM> AchiveList;
  // The picker's six tabs: each a run of consecutive title rows, row r of a tab being title
  // row start + r.
  static const std::span<const AchiveRow> AchiveTag0;
  static const std::span<const AchiveRow> AchiveTag1;
  static const std::span<const AchiveRow> AchiveTag2;
  static const std::span<const AchiveRow> AchiveTag3;
  static const std::span<const AchiveRow> AchiveTag4;
  static const std::span<const AchiveRow> AchiveTag5;
  // Set between the two title words; 0 is no link word.
  static const std::array<std::string_view, ACHIEVE_LINK_NUM> AchiveLinkList;
  // Title rows whose word the cards show green.
  static const std::array<int, 2> rankingRewardDifferentColorNo;

  static constexpr const char* ACHIEVE_OPEN = "ACHIEVE_OPEN";
  static constexpr const char* ACHIEVE_INT = "ACHIEVE_INT";
  static constexpr const char* NEW_ACHIEVE_FLG = "NEW_ACHIEVE_FLG";
  static inline int IndexBase = 0;

  // The record, all zero or empty until a caller fills it.
  std::string name;
  int uniformNo = 0;
  int ballNo = 0;
  int formationNo = 0;
  int genderNo = 0;
  int address = 0;
  int foundationDay = 0;
  std::string teamData;
  int totalWin = 0;
  int totalLose = 0;
  int totalDraw = 0;
  int weeklyWin = 0;
  int weeklyLose = 0;
  int tactics = 0;
  int achieve1 = 0;
  int achieve2 = 0;
  int achieveLink = 0;
  int noBattle = 0;

  static void CheckIndexBase(ACHIEVE_TYPE type);
  static void OpenAchieve(int index, bool defaultFlg = false);
  static bool CheckOpenAchieve(int index);
  static void DefaultOpenAchieve();
  static void AllOpenAchieve();
  static void OpenAchieveType(ACHIEVE_TYPE type, int index = 0);
  static bool CheckOpenAchieveType(ACHIEVE_TYPE type, int index = 0);
  static bool CheckNonUse(int no);
  static bool CheckNewAchieve();
  static void SaveNewAchieve();
  static void LoadNewAchieve();
  static void DeleteNewAchieve();
  static void SetAchieveInt(ACHIEVE_TYPE type, int num);
  static void PlusAchieveInt(ACHIEVE_TYPE type, int num = 1);
  static int GetAchieveInt(ACHIEVE_TYPE type);

  // Titles opened and not yet seen, in opening order. Read from the store on first access, so a
  // save made before any explicit load keeps the marks of earlier runs.
  static const std::vector<int>& newAchieveList();
  // Forgets the list in memory, as a new run of the game starts with (tests start programs anew).
  static void ResetStatics();

 private:
  static std::vector<int>& NewAchieveList();
  static void AddNewAchieve(int index);
  static std::string OpenKey(int index);
  static std::string IntKey(ACHIEVE_TYPE type);
};
