/*
 * Checks what the client keeps in the preferences from one start to the next, its identity and its
 * stored lists, along with the text and comparison helpers it offers. Preferences belong to the
 * fixture and outlive the client, so destroying the client and asking for it again acts as a
 * restart.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "backend/state/PlayerPrefsUtility.h"
#include "tests/backend/CloudNetworkFixture.h"

namespace backend_testing {
namespace {

class CloudNetworkStateTest : public CloudNetworkFixture {
 protected:
  // The step lets the engine carry out the destruction. Clearing the pointer then makes the next
  // Network() call build a new client instead of returning the destroyed one.
  void Restart() {
    engine_.Destroy(&Network().gameObject());
    engine_.Step(kFrame);
    network = nullptr;
  }
  static bool IsIdText(const std::string& id, std::size_t length) {
    return id.size() == length && std::all_of(id.begin(), id.end(), [](char c) {
             return std::isalnum(static_cast<unsigned char>(c)) && std::string_view("0loIO").find(c) == std::string_view::npos;
           });
  }
};

TEST_F(CloudNetworkStateTest, AFirstStartMakesTheIdentityAndARestartKeepsIt) {
  std::string id = Network().GetSchoolId();
  std::string code = Network().GetTakeoverId();
  EXPECT_TRUE(IsIdText(id, 20)) << id;
  EXPECT_TRUE(IsIdText(code, 10)) << code;
  EXPECT_EQ(prefs.GetString(CloudNetwork::DEFINE_SCHOOL_ID, ""), id);
  EXPECT_EQ(Network().Own().myData.schoolId, id);
  Restart();
  EXPECT_EQ(Network().GetSchoolId(), id);
  EXPECT_EQ(Network().GetTakeoverId(), code);
  EXPECT_EQ(prefs.GetInt(CloudNetwork::DEFINE_SIGN_UP, 0), 0);
}

TEST_F(CloudNetworkStateTest, GeneratedIdsUseOnlyTheUnambiguousCharacters) {
  std::string many;
  // Fifty ids of 20 characters are joined, so one check for 1,000 covers them all.
  for (int i = 0; i < 50; ++i) many += CloudNetwork::GenerateId(20);
  EXPECT_TRUE(IsIdText(many, 1000));
  EXPECT_NE(CloudNetwork::GenerateId(20), CloudNetwork::GenerateId(20));
}

TEST_F(CloudNetworkStateTest, ChangeIdAndDataResetReplaceTheIdentity) {
  Network().ChangeId("XXXXXXXXXXXXXXXXXXXX", "abcdefghij");
  EXPECT_EQ(prefs.GetString(CloudNetwork::DEFINE_SCHOOL_ID, ""), "XXXXXXXXXXXXXXXXXXXX");
  EXPECT_EQ(prefs.GetInt(CloudNetwork::DEFINE_SIGN_UP, 0), 1);
  EXPECT_EQ(Network().GetTakeoverId(), "abcdefghij") << "the code the server issued";
  EXPECT_EQ(prefs.GetString(CloudNetwork::DEFINE_TAKEOVER_ID, ""), "abcdefghij");

  std::string changedCode = Network().GetTakeoverId();
  Network().DataReset();
  EXPECT_TRUE(IsIdText(Network().GetSchoolId(), 20));
  EXPECT_NE(Network().GetSchoolId(), "XXXXXXXXXXXXXXXXXXXX");
  // The fallback here is 1, so the check passes only if the reset really stored a 0.
  EXPECT_EQ(prefs.GetInt(CloudNetwork::DEFINE_SIGN_UP, 1), 0) << "a fresh id has not signed up";
  // A reset replaces the school id but leaves the takeover code as it was.
  EXPECT_EQ(Network().GetTakeoverId(), changedCode);
}

TEST_F(CloudNetworkStateTest, StoredListsLoadAtStartAndADamagedOneStartsEmpty) {
  // These values must be stored before the first Network() call, because the client reads them
  // when it is created.
  PlayerPrefsUtility::SaveList(CloudNetwork::DEFINE_TOURNAMENT_ID_LIST, std::vector<std::string>{"a", "b"});
  prefs.SetString(CloudNetwork::DEFINE_BATTLE_ID_LIST, "damaged");
  PlayerPrefsUtility::SaveList(CloudNetwork::DEFINE_BATTLE_TIME_LIST, std::vector<DateTime>{DateTime(2024, 1, 1)});
  EXPECT_EQ(Network().Tournament().tournamentIdList, (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(Network().Rival().battleIdList.empty());
  // The time list was valid, but its ids were not. Both are emptied, and the empty time list is
  // also written back to the preferences.
  EXPECT_TRUE(Network().Rival().battleTimeList.empty()) << "the pair is kept entry by entry";
  EXPECT_TRUE(PlayerPrefsUtility::LoadDateTimeList(CloudNetwork::DEFINE_BATTLE_TIME_LIST).empty());
}

TEST(CloudNetworkTextTest, ListTextHelpers) {
  EXPECT_EQ(CloudNetwork::SplitString("a,,b"), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(CloudNetwork::JoinString({"a", "b"}), "a,b");
  EXPECT_EQ(CloudNetwork::AddString("", "x"), "x");
  EXPECT_EQ(CloudNetwork::AddString("a", "x"), "a,x");
  // Only the first match goes; the second "x" stays.
  EXPECT_EQ(CloudNetwork::RemoveString("a,x,b,x", "x"), "a,b,x");
  EXPECT_EQ(CloudNetwork::RemoveString("", "x"), "");
  // With false the day before is given: 1 March 2024 becomes 29 February, as 2024 is a leap year.
  EXPECT_EQ(CloudNetwork::DateToString(DateTime(2024, 3, 1), false), "2024/02/29");
  EXPECT_EQ(CloudNetwork::MonthToString(DateTime(2024, 3, 1)), "2024/03");
  EXPECT_EQ(CloudNetwork::DayToString(DateTime(2024, 3, 1), false), 29);
}

TEST(MultiKeyCompTest, TheFirstComparisonThatTellsApartDecides) {
  // The first key sorts upwards and the second downwards. {1, 9} against {1, 5} ties on the first
  // key, then gives 5 - 9 = -4, so the larger second value comes first.
  CloudNetwork::MultiKeyComp<std::pair<int, int>> comp({[](auto& x, auto& y) { return x.first - y.first; },
                                                        [](auto& x, auto& y) { return y.second - x.second; }});
  EXPECT_LT(comp.Compare({1, 5}, {2, 9}), 0);
  EXPECT_LT(comp.Compare({1, 9}, {1, 5}), 0);
  EXPECT_EQ(comp.Compare({1, 5}, {1, 5}), 0);
}

}  // namespace
}  // namespace backend_testing
