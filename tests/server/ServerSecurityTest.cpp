/*
 * Checks what one signed-up school can do to another's data, using two client stores with a
 * session each and the master store to read the true state afterwards. Error codes are compared
 * where the reason for a refusal matters, so a call rejected for another cause does not pass.
 * Other tests follow a credential to a new device, send one battle result twice and start two
 * roll-overs together, after moving the server's clock where a match or a week has to pass.
 */
#include <future>

#include "support/SchoolCalls.h"
#include "tests/engine/datastore/DataStoreContract.h"

namespace quorvel_test {
namespace {

using engine::DataErrorCode::kInvalidSessionToken;
using engine::DataErrorCode::kObjectNotFound;
using engine::DataErrorCode::kOperationForbidden;

class ServerSecurityTest : public TwoSchoolsServerTest {
 protected:

  // Takes the store as a parameter so that the same record can be read as a client sees it or
  // through the master store.
  engine::DataObject LiveOf(engine::DataStore& store, const std::string& schoolId) {
    engine::DataQuery query("WeeklyData");
    query.EqualTo("schoolId", schoolId).EqualTo("oldData", 0);
    auto found = FindAll(store, query);
    EXPECT_EQ(found.size(), 1u);
    return found.empty() ? engine::DataObject("WeeklyData") : found.front();
  }

};

TEST_F(ServerSecurityTest, SignUpIssuesACredentialAndIsIdempotent) {
  EXPECT_FALSE(schoolA_.token.empty());
  EXPECT_EQ(schoolA_.code.size(), 10u);
  // The store still holds A's session, so the repeated sign-up is answered rather than refused,
  // and the count below shows that it added no second record.
  auto again = CallNow(*a_, "signUp", {{"schoolId", schoolA_.schoolId}, {"platform", 2}, {"profile", SchoolProfile("x")}});
  ASSERT_FALSE(again.error) << again.error->message;
  EXPECT_EQ(CountAll(master(), engine::DataQuery("WeeklyData").EqualTo("schoolId", schoolA_.schoolId)), 1);
  // Another installation cannot sign up under A's id, which every ranking row shows.
  auto stranger = MakeStore(false);
  auto taken = CallNow(*stranger, "signUp", {{"schoolId", schoolA_.schoolId}, {"platform", 2}, {"profile", SchoolProfile("y")}});
  ASSERT_TRUE(taken.error);
  EXPECT_EQ(taken.error->code, kOperationForbidden);
}

TEST_F(ServerSecurityTest, BCannotWriteAsRecord) {
  auto record = std::make_shared<engine::DataObject>(LiveOf(*b_, schoolA_.schoolId));
  record->Increment("weeklyWin", 50);
  EXPECT_FALSE(SaveNow(*b_, record));
  // Drops the refused increment, so the next save carries only the name and is judged on that
  // alone.
  record->ClearChanges();
  record->Set("schoolName", "mine");
  EXPECT_FALSE(SaveNow(*a_, record)) << "not even the owner writes records directly";
  // A new object instead of a loaded one, so this tries to create a record under A's id where the
  // saves above tried to change one.
  auto created = std::make_shared<engine::DataObject>("WeeklyData");
  created->Set("schoolId", schoolA_.schoolId);
  EXPECT_FALSE(SaveNow(*b_, created));
  EXPECT_EQ(LiveOf(master(), schoolA_.schoolId).Get("weeklyWin").AsInt(), 0);
}

TEST_F(ServerSecurityTest, BCannotReadAsCode) {
  EXPECT_FALSE(LiveOf(*b_, schoolA_.schoolId).Has("takeoverId"));
  for (const char* className : {"WeeklyData", "UserData"}) {
    engine::DataQuery byCode(className);
    byCode.EqualTo("takeoverId", schoolA_.code);
    std::optional<int64_t> count;
    // A refusal becomes -1 and an empty result stays 0, and both are accepted; a positive count
    // would confirm a guessed code.
    b_->Count(byCode, [&](auto e, int64_t n) { count = e ? -1 : n; });
    ASSERT_TRUE(PollUntil(*b_, [&] { return count.has_value(); }));
    EXPECT_LE(*count, 0) << "refused, or nothing found: " << className;
  }
  std::optional<engine::DataError> error;
  // A successful read is turned into code 0, the one value the check below rejects.
  b_->Find(engine::DataQuery("CodeHash"), [&](auto e, auto) { error = e.value_or(engine::DataError{0, "read"}); });
  ASSERT_TRUE(PollUntil(*b_, [&] { return error.has_value(); }));
  EXPECT_NE(error->code, 0) << "the code hashes are closed to clients";
}

TEST_F(ServerSecurityTest, BCannotActForAThroughAFunction) {
  // B's session is valid but belongs to another school, so the expected code is the one for a
  // forbidden operation, not the one for a bad session.
  for (const char* function : {"login", "updateProfile", "rollOver", "findRival"}) {
    auto answer = CallNow(*b_, function, {{"schoolId", schoolA_.schoolId}, {"profile", SchoolProfile("B's")}});
    ASSERT_TRUE(answer.error) << function;
    EXPECT_EQ(answer.error->code, kOperationForbidden) << function;
  }
}

TEST_F(ServerSecurityTest, AFunctionActingForASchoolRefusesACallWithoutASession) {
  auto anonymous = MakeStore(false);
  auto answer = CallNow(*anonymous, "login", {{"schoolId", schoolA_.schoolId}});
  ASSERT_TRUE(answer.error);
  EXPECT_EQ(answer.error->code, kInvalidSessionToken);
  EXPECT_FALSE(CallNow(*anonymous, "serverTime").error) << "the time needs no session";
}

TEST_F(ServerSecurityTest, ATakeOverRotatesTheCodeAndLocksOutTheOldDevice) {
  auto device = MakeStore(false);
  // The new device has no session yet; the code alone proves the school, and the answer brings
  // both a new token and a new code.
  auto moved = CallNow(*device, "takeOver", {{"code", schoolA_.code}});
  ASSERT_FALSE(moved.error) << moved.error->message;
  EXPECT_EQ(moved.result.value("schoolId", ""), schoolA_.schoolId);
  std::string newCode = moved.result.value("takeoverCode", "");
  EXPECT_EQ(newCode.size(), 10u);
  EXPECT_NE(newCode, schoolA_.code);
  device->SetSessionToken(moved.result.value("sessionToken", ""));
  EXPECT_FALSE(CallNow(*device, "login", {{"schoolId", schoolA_.schoolId}}).error);

  // Three ways back for the old device are closed: its session, the old code in a take-over, and
  // the old code in a repeated sign-up.
  auto oldLogin = CallNow(*a_, "login", {{"schoolId", schoolA_.schoolId}});
  ASSERT_TRUE(oldLogin.error);
  EXPECT_EQ(oldLogin.error->code, kInvalidSessionToken);
  auto oldCode = CallNow(*MakeStore(false), "takeOver", {{"code", schoolA_.code}});
  ASSERT_TRUE(oldCode.error);
  EXPECT_EQ(oldCode.error->code, kObjectNotFound);
  auto retry = CallNow(*MakeStore(false), "signUp",
                       {{"schoolId", schoolA_.schoolId}, {"platform", 2}, {"takeoverCode", schoolA_.code}, {"profile", SchoolProfile("A")}});
  EXPECT_TRUE(retry.error) << "the old code no longer proves the school";
}

TEST_F(ServerSecurityTest, ABattleIdSentTwiceAppliesOnce) {
  auto found = CallNow(*a_, "findRival", {{"schoolId", schoolA_.schoolId}, {"uniformNos", {1}}, {"excludeIds", nlohmann::json::array()}});
  ASSERT_FALSE(found.error) << found.error->message;
  std::string battleId = found.result.value("battleId", "");
  ASSERT_FALSE(battleId.empty());
  // Only two schools are signed up, so the rival handed to A has to be B.
  EXPECT_EQ(WeeklyOf(found.result, "rival").Get("schoolId").AsText(), schoolB_.schoolId);
  nlohmann::json result{{"schoolId", schoolA_.schoolId}, {"battleId", battleId}, {"result", 0}, {"myScore", 25}, {"rivalScore", 18}};
  AdvanceClock(kShortestMatchSeconds);
  auto first = CallNow(*a_, "battleResult", result);
  auto second = CallNow(*a_, "battleResult", result);
  ASSERT_FALSE(first.error) << first.error->message;
  ASSERT_FALSE(second.error) << second.error->message;
  // The two defaults are opposite, so an answer without the field fails both checks.
  EXPECT_TRUE(first.result.value("applied", false));
  EXPECT_FALSE(second.result.value("applied", true));
  auto mine = LiveOf(master(), schoolA_.schoolId);
  auto rival = LiveOf(master(), schoolB_.schoolId);
  EXPECT_EQ(mine.Get("weeklyWin").AsInt(), 1);
  EXPECT_EQ(mine.Get("weeklyScore").AsInt(), 25);
  EXPECT_EQ(mine.Get("weeklyBattle").AsInt(), 1);
  // One battle with 25 points gives a rate of 25.0. Had the repeat been counted, the wins, points
  // and battles above would have doubled.
  EXPECT_DOUBLE_EQ(mine.Get("weeklyScoreRate").AsDouble(), 25.0);
  EXPECT_EQ(rival.Get("weeklyLose").AsInt(), 1);
  EXPECT_EQ(rival.Get("weeklyScore").AsInt(), 18);

  auto forged = result;
  forged["battleId"] = std::string(24, 'x');
  EXPECT_TRUE(CallNow(*a_, "battleResult", forged).error) << "only a handed rival";
  auto byB = result;
  // The id was really handed out, but to A; B's own session and school id do not make it usable.
  byB["schoolId"] = schoolB_.schoolId;
  EXPECT_TRUE(CallNow(*b_, "battleResult", byB).error) << "the battle id is A's";
  auto wild = result;
  wild["battleId"] = CallNow(*a_, "findRival", {{"schoolId", schoolA_.schoolId}}).result.value("battleId", "");
  wild["myScore"] = 100;
  EXPECT_TRUE(CallNow(*a_, "battleResult", wild).error) << "points stay within 0-99";
}

TEST_F(ServerSecurityTest, TwoConcurrentRollOversLeaveOneLiveRecord) {
  ASSERT_FALSE(CallNow(master(), "testOffsetClock", {{"hours", 24 * 7}}).error);
  int answered = 0;
  // Both calls are started before the store is polled, so the second does not wait for the first
  // to be answered. Both must succeed, whichever of them closes the week.
  for (int i = 0; i < 2; ++i) {
    a_->Call("rollOver", {{"schoolId", schoolA_.schoolId}}, [&](std::optional<engine::DataError> e, nlohmann::json) {
      EXPECT_FALSE(e) << e->message;
      ++answered;
    });
  }
  ASSERT_TRUE(PollUntil(*a_, [&] { return answered == 2; }, 30.0));
  engine::DataQuery all("WeeklyData");
  all.EqualTo("schoolId", schoolA_.schoolId);
  // One closed record and one live one. A second roll-over that also took effect would leave a
  // third record or move the week on by two.
  EXPECT_EQ(CountAll(master(), all), 2);
  auto live = LiveOf(master(), schoolA_.schoolId);
  engine::DataQuery closed("WeeklyData");
  closed.EqualTo("schoolId", schoolA_.schoolId).EqualTo("oldData", 1);
  auto old = FindAll(master(), closed);
  ASSERT_EQ(old.size(), 1u);
  EXPECT_EQ(live.Get("weeklyNum").AsInt(), old[0].Get("weeklyNum").AsInt() + 1);
}

}  // namespace
}  // namespace quorvel_test
