/*
 * Drives the client's CloudNetwork component against the test server and checks which schools it
 * is handed, by the single rival search and by the three tournament levels. Each test signs up
 * other schools through stores of their own and alters their records through the master store. Own
 * must run before FindRival, Fetch or Slot, because these work on the component it creates.
 * Answers arrive through callbacks, so Run steps the engine until one comes, and the tests then
 * read the component's rival and tournament state.
 */
#include <chrono>
#include <cmath>
#include <set>
#include <thread>

#include "backend/BackendSetup.h"
#include "backend/CloudNetwork.h"
#include "backend/steps/rival/RivalAreaTable.h"
#include "data/GameDataSetup.h"
#include "data/catalogue/CatalogueData.h"
#include "data/catalogue/CatalogueQueries.h"
#include "data/catalogue/UniformListManager.h"
#include "data/save/GameSaveDataTournament.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/datastore/DataStoreSystem.h"
#include "engine/datetime/DeviceClock.h"
#include "engine/device/DeviceServices.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "support/SchoolCalls.h"
#include "tests/engine/datastore/DataStoreContract.h"

namespace quorvel_test {
namespace {

using Type = GameSaveDataTournament::TournamentType;

// The rival searches against the shared server: the own client as the program runs it, the
// other schools signed up by their own installations, their records changed by an operator.
class RivalSearchServerTest : public ServerTest {
 protected:
  static constexpr const char* kOwnId = "OwnSchool0000000000A";
  static constexpr int kOwnUniform = 0;
  // Must lie outside the colour group of uniform 0, or the schools meant to be found would be left
  // out like the one that GroupMate dresses.
  static constexpr int kOtherUniform = 4;

  void SetUp() override {
    ServerTest::SetUp();
    // A skip or fatal failure in the base only returns from that call, so without this check the
    // rest would be built with no server to talk to.
    if (IsSkipped() || HasFatalFailure()) return;
    client_ = MakeStore(false);
    engine::DataStore::Install(client_.get());
    engine_.AddSystem(std::make_unique<engine::DataStoreSystem>(client_.get()));
    engine::GameObject* resident = engine::GameObject::Create("SceneManager");
    BackendSetup::BuildResidents(*resident);
    GameDataSetup::BuildManagers(*resident, std::move(*GameDataSetup::LoadAll()));
    engine_.Step(1.0f / 60.0f);  // the catalogue fills its colour classes when it starts
  }
  // The installed pointer does not own the store. It is cleared here because client_ is destroyed
  // with the fixture, and the catalogue queries are reset so that the next test starts from its
  // own data.
  void TearDown() override {
    engine::DataStore::Install(nullptr);
    CatalogueQueries::Reset();
  }

  // The own school of `address`, signed up and started as after its login.
  CloudNetwork& Own(int address) {
    // The profile takes only the first ten characters of the id, here OwnSchool0, because the
    // server refuses a name of eleven.
    auto answer = CallNow(*client_, "signUp", {{"schoolId", kOwnId}, {"platform", 2}, {"profile", SchoolProfile(std::string(kOwnId).substr(0, 10), kOwnUniform, address)}});
    EXPECT_FALSE(answer.error);
    client_->SetSessionToken(answer.result.value("sessionToken", ""));
    prefs_.SetString(CloudNetwork::DEFINE_SCHOOL_ID, kOwnId);
    prefs_.SetInt(CloudNetwork::DEFINE_SCHOOL_ADDRESS, address);
    network_ = engine::GameObject::Create("CloudNetwork")->AddComponent<CloudNetwork>();
    network_->Own().myData.uniformNo = kOwnUniform;
    return *network_;
  }

  // Signs up through a new store without a session, so each school counts as a separate
  // installation. Ids that share their first ten characters get the same name, so the tests tell
  // schools apart by schoolId. A failed assertion only leaves this helper; the test itself goes
  // on.
  void Other(const std::string& id, int address, int uniformNo = kOtherUniform, int genderNo = 0) {
    auto installation = MakeStore(false);
    nlohmann::json profile = SchoolProfile(id.substr(0, 10), uniformNo, address);
    profile["genderNo"] = genderNo;
    auto answer = CallNow(*installation, "signUp", {{"schoolId", id}, {"platform", 2}, {"profile", profile}});
    ASSERT_FALSE(answer.error) << answer.error->message;
  }

  // Goes through the master store because clients may not write records. It needs exactly one
  // record with oldData 0, so once Change has set oldData to 1, another Change for that id fails.
  void Change(const std::string& id, const char* field, int value) {
    auto found = FindAll(master(), engine::DataQuery("WeeklyData").EqualTo("schoolId", id).EqualTo("oldData", 0));
    ASSERT_EQ(found.size(), 1u) << id;
    auto record = std::make_shared<engine::DataObject>(found.front());
    record->Set(field, value);
    ASSERT_TRUE(SaveNow(master(), record));
  }

  // Waits up to 1800 frames, thirty seconds of engine time, with a pause of 2 ms after each step
  // so that the server has real time to reply. Without an answer it records a failure and returns
  // a default ReturnData.
  ReturnData Run(const std::function<void(CloudNetwork&, CloudNetwork::CallBackData)>& call) {
    std::optional<ReturnData> answer;
    call(*network_, [&](ReturnData d) { answer = d; });
    for (int frame = 0; frame < 60 * 30 && !answer; ++frame) {
      engine_.Step(1.0f / 60.0f);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(answer.has_value());
    return answer.value_or(ReturnData{});
  }
  ReturnData FindRival() { return Run([](CloudNetwork& n, auto cb) { n.CallFindRival(cb); }); }
  // The level travels through static state and not through the argument: the call names
  // PREFECTURAL even for the regional and national levels, so the level must be set right before
  // it.
  ReturnData Fetch(Type level) {
    GameSaveDataTournament::SetTournamentNeedOpponentData(level);
    return Run([](CloudNetwork& n, auto cb) { n.CallFindRivalCompetition(COMPETITION::PREFECTURAL, cb); });
  }
  const TeamData& Slot(int i) { return network_->Tournament().rivalDataList.at(static_cast<std::size_t>(i)); }

  // Counts whole weeks since 6 June 2017 in the server's time zone. For noon on 20 June 2017 the
  // span is 14.5 days, floored to 14, which gives week 2.
  static int ThisWeek() {
    engine::DateTime japan = engine::DeviceClock::Current().UtcNow().AddHours(CloudNetwork::SERVER_TIME_OFFSET_HOURS);
    return static_cast<int>(std::floor(std::floor((japan - engine::DateTime(2017, 6, 6)).TotalDays()) / 7.0));
  }

  // Returns a member of the own uniform's colour group that is not the own uniform: both {0, 5}
  // and {5, 0} would give 5. The group must hold at least two numbers, and it is filled only after
  // the engine step in SetUp.
  int GroupMate() {
    std::vector<int> group = engine_.FindObjectOfType<UniformListManager>()->GetMyUniformColorArray(kOwnUniform, 0);
    EXPECT_GE(group.size(), 2u);
    return group.front() == kOwnUniform ? group.back() : group.front();
  }

  engine::MemoryPreferenceStore prefs_;
  // Declared after prefs_, since members are destroyed in reverse order and the scope must end
  // while the store it refers to still exists.
  engine::PreferenceStore::Scoped scopedPrefs_{prefs_};
  engine::DeviceServices devices_;
  engine::Engine engine_;
  std::unique_ptr<engine::RestDataStore> client_;
  CloudNetwork* network_ = nullptr;
};

// Of seven other schools only two may be offered: the plain one and the one whose weeklyNum is a
// week behind. Each of the other five differs from the plain one in a single respect, so an
// unwanted offer points at the rule that let it through.
TEST_F(RivalSearchServerTest, TheServersDrawOffersOnlyFittingSchoolsAndNoRecordKeepsTheLastRival) {
  Other("Fit00000000000000001", 12);
  Other("LastWeek000000000001", 12);
  Change("LastWeek000000000001", "weeklyNum", ThisWeek() - 1);
  Other("SameColour0000000001", 12, GroupMate());
  Other("Fought00000000000001", 12);
  for (const char* field : {"noBattle", "ban"}) {
    Other(std::string(field) + "0000000000", 12);
    Change(std::string(field) + "0000000000", field, 1);
  }
  Other("Closed00000000000001", 12);
  Change("Closed00000000000001", "oldData", 1);
  CloudNetwork& own = Own(12);
  // The two lists run in parallel, one time for each id. The present server time makes this a
  // fight that has only just taken place.
  own.Rival().battleIdList = {"Fought00000000000001"};
  own.Rival().battleTimeList = {engine::DeviceClock::Current().UtcNow().AddHours(CloudNetwork::SERVER_TIME_OFFSET_HOURS)};

  std::set<std::string> offered;
  // Both fitting schools have to turn up. If each is equally likely, sixteen draws miss one of
  // them about once in 32768 runs.
  for (int i = 0; i < 16; ++i) {
    ASSERT_EQ(FindRival().result, RESULT::SUCCESS);
    offered.insert(own.Rival().rivalData.schoolId);
  }
  EXPECT_EQ(offered, (std::set<std::string>{"Fit00000000000000001", "LastWeek000000000001"}));

  // Copied before the next search, which works on the same state. With both fitting schools barred
  // the search has nobody to hand out, and these values must survive it.
  const std::string rival = own.Rival().rivalData.schoolId;
  const std::string battleId = own.Rival().battleId;
  Change("Fit00000000000000001", "ban", 1);
  Change("LastWeek000000000001", "noBattle", 1);
  EXPECT_EQ(FindRival().result, RESULT::FALSE);
  EXPECT_EQ(own.Rival().rivalData.schoolId, rival);
  EXPECT_EQ(own.Rival().battleId, battleId);
}

TEST_F(RivalSearchServerTest, ThePrefecturalLevelTakesThreeSchoolsAndGeneratesTheRest) {
  for (const char* id : {"Near0000000000000001", "Near0000000000000002", "Near0000000000000003"}) Other(id, 12);
  Other("Far00000000000000001", 13);
  Other("Girls000000000000001", 12, kOtherUniform, 1);
  Other("Barred00000000000001", 12);
  Change("Barred00000000000001", "ban", 1);
  CloudNetwork& own = Own(12);
  ASSERT_EQ(Fetch(Type::PREFECTURAL_COMPE).result, RESULT::SUCCESS);
  // Compared as a set, since the order in which the three schools are drawn is free.
  std::set<std::string> found;
  for (int i = 0; i < 3; ++i) found.insert(Slot(i).schoolId);
  EXPECT_EQ(found, (std::set<std::string>{"Near0000000000000001", "Near0000000000000002", "Near0000000000000003"}));
  // A generated school shows by its empty schoolId, yet it still carries the own prefecture.
  for (int i = 3; i < CloudNetwork::RIVAL_DATA_NUM; ++i) {
    EXPECT_TRUE(Slot(i).schoolId.empty()) << i;
    EXPECT_EQ(Slot(i).address, 12) << i;
  }
  EXPECT_EQ(own.Tournament().tournamentIdList.size(), 3u);
}

// 愛知 through the three levels: no school comes twice, the regional slots follow the list.
TEST_F(RivalSearchServerTest, ATournamentOfAichiDrawsNoSchoolTwice) {
  Other("Aichi000000000000001", 22);
  Other("Aichi000000000000002", 22);
  CloudNetwork& own = Own(22);
  ASSERT_EQ(Fetch(Type::PREFECTURAL_COMPE).result, RESULT::SUCCESS);
  // Signed up only after the first level was fetched, so none of these can have been drawn there.
  // Aichi 1 and 2 are used up by then, which leaves only Aichi 3 for slot 0.
  Other("Aichi000000000000003", 22);
  Other("Gifu0000000000000001", 20);
  Other("Mie00000000000000001", 23);
  Other("Shizuoka000000000001", 21);
  Other("Tokyo000000000000001", 12);
  ASSERT_EQ(Fetch(Type::REGIONAL_COMPE).result, RESULT::SUCCESS);
  EXPECT_EQ(own.Tournament().searchList, (std::vector<int>{22, 20, 23, 21, 20, 23, 21}));
  EXPECT_EQ(Slot(0).schoolId, "Aichi000000000000003");
  EXPECT_EQ(Slot(1).schoolId, "Gifu0000000000000001");
  EXPECT_EQ(Slot(2).schoolId, "Mie00000000000000001");
  EXPECT_EQ(Slot(3).schoolId, "Shizuoka000000000001");
  // The list names 20, 23 and 21 a second time, but the single school of each is already taken, so
  // these slots are generated.
  for (int k = 4; k < 7; ++k) EXPECT_TRUE(Slot(k).schoolId.empty()) << k;
  ASSERT_EQ(Fetch(Type::NATIONAL_COMPE).result, RESULT::SUCCESS);
  EXPECT_EQ(Slot(1).schoolId, "Tokyo000000000000001");
  std::vector<std::string> ids;
  // Empty entries are dropped first, as two of them would look like a repeated school. What
  // remains is two from the prefectural level, four from the regional and Tokyo from the national:
  // seven.
  for (const std::string& id : own.Tournament().tournamentIdList) {
    if (!id.empty()) ids.push_back(id);
  }
  EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), ids.size());
  EXPECT_EQ(ids.size(), 7u);
}

TEST_F(RivalSearchServerTest, TheNationalLevelOfSagaSeeksTheOtherRegionsInOrder) {
  const std::vector<std::pair<const char*, int>> schools{{"Aomori00000000000001", 1}, {"Tokyo000000000000001", 12},
      {"Niigata0000000000001", 14}, {"Osaka000000000000001", 26}, {"Hiroshima00000000001", 33},
      {"Ehime000000000000001", 37}, {"Fukuoka0000000000001", 39}};
  for (const auto& [id, address] : schools) Other(id, address);
  Own(40);
  ASSERT_EQ(Fetch(Type::NATIONAL_COMPE).result, RESULT::SUCCESS);
  // Slot k belongs to area k. Slot 3 is empty because no school of that area signed up, and
  // Fukuoka is absent because it shares a region with Saga. The address check below holds for the
  // generated slot too.
  const std::vector<std::string> expected{"Aomori00000000000001", "Tokyo000000000000001", "Niigata0000000000001", "",
                                          "Osaka000000000000001", "Hiroshima00000000001", "Ehime000000000000001"};
  for (int k = 0; k < 7; ++k) {
    EXPECT_EQ(Slot(k).schoolId, expected[static_cast<std::size_t>(k)]) << k;
    std::vector<int> region = RivalAreaTable::CheckAreaAddress(k);
    EXPECT_NE(std::find(region.begin(), region.end(), Slot(k).address), region.end()) << k;
  }
}

}  // namespace
}  // namespace quorvel_test
