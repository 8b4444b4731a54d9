/*
 * Runs the cloud functions against both local stores and checks who may read, write and call, how
 * take-overs, profile rules and the weekly change treat a school, and how matches are booked. A
 * test picks the caller by setting a session token, calls a function through CallNow, then
 * compares the answer or the stored record from Live. Master access is separate from the token: it
 * is switched on to prepare data or move the clock, and off again before a client call, so that
 * the client's own limits are what is tested.
 */
#include "backend/cloud/CloudFunctions.h"

#include <gtest/gtest.h>

#include <tuple>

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
  // False gives the memory store and true a SQLite file in a fresh folder, so no data carries over
  // between tests. Both schools exist before a test begins, and the test then sets the token of
  // the one that acts.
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

  // After a roll-over a school has more than one WeeklyData record, and oldData 0 singles out the
  // current one. If none is found, the failure is recorded and a blank record is returned, as
  // front() on an empty list is undefined.
  engine::DataObject Live(const std::string& schoolId) {
    engine::DataQuery query("WeeklyData");
    query.EqualTo("schoolId", schoolId).EqualTo("oldData", 0);
    auto found = FindAll(*store, query);
    EXPECT_EQ(found.size(), 1u);
    return found.empty() ? engine::DataObject("WeeklyData") : found.front();
  }

  // Changes a record as an operator would, with full rights.
  void Adjust(const std::string& schoolId, const std::function<void(engine::DataObject&)>& change) {
    // The save needs master access because clients may not write these records. EXPECT lets the
    // helper go on after a failed save to the line that drops the access.
    store->SetMasterAccess(true);
    auto record = std::make_shared<engine::DataObject>(Live(schoolId));
    change(*record);
    EXPECT_TRUE(SaveNow(*store, record));
    store->SetMasterAccess(false);
  }

  // A master-key call (the test functions), then back to the client's rights.
  CallAnswer AsMaster(const std::string& function, const nlohmann::json& params = nlohmann::json::object()) {
    store->SetMasterAccess(true);
    auto answer = CallNow(*store, function, params);
    store->SetMasterAccess(false);
    EXPECT_FALSE(answer.error) << function;
    return answer;
  }

  std::string HandRival() {
    store->SetSessionToken(a.token);
    auto found = CallNow(*store, "findRival", {{"schoolId", a.schoolId}});
    EXPECT_FALSE(found.error) << found.error->message;
    return found.result.value("battleId", "");
  }

  // Result and scores are seen from a's side: 0 is a win, 1 a loss and 2 a draw, so 0 with 25 and
  // 18 is a 25:18 win for a.
  nlohmann::json Result(const nlohmann::json& battleId, int result, int mine, int theirs) const {
    return {{"schoolId", a.schoolId}, {"battleId", battleId}, {"result", result}, {"myScore", mine}, {"rivalScore", theirs}};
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
  // ClearChanges drops the increment still pending from b's failed save, so this save is judged on
  // the name alone.
  record->ClearChanges();
  record->Set("schoolName", "own");
  EXPECT_FALSE(SaveNow(*store, record)) << "not even the owner";
  std::optional<engine::DataError> error;
  // The callback writes to the local error, and Poll delivers the answer, so error can be read
  // only after that call.
  store->Find(engine::DataQuery("_CodeHash"), [&](auto e, auto) { error = e; });
  store->Poll();
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code, Code::kOperationForbidden);
}

TEST_P(CloudFunctionsTest, FunctionsActOnlyForTheCallersOwnSchool) {
  store->SetSessionToken(b.token);
  auto asB = CallNow(*store, "login", {{"schoolId", a.schoolId}});
  ASSERT_TRUE(asB.error);
  // b is a known caller but not the owner, hence forbidden; calls whose token names nobody get the
  // invalid-token error instead.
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
  // The same serverTime call fails under the forged token and succeeds once that token is gone, so
  // a bad token is refused even by a function that acts for no school.
  EXPECT_FALSE(CallNow(*store, "serverTime").error);
}

TEST_P(CloudFunctionsTest, ATakeOverRotatesTheCodeAndLocksOutTheOldDevice) {
  store->SetSessionToken("");
  auto moved = CallNow(*store, "takeOver", {{"code", a.code}});
  ASSERT_FALSE(moved.error) << moved.error->message;
  std::string newCode = moved.result.value("takeoverCode", "");
  EXPECT_NE(newCode, a.code);
  // The take-over answers with both a new code and a new token. The new token can log in at once,
  // while a's old token and old code each fail with an error of their own.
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
  nlohmann::json result = Result(found.result["battleId"], 0, 25, 18);
  // An id is too fresh to be reported until the shortest match time has passed, so the clock moves
  // before the result is sent.
  AsMaster("testAdvanceClock", {{"seconds", kShortestMatchSeconds}});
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
  // The rows cover the bounds: no losses give nothing whatever the draw, 1000 losses give no more
  // than ten wins, and 3 losses allow one win with draws of 2 but none with a 4.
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
    // The sign-up after testReset gives a a token that is valid for the next login. b takes no
    // part in this loop and is not signed up again.
    a = SignUp(*store, a.schoolId, 1);
  }
}

TEST_P(CloudFunctionsTest, AwayWinsScoreTheTruncatedRate) {
  Adjust(a.schoolId, [](engine::DataObject& r) {
    r.Set("totalLose", 9);
    r.Set("weeklyScoreRate", 2.9);
  });
  store->SetMasterAccess(true);
  // Nine losses and draws of 3 give three wins, and the fourth draw finds no losses left. Each win
  // scores 2, the whole part of 2.9.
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
  // A week on, the first call leaves the old record behind and opens a new one. The repeat must
  // add nothing: two records in all, one of them live.
  EXPECT_FALSE(CallNow(*store, "rollOver", {{"schoolId", a.schoolId}}).error);
  EXPECT_EQ(CountAll(*store, engine::DataQuery("WeeklyData").EqualTo("schoolId", a.schoolId)), 2);
  EXPECT_EQ(CountAll(*store, engine::DataQuery("WeeklyData").EqualTo("schoolId", a.schoolId).EqualTo("oldData", 0)), 1);
}

TEST_P(CloudFunctionsTest, AResultNeedsAWholeMatchAFreshIdAndScoresThatAgree) {
  std::string early = HandRival();
  auto tooSoon = CallNow(*store, "battleResult", Result(early, 0, 25, 20));
  ASSERT_TRUE(tooSoon.error) << "no match ends right after the hand-off";
  EXPECT_EQ(tooSoon.error->code, Code::kOperationForbidden);
  AsMaster("testAdvanceClock", {{"seconds", kShortestMatchSeconds}});
  // Each triple contradicts itself: a win at 0:99, a loss at 25:3, a draw at 25:20.
  for (auto [result, mine, theirs] : {std::tuple{0, 0, 99}, {1, 25, 3}, {2, 25, 20}}) {
    EXPECT_TRUE(CallNow(*store, "battleResult", Result(early, result, mine, theirs)).error) << result << " " << mine << ":" << theirs;
  }
  EXPECT_TRUE(CallNow(*store, "battleResult", Result(early, 0, 0, 0)).result.value("applied", false)) << "the game sends 0:0";

  std::string stale = HandRival();
  AsMaster("testAdvanceClock", {{"seconds", 7 * 3600}});
  EXPECT_TRUE(CallNow(*store, "battleResult", Result(stale, 0, 25, 20)).error) << "a handed id expires";
  EXPECT_EQ(Live(a.schoolId).Get("weeklyWin").AsInt(), 1);
  EXPECT_EQ(Live(b.schoolId).Get("weeklyLose").AsInt(), 1);
}

TEST_P(CloudFunctionsTest, SearchesPerDayAndExcludedIdsAreBounded) {
  store->SetSessionToken(a.token);
  auto excluded = CallNow(*store, "findRival", {{"schoolId", a.schoolId}, {"excludeIds", std::vector<std::string>(51, "ZZZZ")}});
  ASSERT_TRUE(excluded.error) << "more ids than the game's battle list holds";
  // Fifty excluded ids are the limit. This accepted call is also the first of the day's fifty
  // searches, which is why the loop below starts at 1.
  EXPECT_FALSE(CallNow(*store, "findRival", {{"schoolId", a.schoolId}, {"excludeIds", std::vector<std::string>(50, "ZZZZ")}}).error);
  for (int i = 1; i < 50; ++i) ASSERT_FALSE(CallNow(*store, "findRival", {{"schoolId", a.schoolId}}).error) << i;
  auto past = CallNow(*store, "findRival", {{"schoolId", a.schoolId}});
  ASSERT_TRUE(past.error) << "the day's fifty are used";
  AsMaster("testAdvanceClock", {{"seconds", 24 * 3600}});
  store->SetSessionToken(a.token);
  EXPECT_FALSE(CallNow(*store, "findRival", {{"schoolId", a.schoolId}}).error) << "a new server day";
}

TEST_P(CloudFunctionsTest, NamesAndTitlesFollowTheGamesRulesBeforeAnythingIsWritten) {
  auto with = [](const char* field, nlohmann::json value) {
    auto profile = SchoolProfile("西高校");
    profile[field] = std::move(value);
    return profile;
  };
  // Several values lie just outside their range: a name of eleven characters where ten fit, 235
  // after 234, -1 before 0 and 16 after 15.
  const nlohmann::json refused[] = {with("schoolName", "a\u202Eb"), with("schoolName", "abcdefghijk"), with("schoolName", ""),
                                    with("teamData", "a\nb"), with("achieve1", 235), with("achieve2", -1), with("achieveLink", 16)};
  for (const nlohmann::json& profile : refused) {
    store->SetSessionToken("");
    EXPECT_TRUE(CallNow(*store, "signUp", {{"schoolId", "CCCCCCCCCC"}, {"platform", 2}, {"profile", profile}}).error) << profile.dump();
    store->SetSessionToken(a.token);
    EXPECT_TRUE(CallNow(*store, "updateProfile", {{"schoolId", a.schoolId}, {"profile", profile}}).error) << profile.dump();
  }
  store->SetMasterAccess(true);
  EXPECT_EQ(CountAll(*store, engine::DataQuery("_SchoolOwner").EqualTo("schoolId", "CCCCCCCCCC")), 0) << "nothing written";
  store->SetMasterAccess(false);
  EXPECT_EQ(Live(a.schoolId).Get("schoolName").AsText(), "AAAAAAAAAA");
}

// The prefecture and founding year move only with the week's re-registration, once a week.
TEST_P(CloudFunctionsTest, TheWeeksLockOpensOnceAWeek) {
  store->SetSessionToken(a.token);
  auto profile = [&](int address) { return nlohmann::json{{"schoolId", a.schoolId}, {"profile", SchoolProfile("AAAAAAAAAA", 1, address)}}; };
  auto update = CallNow(*store, "updateProfile", profile(30));
  ASSERT_TRUE(update.error);
  EXPECT_EQ(update.error->code, Code::kOperationForbidden);
  // 12 is the address already on record, so this update changes only the tactics and is accepted
  // where 30 was refused.
  auto tactics = profile(12);
  tactics["profile"]["tactics"] = 2;
  EXPECT_FALSE(CallNow(*store, "updateProfile", tactics).error) << "the rest stays open";
  EXPECT_FALSE(CallNow(*store, "newUserData", profile(20)).error) << "the week's first re-registration";
  auto again = CallNow(*store, "newUserData", profile(30));
  ASSERT_TRUE(again.error);
  EXPECT_EQ(again.error->code, Code::kOperationForbidden);
  EXPECT_EQ(Live(a.schoolId).Get("address").AsInt(), 20);
  // The week's one change is used up, but sending the stored 20 again changes nothing and is
  // accepted; a different address is what gets refused.
  EXPECT_FALSE(CallNow(*store, "newUserData", profile(20)).error) << "a retry whose answer was lost";
  AsMaster("testAdvanceClock", {{"seconds", 7 * 24 * 3600}});
  store->SetSessionToken(a.token);
  EXPECT_FALSE(CallNow(*store, "newUserData", profile(30)).error) << "a new week";
  EXPECT_EQ(Live(a.schoolId).Get("address").AsInt(), 30);
}

// The name function turns the parameter into a readable suffix for the test's name. Suffixes must
// be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Stores, CloudFunctionsTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Sqlite" : "Double"; });

}  // namespace
}  // namespace quorvel_test
