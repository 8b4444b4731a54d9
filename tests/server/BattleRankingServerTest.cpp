/*
 * Checks that a battle reported through CloudNetwork reaches both schools' server records and the
 * weekly win ranking. SetUp signs up two schools, starts the client's clock and fills its own and
 * rival state, so a test can begin with a report. Run steps the engine until a call answers and
 * keeps the answer in last_, while Live reads the stored record from the server. A battle id is
 * handed out first, then the clock moves on, then the result is reported.
 */
#include <chrono>
#include <thread>

#include "backend/BackendSetup.h"
#include "backend/CloudNetwork.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/datastore/DataStoreSystem.h"
#include "engine/device/DeviceServices.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "support/SchoolCalls.h"
#include "tests/engine/datastore/DataStoreContract.h"

namespace quorvel_test {
namespace {

constexpr const char* kOwnId = "OWNOWNOWNOWNOWNOWNOW";
constexpr const char* kRivalId = "RIVALRIVALRIVALRIVAL";

// The backend client of school A against the shared server, after a rival search handed it
// school B, as the program runs it: frames poll the store and wait a little between them.
class BattleRankingServerTest : public ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    rivalStore_ = MakeStore(false);
    SignUp(*rivalStore_, kRivalId, 30);
    client_ = MakeStore(false);
    SignUp(*client_, kOwnId, 1);
    // The school id is stored before the component is created, so the client comes up as the
    // school just signed up.
    prefs_.SetString(CloudNetwork::DEFINE_SCHOOL_ID, kOwnId);
    engine::DataStore::Install(client_.get());
    engine_.AddSystem(std::make_unique<engine::DataStoreSystem>(client_.get()));
    BackendSetup::BuildResidents(*engine::GameObject::Create("SceneManager"));
    network_ = engine::GameObject::Create("CloudNetwork")->AddComponent<CloudNetwork>();
    ASSERT_EQ(Run([&](auto done) { network_->CallTime(done); }), RESULT::SUCCESS);
    auto own = std::make_shared<engine::DataObject>(Live(kOwnId));
    network_->Own().myObject = own;
    network_->Own().myData.Init(*own);
    network_->Own().myWeeklyData.Init(*own);
    // This search goes straight to the store and not through CloudNetwork, so the battle id and
    // the rival's record are put into the client's state by hand below.
    auto handed = CallNow(*client_, "findRival", {{"schoolId", kOwnId}});
    ASSERT_FALSE(handed.error) << handed.error->message;
    auto rival = engine::DataCodec::DecodeObject(handed.result.at("rival"));
    ASSERT_TRUE(rival);
    network_->Rival().battleId = handed.result.at("battleId").get<std::string>();
    network_->Rival().rivalObject = std::make_shared<engine::DataObject>(*rival);
    network_->Rival().rivalData.Init(*rival);
    AdvanceClock(kShortestMatchSeconds);
  }
  // client_ is destroyed with the fixture, after TearDown, so the installed pointer is cleared
  // while the store still exists.
  void TearDown() override { engine::DataStore::Install(nullptr); }

  // Steps at most 60 * 20 = 1200 frames: 20 seconds of engine time, and at least 2.4 seconds of
  // real time with the 2 ms waits. Without an answer it records a failure and returns a default
  // ReturnData's result.
  RESULT Run(const std::function<void(CloudNetwork::CallBackData)>& call) {
    std::optional<ReturnData> answer;
    call([&](ReturnData d) { answer = d; });
    for (int frame = 0; frame < 60 * 20 && !answer; ++frame) {
      engine_.Step(1.0f / 60.0f);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(answer.has_value());
    last_ = answer.value_or(ReturnData{});
    return last_.result;
  }
  // Expects exactly one record with oldData 0. If none is found, the failure is recorded and an
  // empty object lets the caller's checks go on.
  engine::DataObject Live(const std::string& schoolId) {
    engine::DataQuery query("WeeklyData");
    auto found = FindAll(master(), query.EqualTo("schoolId", schoolId).EqualTo("oldData", 0));
    EXPECT_EQ(found.size(), 1u) << schoolId;
    return found.empty() ? engine::DataObject("WeeklyData") : found.front();
  }

  engine::MemoryPreferenceStore prefs_;
  engine::PreferenceStore::Scoped scopedPrefs_{prefs_};
  engine::DeviceServices devices_;
  engine::Engine engine_;
  std::unique_ptr<engine::RestDataStore> rivalStore_;
  std::unique_ptr<engine::RestDataStore> client_;
  CloudNetwork* network_ = nullptr;
  ReturnData last_;
};

TEST_F(BattleRankingServerTest, ABattleResultShowsInBothRecordsAndARetryAppliesNothingTwice) {
  ASSERT_EQ(Run([&](auto done) { network_->CallBattleResult(BATTLE_RESULT::WIN, 25, 18, done); }), RESULT::SUCCESS);
  engine::DataObject own = Live(kOwnId);
  engine::DataObject rival = Live(kRivalId);
  EXPECT_EQ(own.Get("weeklyWin").AsInt(), 1);
  EXPECT_EQ(own.Get("weeklyScore").AsInt(), 25);
  EXPECT_DOUBLE_EQ(own.Get("weeklyScoreRate").AsDouble(), 25.0);
  EXPECT_EQ(rival.Get("weeklyLose").AsInt(), 1);
  EXPECT_EQ(rival.Get("totalLose").AsInt(), 1);
  EXPECT_EQ(rival.Get("weeklyScore").AsInt(), 18);
  EXPECT_EQ(network_->Own().myWeeklyData.weeklyWin, 1);
  EXPECT_EQ(network_->Own().myData.totalWin, 1);
  EXPECT_EQ(network_->Rival().rivalData.totalLose, 1);
  // The list holds the rival's school id, not the battle id.
  EXPECT_EQ(network_->Rival().battleIdList, std::vector<std::string>{kRivalId});

  // The second step's answer lost: the retry resends it under the same battle id.
  network_->Rival().pendingBattle.rivalDone = false;
  ASSERT_EQ(Run([&](auto done) { network_->CallBattleResult(BATTLE_RESULT::WIN, 25, 18, done); }), RESULT::SUCCESS);
  EXPECT_EQ(Live(kOwnId).Get("weeklyWin").AsInt(), 1);
  EXPECT_EQ(Live(kRivalId).Get("weeklyLose").AsInt(), 1);
  EXPECT_EQ(network_->Rival().battleIdList.size(), 1u);
}

TEST_F(BattleRankingServerTest, TheWinRankingShowsTheOwnPlace) {
  ASSERT_EQ(Run([&](auto done) { network_->CallBattleResult(BATTLE_RESULT::LOSE, 18, 25, done); }), RESULT::SUCCESS);
  ASSERT_EQ(Run([&](auto done) { network_->CallGetWeeklyRanking(RANKING_KIND::WIN, true, done); }), RESULT::SUCCESS);
  // The own school lost 18 to 25, so the rival has the one win and is listed alone; without a win
  // the own place is 9999.
  ASSERT_EQ(last_.dailyRanking.rankArray->size(), 1u);
  EXPECT_EQ(last_.dailyRanking.rankArray->front().schoolData.schoolId, kRivalId);
  EXPECT_EQ(last_.dailyRanking.myRank, 9999) << "no win yet";

  // The first battle is already reported, and a resend under its id would add nothing, so the
  // second battle needs a new id.
  network_->Rival().battleId = CallNow(*client_, "findRival", {{"schoolId", kOwnId}}).result.value("battleId", "");
  AdvanceClock(kShortestMatchSeconds);
  ASSERT_EQ(Run([&](auto done) { network_->CallBattleResult(BATTLE_RESULT::WIN, 25, 20, done); }), RESULT::SUCCESS);
  network_->Reply().InvalidateCaches();
  ASSERT_EQ(Run([&](auto done) { network_->CallGetWeeklyRanking(RANKING_KIND::WIN, true, done); }), RESULT::SUCCESS);
  ASSERT_EQ(last_.dailyRanking.rankArray->size(), 2u);
  // Level on one win each: the rival's win came first.
  EXPECT_EQ(last_.dailyRanking.myRank, 2);
  // The score in the win ranking is the number of wins, here 1, not the 25 points.
  EXPECT_DOUBLE_EQ(last_.dailyRanking.myScore, 1.0);
}

}  // namespace
}  // namespace quorvel_test
