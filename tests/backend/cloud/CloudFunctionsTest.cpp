#include "tests/backend/cloud/CloudFunctionsFixture.h"

namespace quorvel_test {
namespace {

namespace Code = engine::DataErrorCode;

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

TEST_P(CloudFunctionsTest, NamesAndTitlesFollowTheGamesRulesBeforeAnythingIsWritten) {
  auto with = [](const char* field, nlohmann::json value) {
    auto profile = SchoolProfile("西高校");
    profile[field] = std::move(value);
    return profile;
  };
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
  auto tactics = profile(12);
  tactics["profile"]["tactics"] = 2;
  EXPECT_FALSE(CallNow(*store, "updateProfile", tactics).error) << "the rest stays open";
  EXPECT_FALSE(CallNow(*store, "newUserData", profile(20)).error) << "the week's first re-registration";
  auto again = CallNow(*store, "newUserData", profile(30));
  ASSERT_TRUE(again.error);
  EXPECT_EQ(again.error->code, Code::kOperationForbidden);
  EXPECT_EQ(Live(a.schoolId).Get("address").AsInt(), 20);
  EXPECT_FALSE(CallNow(*store, "newUserData", profile(20)).error) << "a retry whose answer was lost";
  AsMaster("testAdvanceClock", {{"seconds", 7 * 24 * 3600}});
  store->SetSessionToken(a.token);
  EXPECT_FALSE(CallNow(*store, "newUserData", profile(30)).error) << "a new week";
  EXPECT_EQ(Live(a.schoolId).Get("address").AsInt(), 30);
}

INSTANTIATE_TEST_SUITE_P(Stores, CloudFunctionsTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Sqlite" : "Double"; });

}  // namespace
}  // namespace quorvel_test
