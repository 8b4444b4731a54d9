#include "backend/steps/rival/RivalSearchStep.h"

#include <set>

#include "backend/state/PlayerPrefsUtility.h"
#include "tests/backend/steps/rival/RivalFixture.h"

namespace backend_testing {
namespace {

class RivalSearchStepTest : public RivalFixture {
 protected:
  // The own uniform and one of its colour group, as the last login left them.
  void DressOwnSchool() {
    std::vector<int> group = Uniforms().GetMyUniformColorArray(kOwnUniform, 0);
    ASSERT_GE(group.size(), 2u) << "uniform " << kOwnUniform << " needs a colour group";
    groupMate = group.front() == kOwnUniform ? group.back() : group.front();
    std::vector<int> outsider = Uniforms().GetMyUniformColorArray(kOtherUniform, 0);
    ASSERT_EQ(std::count(group.begin(), group.end(), kOtherUniform), 0);
    ASSERT_FALSE(outsider.empty());
    Network().Own().myData.uniformNo = kOwnUniform;
    Network().Own().myData.genderNo = 0;
  }

  // The schools offered by `searches` searches in a row.
  std::set<std::string> Offered(int searches) {
    std::set<std::string> offered;
    for (int i = 0; i < searches; ++i) {
      ReturnData answer = Run([](CloudNetwork& n, auto cb) { n.CallFindRival(cb); });
      EXPECT_EQ(answer.result, RESULT::SUCCESS);
      offered.insert(Network().Rival().rivalData.schoolId);
    }
    return offered;
  }

  engine::DataObject Fitting(const std::string& id) {
    return School(id, [](engine::DataObject& r) { r.Set("uniformNo", kOtherUniform); });
  }

  static constexpr int kOwnUniform = 0;
  static constexpr int kOtherUniform = 4;
  int groupMate = -1;
};

// Only the two fitting schools are ever drawn; each of the others fails exactly one condition.
TEST_F(RivalSearchStepTest, OnlyFittingSchoolsAreOfferedAmongThemALiveRecordOfLastWeek) {
  DressOwnSchool();
  Fitting("Fit000000000000000001");
  School("LastWeek000000000002", [](engine::DataObject& r) {
    r.Set("uniformNo", kOtherUniform);
    r.Set("weeklyNum", WeekNow() - 1);
  });
  School("SameColour0000000003", [this](engine::DataObject& r) { r.Set("uniformNo", groupMate); });
  School("OwnColour00000000004", [](engine::DataObject& r) { r.Set("uniformNo", kOwnUniform); });
  for (const char* field : {"noBattle", "ban", "oldData"}) {
    School(std::string(field) + "00000000000", [&](engine::DataObject& r) {
      r.Set("uniformNo", kOtherUniform);
      r.Set(field, 1);
    });
  }
  School("Challenged0000000005", [](engine::DataObject& r) {
    r.Set("uniformNo", kOtherUniform);
    r.Set("battleChallenged", CloudNetwork::CHALLENGED_MAX);
  });
  EXPECT_EQ(Offered(24), (std::set<std::string>{"Fit000000000000000001", "LastWeek000000000002"}));
  EXPECT_EQ(Network().Rival().rivalWeeklyData.weeklyNum == WeekNow() - 1, Network().Rival().rivalData.schoolId == "LastWeek000000000002");
  EXPECT_FALSE(Network().Rival().battleId.empty());
  ASSERT_TRUE(Network().Rival().rivalObject);
  EXPECT_FALSE(Network().Rival().rivalObject->Has("takeoverId"));
}

// A school fought in the last hour stays out; the first clock step more than an hour after
// the fight lets it back in.
TEST_F(RivalSearchStepTest, ASchoolFoughtWithinTheHourIsOfferedOnlyAfterAClockStepPastTheHour) {
  DateTime serverNow = kNow.AddHours(CloudNetwork::SERVER_TIME_OFFSET_HOURS);
  PlayerPrefsUtility::SaveList(CloudNetwork::DEFINE_BATTLE_ID_LIST, std::vector<std::string>{"Recent00000000000001", "Expired0000000000002"});
  PlayerPrefsUtility::SaveList(CloudNetwork::DEFINE_BATTLE_TIME_LIST, std::vector<DateTime>{serverNow.AddMinutes(-30), serverNow.AddMinutes(-61)});
  DressOwnSchool();  // the client starts here and loads the lists
  Fitting("Recent00000000000001");
  Fitting("Expired0000000000002");
  ReturnData none = Run([](CloudNetwork& n, auto cb) { n.CallFindRival(cb); });
  EXPECT_EQ(none.result, RESULT::FALSE);

  ASSERT_EQ(Run([](CloudNetwork& n, auto cb) { n.CallTime(cb); }).result, RESULT::SUCCESS);
  EXPECT_EQ(Offered(6), std::set<std::string>{"Expired0000000000002"});
}

// No record and a fault alike end FALSE and leave the rival of the last search as it was.
TEST_F(RivalSearchStepTest, ASearchWithoutAnswerEndsFalseAndKeepsTheLastRival) {
  DressOwnSchool();
  engine::DataObject fit = Fitting("Fit000000000000000001");
  ASSERT_EQ(Offered(1), std::set<std::string>{"Fit000000000000000001"});
  const std::string battleId = Network().Rival().battleId;
  const auto object = Network().Rival().rivalObject;
  struct Case {
    const char* name;
    std::function<void()> arrange;
  };
  const Case cases[] = {
      {"no fitting school", [&] {
         fit.Set("ban", 1);
         store.Seed(fit);
       }},
      {"an error", [&] { store.FaultNext(engine::MemoryDataStore::Fault::Fail()); }},
      {"an empty answer", [&] { store.FaultNext(engine::MemoryDataStore::Fault::Empty()); }},
  };
  for (const Case& c : cases) {
    c.arrange();
    EXPECT_EQ(Run([](CloudNetwork& n, auto cb) { n.CallFindRival(cb); }).result, RESULT::FALSE) << c.name;
    EXPECT_EQ(Network().Rival().rivalData.schoolId, "Fit000000000000000001") << c.name;
    EXPECT_EQ(Network().Rival().rivalWeeklyData.weeklyNum, WeekNow()) << c.name;
    EXPECT_EQ(Network().Rival().rivalObject, object) << c.name;
    EXPECT_EQ(Network().Rival().battleId, battleId) << c.name;
  }
}

}  // namespace
}  // namespace backend_testing
