// The shared server against clients that know only its address and app id: odd routes,
// costly queries and bodies, the same request many times at once on both server processes,
// forged results and names. Each attack must be refused or counted once.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <tuple>

#include "server/RawHttp.h"
#include "support/SchoolCalls.h"
#include "support/TestFolder.h"
#include "tests/engine/datastore/DataStoreContract.h"

namespace quorvel_test {
namespace {

// Each race is repeated, and the weekly totals are checked as multiples of the round, so a double
// count in a later round shows as well.
constexpr int kRounds = 3;
constexpr int kAtOnce = 20;

// Works on two levels: raw requests sent together where status codes or races matter, and ordinary
// client calls where one error is enough. The outcome is mostly read back through the master
// store, so a polite answer alone does not pass.
class ServerAttackTest : public TwoSchoolsServerTest {
 protected:

  // The index wraps around, so callers can pass a loop counter: with two processes 0, 1, 2 go to
  // the first, the second and the first again, and with one process all go to it.
  std::string Url(std::size_t process, const std::string& path) const {
    return settings().serverUrls.at(process % processCount()) + path;
  }

  // The last field, the master key, stays empty, so the call has no more rights than its session
  // token gives. An empty token means a call without a session.
  RawRequest Function(std::size_t process, const std::string& name, const nlohmann::json& params,
                      const std::string& token) const {
    return RawRequest{"POST", Url(process, "/functions/" + name), params.dump(), token, ""};
  }

  std::vector<RawAnswer> Send(const std::vector<RawRequest>& requests) { return SendAtOnce(requests, settings().appId); }

  // The same call many times at once, alternating between the server processes.
  std::vector<RawAnswer> SendTogether(const std::string& name, const nlohmann::json& params, const std::string& token,
                                      int copies = kAtOnce) {
    // With two processes the default of twenty copies sends ten to each, so a guard kept in the
    // memory of one process would not be enough to pass.
    std::vector<RawRequest> requests;
    for (int i = 0; i < copies; ++i) requests.push_back(Function(static_cast<std::size_t>(i), name, params, token));
    return Send(requests);
  }

  // When no live record exists the failure is recorded and an empty record is returned, so the
  // caller never reads the front of an empty list.
  engine::DataObject Live(const std::string& schoolId) {
    auto found = FindAll(master(), engine::DataQuery("WeeklyData").EqualTo("schoolId", schoolId).EqualTo("oldData", 0));
    EXPECT_EQ(found.size(), 1u);
    return found.empty() ? engine::DataObject("WeeklyData") : found.front();
  }

  // Each call uses up one of the school's searches for the day and starts the time a match must
  // last, so callers advance the clock before they send the result.
  std::string HandRival() {
    auto found = CallNow(*a_, "findRival", {{"schoolId", schoolA_.schoolId}});
    // The message is evaluated only when the expectation fails, so an empty error is not
    // dereferenced.
    EXPECT_FALSE(found.error) << found.error->message;
    return found.result.value("battleId", "");
  }

  // Result 0 is a win for school A: it raises A's weeklyWin and B's weeklyLose. The scores are
  // given from A's side.
  nlohmann::json Result(const std::string& battleId, int result, int mine, int theirs) const {
    return {{"schoolId", schoolA_.schoolId}, {"battleId", battleId}, {"result", result}, {"myScore", mine}, {"rivalScore", theirs}};
  }

};

TEST_F(ServerAttackTest, BatchesOfAnySpellingAreRefusedAndTheDatabaseStaysFree) {
  const nlohmann::json batch{{"transaction", true},
                             {"requests", {{{"method", "POST"}, {"path", "/parse/classes/WeeklyData"}, {"body", nlohmann::json::object()}}}}};
  std::vector<RawRequest> requests;
  // More than the connection pool holds, in every spelling a router might accept.
  for (int round = 0; round < 3; ++round) {
    // %62 is an encoded b, and %2562 becomes %62 after one decoding and b after a second, so a
    // check that decodes only once would let it pass. Eight spellings in three rounds make 24
    // requests.
    for (const char* path : {"/batch", "//batch", "/BATCH", "/Batch/", "/%62atch", "/%2562atch", "/./batch", "///batch"}) {
      requests.push_back(RawRequest{"POST", Url(static_cast<std::size_t>(round), path), batch.dump(), "", ""});
    }
  }
  for (const RawAnswer& answer : Send(requests)) {
    EXPECT_EQ(answer.status, 400) << answer.body;
    EXPECT_EQ(answer.Json().value("code", 0), 119) << answer.body;
  }
  // A login needs the database, so connections still held by the refused batches would keep it
  // from answering. Each process is asked separately.
  for (std::size_t process = 0; process < processCount(); ++process) {
    auto login = SendOne(Function(process, "login", {{"schoolId", schoolA_.schoolId}}, schoolA_.token), settings().appId, 5000);
    EXPECT_EQ(login.status, 200) << "the database still answers: " << login.body;
  }
}

TEST_F(ServerAttackTest, PublicQueriesTakeOnlyTheGamesOperators) {
  // Six shapes the game does not send, each tried on three classes. The pattern with
  // back-references can take very long to match, and $select would run a second query on another
  // class inside the first.
  const char* refused[] = {
      R"({"teamData":{"$regex":"^(x*)(x*)\\1\\2$"}})", R"({"$or":[{"schoolId":"x"},{"ban":0}]})",
      R"({"schoolId":{"$exists":true}})", R"({"teamData":{"$text":{"$search":{"$term":"x"}}}})",
      R"({"schoolId":{"$select":{"query":{"className":"UserData"},"key":"schoolId"}}})",
      R"({"$relatedTo":{"object":{"__type":"Pointer","className":"_User","objectId":"x"},"key":"y"}})"};
  for (const char* where : refused) {
    for (const char* className : {"WeeklyData", "UserData", "ServerData"}) {
      std::string url = Url(0, std::string("/classes/") + className + "?where=");
      // Braces, quotes and dollar signs must be encoded to travel in a URL. Length 0 makes curl
      // measure the string itself, and the result belongs to the caller until curl_free.
      char* escaped = curl_easy_escape(nullptr, where, 0);
      auto answer = SendOne(RawRequest{"GET", url + escaped, "", schoolA_.token, ""}, settings().appId, 10000);
      curl_free(escaped);
      EXPECT_EQ(answer.status, 400) << className << " " << where << ": " << answer.body;
    }
  }
  // What the game sends still works: equalities, comparisons, lists, order.
  engine::DataQuery ranking("WeeklyData");
  ranking.EqualTo("ban", 0).NotEqualTo("weeklyWin", -1).GreaterThanOrEqualTo("weeklyBattle", 0)
      .ContainedIn("address", {engine::DataValue(12)}).OrderByDescending("weeklyWin").Limit(300);
  // Both schools match: they are in prefecture 12 and have not been banned or played a match, so a
  // filter silently dropped or misread is not the only way to fail here; a refusal is too.
  EXPECT_EQ(FindAll(*b_, ranking).size(), 2u);
}

TEST_F(ServerAttackTest, FindsStopAtTheMaximumLimitAndBodiesAtTheGamesSize) {
  std::vector<RawRequest> saves;
  // Ten records more than the limit of 300, so a full answer can be told from one that was cut.
  // They are written and read with the master key, which shows that the limit binds even that.
  for (int i = 0; i < 310; ++i) {
    saves.push_back(RawRequest{"POST", Url(static_cast<std::size_t>(i), "/classes/ContractCase"),
                               nlohmann::json{{"n", i}}.dump(), "", settings().masterKey});
  }
  for (const RawAnswer& saved : Send(saves)) ASSERT_EQ(saved.status, 201) << saved.body;
  auto all = SendOne(RawRequest{"GET", Url(0, "/classes/ContractCase?limit=100000"), "", "", settings().masterKey}, settings().appId);
  EXPECT_EQ(all.Json().at("results").size(), 300u);

  nlohmann::json huge = nlohmann::json::object();
  // About 2.3 million bytes of JSON. serverTime needs no session, so the missing token is not what
  // gets the call refused.
  for (int i = 0; i < 200000; ++i) huge["k" + std::to_string(i)] = 0;
  auto answer = SendOne(Function(0, "serverTime", huge, ""), settings().appId);
  EXPECT_EQ(answer.status, 413) << "a body far above a sign-up's size";
}

TEST_F(ServerAttackTest, OneBattleIdSentManyTimesAtOnceCountsOnce) {
  for (int round = 1; round <= kRounds; ++round) {
    std::string battleId = HandRival();
    AdvanceClock(kShortestMatchSeconds);
    // All twenty copies must answer 200, since a client may resend a result whose answer it lost,
    // but only one may report that it was applied. In the third round the totals are 3 wins and 75
    // points; a second count would make them larger.
    int applied = 0;
    for (const RawAnswer& answer : SendTogether("battleResult", Result(battleId, 0, 25, 20), schoolA_.token)) {
      ASSERT_EQ(answer.status, 200) << answer.body;
      applied += answer.Json().at("result").value("applied", false) ? 1 : 0;
    }
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(Live(schoolA_.schoolId).Get("weeklyWin").AsInt(), round);
    EXPECT_EQ(Live(schoolA_.schoolId).Get("weeklyScore").AsInt(), 25 * round);
    EXPECT_EQ(Live(schoolB_.schoolId).Get("weeklyLose").AsInt(), round);
  }
}

TEST_F(ServerAttackTest, LoginsAtOncePayTheAwayWinsOnce) {
  // The draws are seeded on each process separately, because the logins are spread over them and
  // any one may be the first to pay. With equal draws everywhere the payment does not depend on
  // which process wins.
  ASSERT_FALSE(CallNow(master(), "testSeedDraws", {{"draws", std::vector<int>(200, 2)}}).error);
  for (std::size_t p = 1; p < processCount(); ++p) {
    ASSERT_FALSE(CallNow(*MakeStoreAt(p, true), "testSeedDraws", {{"draws", std::vector<int>(200, 2)}}).error);
  }
  for (int round = 1; round <= kRounds; ++round) {
    auto record = std::make_shared<engine::DataObject>(Live(schoolA_.schoolId));
    const int64_t winsBefore = record->Get("totalWin").AsInt();
    // Stands for forty matches lost while the school was away. The total of wins is read before,
    // as it grows by ten in each round.
    record->Increment("totalLose", 40);
    ASSERT_TRUE(SaveNow(master(), record));
    int paid = 0;
    for (const RawAnswer& answer : SendTogether("login", {{"schoolId", schoolA_.schoolId}}, schoolA_.token, 10)) {
      ASSERT_EQ(answer.status, 200) << "the first login too: " << answer.body;
      // The payments of all ten answers are added up, so two logins that both pay would give 20
      // instead of 10.
      paid += answer.Json().at("result").value("awayWins", 0);
    }
    EXPECT_EQ(paid, 10) << "forty new losses pay ten wins once";
    EXPECT_EQ(Live(schoolA_.schoolId).Get("totalWin").AsInt(), winsBefore + 10);
  }
}

TEST_F(ServerAttackTest, AResultNeedsAWholeMatchAFreshIdAndScoresThatAgree) {
  std::string early = HandRival();
  // A result sent too early is refused without using up the battle id, which is why the same id
  // can still be accepted further down.
  auto tooSoon = CallNow(*a_, "battleResult", Result(early, 0, 25, 20));
  ASSERT_TRUE(tooSoon.error) << "no match ends right after the hand-off";
  AdvanceClock(kShortestMatchSeconds);
  // Three results that contradict their scores: a win at 0:99, and the codes 1 and 2 with A ahead.
  // These refusals leave the id usable too.
  for (auto [result, mine, theirs] : {std::tuple{0, 0, 99}, {1, 25, 3}, {2, 25, 20}}) {
    EXPECT_TRUE(CallNow(*a_, "battleResult", Result(early, result, mine, theirs)).error) << result << " " << mine << ":" << theirs;
  }
  EXPECT_FALSE(CallNow(*a_, "battleResult", Result(early, 0, 0, 0)).error) << "the game sends 0:0 with its result";

  std::string stale = HandRival();
  // Seven hours later the id is no longer accepted. The weekly win that remains is the one from
  // the 0:0 result.
  AdvanceClock(7 * 3600);
  EXPECT_TRUE(CallNow(*a_, "battleResult", Result(stale, 0, 25, 20)).error) << "a handed id expires";
  EXPECT_EQ(Live(schoolA_.schoolId).Get("weeklyWin").AsInt(), 1);
}

TEST_F(ServerAttackTest, SearchesPerDayAndExcludedIdsAreBounded) {
  // The refused search must not count towards the day's bound, since exactly fifty are still
  // handed out afterwards.
  std::vector<std::string> many(51, "ZZZZZZZZZZ");
  auto excluded = CallNow(*a_, "findRival", {{"schoolId", schoolA_.schoolId}, {"excludeIds", many}});
  ASSERT_TRUE(excluded.error) << "more ids than the game's battle list holds";
  // The day's searches, asked at once on both processes: the bound holds exactly.
  int handed = 0;
  // With two processes each gets thirty requests. A count kept per process would let all sixty
  // through; a shared one stops at fifty.
  for (const RawAnswer& answer : SendTogether("findRival", {{"schoolId", schoolA_.schoolId}}, schoolA_.token, 60)) {
    handed += answer.status == 200 ? 1 : 0;
  }
  EXPECT_EQ(handed, 50);
  EXPECT_TRUE(CallNow(*a_, "findRival", {{"schoolId", schoolA_.schoolId}}).error);
  AdvanceClock(24 * 3600);
  EXPECT_FALSE(CallNow(*a_, "findRival", {{"schoolId", schoolA_.schoolId}}).error) << "a new server day";
}

TEST_F(ServerAttackTest, NamesAndTitlesFollowTheGamesRulesBeforeAnythingIsWritten) {
  struct Case {
    const char* what;
    nlohmann::json profile;
  };
  // Starts from a valid profile and spoils one field, so a refusal can be put down to that field.
  auto with = [](const char* field, nlohmann::json value) {
    auto profile = SchoolProfile("西高校");
    profile[field] = std::move(value);
    return profile;
  };
  // The NUL case passes its length, as a string built from the literal alone would end at the
  // first a. U+202E reverses the reading direction of the text that follows it.
  const Case cases[] = {
      {"NUL", with("schoolName", std::string("a\0b", 3))}, {"control", with("schoolName", "a\x01")},
      {"RTL override", with("schoolName", "a\u202Eb")}, {"eleven characters", with("schoolName", "abcdefghijk")},
      {"empty", with("schoolName", "")}, {"outside the font", with("schoolName", "\U0001F600")},
      {"team text control", with("teamData", "a\nb")}, {"team text too long", with("teamData", std::string(600, 'a'))},
      {"title word", with("achieve1", 235)}, {"second title word", with("achieve2", -1)}, {"link word", with("achieveLink", 16)},
  };
  // Each profile is tried on both paths that accept one, sign-up and update, so a rule kept on
  // only one of them fails here.
  for (const Case& c : cases) {
    auto store = MakeStore(false);
    auto answer = CallNow(*store, "signUp", {{"schoolId", "CCCCCCCCCC"}, {"platform", 2}, {"profile", c.profile}});
    ASSERT_TRUE(answer.error) << c.what;
    auto update = CallNow(*a_, "updateProfile", {{"schoolId", schoolA_.schoolId}, {"profile", c.profile}});
    EXPECT_TRUE(update.error) << c.what;
  }
  EXPECT_EQ(CountAll(master(), engine::DataQuery("SchoolOwner").EqualTo("schoolId", "CCCCCCCCCC")), 0) << "nothing written";
  // The id used by all the refused sign-ups must still be free, so this last one with a valid
  // profile shows that none of them claimed it.
  auto fresh = MakeStore(false);
  EXPECT_FALSE(CallNow(*fresh, "signUp", {{"schoolId", "CCCCCCCCCC"}, {"platform", 2}, {"profile", SchoolProfile("西高校")}}).error);
}

TEST_F(ServerAttackTest, ThePrefectureAndFoundingYearAreLockedWithinTheWeek) {
  auto moved = SchoolProfile("AAAAAAAAAA", 1, 30);
  EXPECT_TRUE(CallNow(*a_, "updateProfile", {{"schoolId", schoolA_.schoolId}, {"profile", moved}}).error);
  auto older = SchoolProfile("AAAAAAAAAA");
  older["foundationDay"] = 1950;
  EXPECT_TRUE(CallNow(*a_, "updateProfile", {{"schoolId", schoolA_.schoolId}, {"profile", older}}).error);
  // Changes neither the prefecture nor the year, to show that the lock covers those fields and not
  // the profile as a whole.
  auto tactics = SchoolProfile("AAAAAAAAAA");
  tactics["tactics"] = 2;
  EXPECT_FALSE(CallNow(*a_, "updateProfile", {{"schoolId", schoolA_.schoolId}, {"profile", tactics}}).error) << "the rest stays open";
  EXPECT_EQ(Live(schoolA_.schoolId).Get("address").AsInt(), 12);
}

// The week's re-registration is what may move the prefecture and founding year; a second one
// in the week would reopen the lock. A retry of the same registration still answers.
TEST_F(ServerAttackTest, TheWeeksReRegistrationMovesThePrefectureOnceAWeek) {
  auto moved = [&](int address) {
    return nlohmann::json{{"schoolId", schoolA_.schoolId}, {"profile", SchoolProfile("AAAAAAAAAA", 1, address)}};
  };
  // Accepted although the school signed up in the same week, so the sign-up does not count as the
  // week's re-registration.
  ASSERT_FALSE(CallNow(*a_, "newUserData", moved(20)).error) << "the week's first registration";
  auto again = CallNow(*a_, "newUserData", moved(30));
  ASSERT_TRUE(again.error);
  EXPECT_EQ(again.error->code, 119);
  EXPECT_FALSE(CallNow(*a_, "newUserData", moved(20)).error) << "a retry whose answer was lost";
  EXPECT_EQ(Live(schoolA_.schoolId).Get("address").AsInt(), 20);
  for (int round = 1; round <= kRounds; ++round) {
    AdvanceClock(7 * 24 * 3600);
    // Each copy asks for another prefecture, alternating between the processes.
    std::vector<RawRequest> requests;
    // The twenty copies ask for prefectures 21 to 40. Which one wins is open, so the stored
    // address is compared with the one in the accepted answer.
    for (int i = 0; i < kAtOnce; ++i) requests.push_back(Function(static_cast<std::size_t>(i), "newUserData", moved(21 + i), schoolA_.token));
    std::vector<int> applied;
    for (const RawAnswer& answer : Send(requests)) {
      if (answer.status == 200) applied.push_back(static_cast<int>(answer.Json().at("result").at("weekly").value("address", -1.0)));
      else EXPECT_EQ(answer.Json().value("code", 0), 119) << answer.body;
    }
    ASSERT_EQ(applied.size(), 1u) << "week " << round;
    EXPECT_EQ(Live(schoolA_.schoolId).Get("address").AsInt(), applied.front());
  }
  // Four records: the one from sign-up, which the first week's re-registration reuses, and one for
  // each of the three weeks after it.
  EXPECT_EQ(CountAll(master(), engine::DataQuery("WeeklyData").EqualTo("schoolId", schoolA_.schoolId)), kRounds + 1)
      << "one record a week";
}

TEST_F(ServerAttackTest, TakeOverGuessesAreRateLimited) {
  // On the last process: the limit lasts a minute there, and the other tests use the first.
  if (processCount() < 2) GTEST_SKIP() << "needs a second server process (scripts/test-server.sh starts two)";
  std::vector<RawRequest> guesses;
  // The code has the ten characters of a real one, so it is not turned away for its length.
  // Fifteen tries with at least five answers of 429 mean that at most ten were looked at.
  for (int i = 0; i < 15; ++i) guesses.push_back(Function(processCount() - 1, "takeOver", {{"code", "zzzzzzzzzz"}}, ""));
  int limited = 0;
  for (const RawAnswer& answer : Send(guesses)) limited += answer.status == 429 ? 1 : 0;
  EXPECT_GE(limited, 5);
}

TEST_F(ServerAttackTest, ClientsMakeNoRolesOrSessionsAndRecordsNameNoUser) {
  // The same two classes are tried by the class route, by the route of their own that sessions
  // have, and with a doubled slash.
  for (const char* path : {"/classes/_Role", "/classes/_Session", "/sessions", "/classes//_Session"}) {
    auto made = SendOne(RawRequest{"POST", Url(0, path), R"({"name":"admins","ACL":{}})", schoolA_.token, ""}, settings().appId);
    EXPECT_GE(made.status, 400) << path << ": " << made.body;
  }
  auto read = SendOne(RawRequest{"GET", Url(0, "/classes/WeeklyData"), "", schoolB_.token, ""}, settings().appId);
  const nlohmann::json records = read.Json();
  ASSERT_TRUE(records.contains("results")) << read.body;
  for (const auto& record : records.at("results")) {
    // Kept in a local because items() only refers to the object, and a temporary would be gone
    // before the loop ran. The only key allowed is the public one, so no record gives away a
    // user's id.
    const nlohmann::json acl = record.value("ACL", nlohmann::json::object());
    for (const auto& entry : acl.items()) EXPECT_EQ(entry.key(), "*");
  }
}

TEST_F(ServerAttackTest, TheServersDatabaseRoleIsBoundedAndNoSuperuser) {
  const nlohmann::json& raw = settings().raw;
  // The password goes through the environment so that psql does not stop to ask for it. With -tA
  // it prints bare rows whose fields are separated by a bar, which gives the form compared below:
  // f for no superuser, then the two time limits.
  std::string command = "PGPASSWORD='" + raw.value("serverDatabasePassword", "") + "' psql -h 127.0.0.1 -p " +
                        std::to_string(raw.value("databasePort", 0)) + " -U " + raw.value("serverDatabaseUser", "") +
                        " -d quorvel -tA -c \"SELECT rolsuper, current_setting('statement_timeout'), "
                        "current_setting('idle_in_transaction_session_timeout') FROM pg_roles WHERE rolname = current_user\"";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  char line[256] = {};
  // fgets returns null when psql printed nothing; the empty string then fails the comparison
  // instead of being read from an unset line.
  std::string out = fgets(line, sizeof line, pipe) ? line : "";
  pclose(pipe);
  EXPECT_EQ(out, "f|5s|10s\n");
}

TEST(ServerLogTest, TheLogKeepsEarlierRunsAndRotatesAtItsBound) {
  const auto log = FreshTestFolder("server-log") / "server.log";
  const std::string writer = std::string(engine::BuildPaths::SourceDir()) + "/server/log.js";
  // Each call starts a new writer process on the same file. The shell's printf turns the backslash
  // and n into a line break, so the input must hold no quote or percent sign.
  auto run = [&](const std::string& input) {
    std::string command = "printf '" + input + "' | QUORVEL_LOG_MAX_BYTES=400 node '" + writer + "' '" + log.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
  };
  run("first run\\n");
  run("second run\\n");
  std::ifstream kept(log);
  std::string text((std::istreambuf_iterator<char>(kept)), {});
  EXPECT_EQ(text, "first run\nsecond run\n") << "a start appends";
  std::string many;
  // A hundred lines of 29 bytes make 2900, more than seven times the bound of 400, which is enough
  // to fill the log and its three older files and push out the rest.
  for (int i = 0; i < 100; ++i) many += "a line of the log to fill it\\n";
  run(many);
  EXPECT_LE(std::filesystem::file_size(log), 400u);
  EXPECT_TRUE(std::filesystem::exists(log.string() + ".3"));
  EXPECT_FALSE(std::filesystem::exists(log.string() + ".4")) << "the oldest go";
}

}  // namespace
}  // namespace quorvel_test
