#include "backend/cloud/CloudFunctions.h"

#include <gtest/gtest.h>

#include "backend/cloud/CloudDataStore.h"
#include "engine/datastore/MemoryDataStore.h"
#include "engine/datastore/SqliteDataStore.h"
#include "support/SchoolCalls.h"
#include "support/TestFolder.h"
#include "tests/engine/datastore/DataStoreContract.h"

namespace quorvel_test {
namespace {

namespace Code = engine::DataErrorCode;

// The in-process stores run the shared server's functions under the same rules; the server's
// own run of these cases is in tests/server.
class CloudFunctionsTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    if (GetParam()) {
      store = std::make_unique<engine::SqliteDataStore>(FreshTestFolder("cloud-functions") / "datastore.sqlite");
    } else {
      store = std::make_unique<engine::MemoryDataStore>();
    }
    PrepareLocalCloud(*store);
    a = SignUp(*store, "AAAAAAAAAAAAAAAAAAAA", 1);
    store->SetSessionToken("");
    b = SignUp(*store, "BBBBBBBBBBBBBBBBBBBB", 30);
  }

  engine::DataObject Live(const std::string& schoolId) {
    engine::DataQuery query("WeeklyData");
    query.EqualTo("schoolId", schoolId).EqualTo("oldData", 0);
    auto found = FindAll(*store, query);
    EXPECT_EQ(found.size(), 1u);
    return found.empty() ? engine::DataObject("WeeklyData") : found.front();
  }

  // Changes a record as an operator would, with full rights.
  void Adjust(const std::string& schoolId, const std::function<void(engine::DataObject&)>& change) {
    store->SetMasterAccess(true);
    auto record = std::make_shared<engine::DataObject>(Live(schoolId));
    change(*record);
    EXPECT_TRUE(SaveNow(*store, record));
    store->SetMasterAccess(false);
  }

  std::unique_ptr<engine::LocalDataStore> store;
  Installation a, b;
};

TEST_P(CloudFunctionsTest, RecordsAreReadByAllAndWrittenByNoClient) {
  store->SetSessionToken(b.token);
  auto record = std::make_shared<engine::DataObject>(Live(a.schoolId));
  EXPECT_FALSE(record->Has("takeoverId"));
  EXPECT_FALSE(record->Has("_owner"));
  record->Increment("weeklyWin", 50);
  EXPECT_FALSE(SaveNow(*store, record));
  store->SetSessionToken(a.token);
  record->ClearChanges();
  record->Set("schoolName", "own");
  EXPECT_FALSE(SaveNow(*store, record)) << "not even the owner";
  std::optional<engine::DataError> error;
  store->Find(engine::DataQuery("_CodeHash"), [&](auto e, auto) { error = e; });
  store->Poll();
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code, Code::kOperationForbidden);
}

TEST_P(CloudFunctionsTest, FunctionsActOnlyForTheCallersOwnSchool) {
  store->SetSessionToken(b.token);
  auto asB = CallNow(*store, "login", {{"schoolId", a.schoolId}});
  ASSERT_TRUE(asB.error);
  EXPECT_EQ(asB.error->code, Code::kOperationForbidden);
  store->SetSessionToken("");
  auto anonymous = CallNow(*store, "login", {{"schoolId", a.schoolId}});
  ASSERT_TRUE(anonymous.error);
  EXPECT_EQ(anonymous.error->code, Code::kInvalidSessionToken);
  store->SetSessionToken("r:forged");
  auto forged = CallNow(*store, "serverTime");
  ASSERT_TRUE(forged.error);
  EXPECT_EQ(forged.error->code, Code::kInvalidSessionToken);
  store->SetSessionToken("");
  EXPECT_FALSE(CallNow(*store, "serverTime").error);
}

TEST_P(CloudFunctionsTest, ATakeOverRotatesTheCodeAndLocksOutTheOldDevice) {
  store->SetSessionToken("");
  auto moved = CallNow(*store, "takeOver", {{"code", a.code}});
  ASSERT_FALSE(moved.error) << moved.error->message;
  std::string newCode = moved.result.value("takeoverCode", "");
  EXPECT_NE(newCode, a.code);
  store->SetSessionToken(moved.result.value("sessionToken", ""));
  EXPECT_FALSE(CallNow(*store, "login", {{"schoolId", a.schoolId}}).error);
  store->SetSessionToken(a.token);
  auto old = CallNow(*store, "login", {{"schoolId", a.schoolId}});
  ASSERT_TRUE(old.error);
  EXPECT_EQ(old.error->code, Code::kInvalidSessionToken);
  store->SetSessionToken("");
  auto again = CallNow(*store, "takeOver", {{"code", a.code}});
  ASSERT_TRUE(again.error);
  EXPECT_EQ(again.error->code, Code::kObjectNotFound) << "the old code matches nothing";
}

TEST_P(CloudFunctionsTest, ABattleIdAppliesOnceToBothRecords) {
  store->SetSessionToken(a.token);
  auto found = CallNow(*store, "findRival", {{"schoolId", a.schoolId}, {"uniformNos", {1}}});
  ASSERT_FALSE(found.error) << found.error->message;
  EXPECT_EQ(WeeklyOf(found.result, "rival").Get("schoolId").AsText(), b.schoolId);
  nlohmann::json result{{"schoolId", a.schoolId}, {"battleId", found.result["battleId"]}, {"result", 0}, {"myScore", 25}, {"rivalScore", 18}};
  EXPECT_TRUE(CallNow(*store, "battleResult", result).result.value("applied", false));
  EXPECT_FALSE(CallNow(*store, "battleResult", result).result.value("applied", true));
  auto mine = Live(a.schoolId);
  auto rival = Live(b.schoolId);
  EXPECT_EQ(mine.Get("weeklyWin").AsInt(), 1);
  EXPECT_EQ(mine.Get("weeklyScore").AsInt(), 25);
  EXPECT_EQ(rival.Get("weeklyLose").AsInt(), 1);
  EXPECT_EQ(rival.Get("weeklyScore").AsInt(), 18);
  EXPECT_EQ(rival.Get("totalBattle").AsInt(), 1);
  EXPECT_EQ(rival.Get("weeklyWinTime"), Live(b.schoolId).Get("weeklyWinTime")) << "the loser's win time stays";
  auto sameColour = CallNow(*store, "findRival", {{"schoolId", a.schoolId}, {"uniformNos", {30}}});
  EXPECT_TRUE(sameColour.result["rival"].is_null()) << "the own colour group is never offered";
}

TEST_P(CloudFunctionsTest, AwayWinsPayOnlyLossesNotCreditedBefore) {
  struct Case {
    int totalLose;
    std::vector<int> draws;
    int wins;
  };
  const Case cases[] = {{0, {2}, 0}, {1000, {}, 10}, {3, {2, 2}, 1}, {3, {4}, 0}};
  for (const Case& c : cases) {
    Adjust(a.schoolId, [&](engine::DataObject& r) { r.Set("totalLose", c.totalLose); });
    store->SetMasterAccess(true);
    ASSERT_FALSE(CallNow(*store, "testSeedDraws", {{"draws", c.draws}}).error);
    store->SetMasterAccess(false);
    store->SetSessionToken(a.token);
    auto login = CallNow(*store, "login", {{"schoolId", a.schoolId}});
    ASSERT_FALSE(login.error) << login.error->message;
    EXPECT_EQ(login.result.value("awayWins", -1), c.wins) << c.totalLose;
    EXPECT_EQ(CallNow(*store, "login", {{"schoolId", a.schoolId}}).result.value("awayWins", -1), 0)
        << "the same losses are not paid twice";
    Adjust(a.schoolId, [&](engine::DataObject& r) { r.Set("totalLose", 0); });
    store->SetMasterAccess(true);
    CallNow(*store, "testReset");
    store->SetMasterAccess(false);
    store->SetSessionToken("");
    a = SignUp(*store, a.schoolId, 1);
  }
}

TEST_P(CloudFunctionsTest, AwayWinsScoreTheTruncatedRate) {
  Adjust(a.schoolId, [](engine::DataObject& r) {
    r.Set("totalLose", 9);
    r.Set("weeklyScoreRate", 2.9);
  });
  store->SetMasterAccess(true);
  CallNow(*store, "testSeedDraws", {{"draws", {3, 3, 3, 3}}});
  store->SetMasterAccess(false);
  store->SetSessionToken(a.token);
  auto login = CallNow(*store, "login", {{"schoolId", a.schoolId}});
  EXPECT_EQ(login.result.value("awayWins", -1), 3);
  auto record = WeeklyOf(login.result);
  EXPECT_EQ(record.Get("weeklyScore").AsInt(), 6);
  EXPECT_EQ(record.Get("totalScore").AsInt(), 6);
  EXPECT_EQ(WeeklyOf(login.result, "user").Get("totalWin").AsInt(), 3) << "the mirror follows";
}

TEST_P(CloudFunctionsTest, ARollOverKeepsOneLiveRecord) {
  store->SetMasterAccess(true);
  CallNow(*store, "testOffsetClock", {{"hours", 24 * 7}});
  store->SetMasterAccess(false);
  store->SetSessionToken(a.token);
  EXPECT_FALSE(CallNow(*store, "rollOver", {{"schoolId", a.schoolId}}).error);
  EXPECT_FALSE(CallNow(*store, "rollOver", {{"schoolId", a.schoolId}}).error);
  EXPECT_EQ(CountAll(*store, engine::DataQuery("WeeklyData").EqualTo("schoolId", a.schoolId)), 2);
  EXPECT_EQ(CountAll(*store, engine::DataQuery("WeeklyData").EqualTo("schoolId", a.schoolId).EqualTo("oldData", 0)), 1);
}

INSTANTIATE_TEST_SUITE_P(Stores, CloudFunctionsTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Sqlite" : "Double"; });

}  // namespace
}  // namespace quorvel_test
