/*
 * Runs the backend client's account calls against a real server and checks both the client's own
 * data and the stored records. A test makes a device with NewDevice, makes it current with Use,
 * and then calls SignUp, Login or TakeOver, which go through Run and step the engine until the
 * answer arrives. One client exists at a time: Use destroys the previous one, so ids and codes
 * needed later are copied out before switching. Reads and edits through master() stand apart from
 * the devices' own stores, whose rights the last test examines.
 */
#include <chrono>
#include <deque>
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

// Sign-up, login and take-over through the backend client on the shared server, with several
// devices: each its own preference store and connection, the client started afresh on it as a
// new run there would be.
class AccountServerTest : public ServerTest {
 protected:
  struct Device {
    engine::MemoryPreferenceStore prefs;
    std::unique_ptr<engine::RestDataStore> store;
  };

  void SetUp() override {
    ServerTest::SetUp();
    // A skip or fatal failure in the base SetUp returns only from that function, so the rest has
    // to be left out here.
    if (IsSkipped() || HasFatalFailure()) return;
    engine_.AddSystem(std::make_unique<engine::DataStoreSystem>());
    BackendSetup::BuildResidents(*engine::GameObject::Create("SceneManager"));
  }
  void TearDown() override {
    // Members are destroyed in reverse order, devices_ before engine_, so the installed store and
    // preferences must stop pointing into a device before that happens.
    engine::DataStore::Install(nullptr);
    engine::PreferenceStore::Install(&prefs_);
  }

  Device& NewDevice() {
    Device& device = devices_.emplace_back();
    device.store = MakeStore(false);
    return device;
  }
  CloudNetwork& Use(Device& device) {
    // The old client goes first, and the device's preferences and store are installed before the
    // new one is added, so that it starts on them. References returned by an earlier Use are dead
    // from here on.
    if (network_) engine_.DestroyImmediate(&network_->gameObject());
    engine::PreferenceStore::Install(&device.prefs);
    engine::DataStore::Install(device.store.get());
    network_ = engine::GameObject::Create("CloudNetwork")->AddComponent<CloudNetwork>();
    return *network_;
  }

  ReturnData Run(const std::function<void(CloudNetwork::CallBackData)>& call) {
    std::optional<ReturnData> answer;
    call([&](ReturnData d) { answer = d; });
    // At most 1200 frames, which is 20 s of engine time. The sleep gives the server real time to
    // answer, as the frames alone would run through too quickly. Without an answer the test is
    // marked failed and a default ReturnData comes back, so the caller still has something to
    // compare.
    for (int frame = 0; frame < 60 * 20 && !answer; ++frame) {
      engine_.Step(1.0f / 60.0f);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(answer.has_value());
    return answer.value_or(ReturnData{});
  }
  ReturnData SignUp(const std::string& name) {
    return Run([&](CloudNetwork::CallBackData done) {
      network_->CallSignUp(name, 12, 1990, "team", 0, 1, 0, 0, 0, 0, 0, 0, std::move(done));
    });
  }
  ReturnData Login() { return Run([&](CloudNetwork::CallBackData done) { network_->CallLogin(std::move(done)); }); }
  ReturnData TakeOver(const std::string& code) {
    return Run([&](CloudNetwork::CallBackData done) { network_->CallTakeOver(code, std::move(done)); });
  }

  // Expects exactly one current weekly record, the one with oldData 0. The store passed in decides
  // whose rights the read has. If nothing is found, the failure is noted and an empty object
  // returned, so the caller does not read the front of an empty vector.
  engine::DataObject LiveOf(engine::DataStore& store, const std::string& schoolId) {
    auto found = FindAll(store, engine::DataQuery("WeeklyData").EqualTo("schoolId", schoolId).EqualTo("oldData", 0));
    EXPECT_EQ(found.size(), 1u);
    return found.empty() ? engine::DataObject("WeeklyData") : found.front();
  }

  engine::MemoryPreferenceStore prefs_;
  engine::PreferenceStore::Scoped scopedPrefs_{prefs_};
  engine::DeviceServices services_;
  engine::Engine engine_;
  // A deque keeps references to its elements valid when more are added at the end; tests hold
  // several Device& while making further devices.
  std::deque<Device> devices_;
  CloudNetwork* network_ = nullptr;
};

TEST_F(AccountServerTest, AwayWinsFollowTheScriptedDraws) {
  struct Case {
    const char* what;
    int losses;
    double rate;
    std::vector<int> draws;
    int wins;
    int score;
  };
  // The rows agree with each draw being taken off the losses left and paying one win, until a draw
  // is larger than the rest. With 6 losses the draws 2, 2, 2 pay three wins and the fourth finds
  // nothing left; with 3 losses a draw of 4 pays none. The score of 6 is 3 wins times 2, the rate
  // 2.9 cut to a whole number first; 3 times 2.9 would be 8.7.
  const Case cases[] = {
      {"no losses", 0, 0.0, {}, 0, 0},
      {"1000 losses stop at ten rounds", 1000, 0.0, {}, 10, 0},
      {"3 losses, first draw 2", 3, 0.0, {2, 2}, 1, 0},
      {"3 losses, first draw 3", 3, 0.0, {3, 2}, 1, 0},
      {"3 losses, first draw 4", 3, 0.0, {4}, 0, 0},
      {"3 wins at rate 2.9", 6, 2.9, {2, 2, 2, 2}, 3, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CloudNetwork& network = Use(NewDevice());
    ASSERT_EQ(SignUp("北高校").result, RESULT::SUCCESS);
    // The losses and the rate are written straight into the new school's record through master(),
    // and the draws are scripted next. Both have to be in place before Login, which pays the wins.
    auto record = std::make_shared<engine::DataObject>(LiveOf(master(), network.GetSchoolId()));
    record->Set("totalLose", c.losses);
    record->Set("weeklyScoreRate", c.rate);
    ASSERT_TRUE(SaveNow(master(), record));
    ASSERT_FALSE(CallNow(master(), "testSeedDraws", {{"draws", c.draws}}).error);
    ASSERT_EQ(Login().result, RESULT::SUCCESS);
    EXPECT_EQ(network.Own().myData.totalWin, c.wins);
    EXPECT_EQ(network.Own().myWeeklyData.weeklyWin, c.wins);
    EXPECT_EQ(network.Own().myWeeklyData.weeklyBattle, c.wins);
    EXPECT_EQ(network.Own().myWeeklyData.weeklyScore, c.score);
    EXPECT_EQ(LiveOf(master(), network.GetSchoolId()).Get("totalScore").AsInt(), c.score);
    ASSERT_EQ(Login().result, RESULT::SUCCESS);
    EXPECT_EQ(network.Own().myData.totalWin, c.wins) << "losses are paid once";
  }
}

TEST_F(AccountServerTest, SignUpAndLoginKeepTheSchoolOnTheDevice) {
  Device& device = NewDevice();
  CloudNetwork& network = Use(device);
  ASSERT_EQ(SignUp("北高校").result, RESULT::SUCCESS);
  // Copied out as a string, because the second Use below destroys this client.
  const std::string id = network.GetSchoolId();
  EXPECT_EQ(network.Own().myData.schoolId, id);
  // Stamped by the server when it made the record, just after the clock step read its time.
  EXPECT_NEAR((network.Own().myData.loginTime - network.ServerTime()).TotalSeconds(), 0.0, 5.0);
  EXPECT_EQ(device.prefs.GetInt(CloudNetwork::DEFINE_SIGN_UP, 0), 1);

  // The next run of the same device logs in with what it kept.
  CloudNetwork& again = Use(device);
  ASSERT_EQ(Login().result, RESULT::SUCCESS);
  EXPECT_EQ(again.Own().myData.schoolName, "北高校");
  EXPECT_EQ(again.Own().myData.schoolId, id);
  // Still one weekly record after the second run: logging in again reuses it and adds none.
  EXPECT_EQ(CountAll(master(), engine::DataQuery("WeeklyData").EqualTo("schoolId", id)), 1);
}

// A and B sign up through their clients; B's credential reaches neither A's record nor A's code;
// C takes A's school over with the code A holds, and A is locked out.
TEST_F(AccountServerTest, TwoClientRulesHoldThroughTheClient) {
  Device& a = NewDevice();
  CloudNetwork& clientA = Use(a);
  ASSERT_EQ(SignUp("北高校").result, RESULT::SUCCESS);
  const std::string schoolA = clientA.GetSchoolId();
  const std::string codeA = clientA.GetTakeoverId();

  Device& b = NewDevice();
  Use(b);
  ASSERT_EQ(SignUp("南高校").result, RESULT::SUCCESS);
  // B may read A's current record through its own store, but the take-over code is not among the
  // fields it gets.
  auto record = std::make_shared<engine::DataObject>(LiveOf(*b.store, schoolA));
  EXPECT_FALSE(record->Has("takeoverId"));
  for (const engine::DataObject& mirror : FindAll(*b.store, engine::DataQuery("UserData").EqualTo("schoolId", schoolA))) {
    EXPECT_FALSE(mirror.Has("takeoverId")) << "B reads A's records without A's code";
  }
  record->Increment("weeklyWin", 50);
  EXPECT_FALSE(SaveNow(*b.store, record)) << "B's credential writes no record of A";
  // Read through master(), so the zero is the stored value and not merely what B is shown.
  EXPECT_EQ(LiveOf(master(), schoolA).Get("weeklyWin").AsInt(), 0);
  ASSERT_EQ(TakeOver("zzzzzzzzzz").result, RESULT::NOT_FOUND);
  // A code that matches no school must not leave A's id in B's preferences either.
  EXPECT_NE(b.prefs.GetString(CloudNetwork::DEFINE_SCHOOL_ID, ""), schoolA);

  Device& c = NewDevice();
  CloudNetwork& clientC = Use(c);
  ASSERT_EQ(TakeOver(codeA).result, RESULT::SUCCESS);
  EXPECT_EQ(clientC.GetSchoolId(), schoolA);
  EXPECT_EQ(clientC.Own().myData.schoolName, "北高校");
  // The take-over hands out a new code, so the one just used is no longer the school's current
  // code.
  EXPECT_NE(clientC.GetTakeoverId(), codeA);
  c.prefs.SetInt(CloudNetwork::DEFINE_WEEK_NUM, clientC.CheckWeeklyNum());  // this week's reward is checked
  ASSERT_EQ(Login().result, RESULT::SUCCESS);
  EXPECT_EQ(clientC.Own().myData.schoolId, schoolA);

  // A's preferences still hold what its sign-up stored, so this is the old device starting again
  // after the school has moved to C.
  Use(a);
  EXPECT_EQ(Login().result, RESULT::FALSE) << "the old device is locked out";
  Use(b);
  EXPECT_EQ(Login().result, RESULT::SUCCESS) << "B keeps its own school";
}

}  // namespace
}  // namespace quorvel_test
