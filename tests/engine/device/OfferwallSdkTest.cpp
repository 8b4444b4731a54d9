/*
 * Tests two offerwall implementations that report through the same event type but are driven
 * differently. The placeholder one works by a clock: calls queue their answers, and Advance
 * delivers them once their delay has passed. The scripted one records calls and holds balance
 * queries and spends until the test answers or fails the oldest. In both cases a subscriber turns
 * events into text lines, so one comparison of a log checks order and contents together.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/device/PlaceholderOfferwallSdk.h"
#include "engine/device/ScriptedOfferwallSdk.h"

namespace engine {
namespace {

using Type = OfferwallEventType;

// Writes only the fields that matter for the event's type. A type without its own line becomes
// "other", so an unexpected event still makes the compared log differ.
std::string Describe(const OfferwallEvent& e) {
  switch (e.type) {
    case Type::Connected: return "connected";
    case Type::BalanceReceived: return "balance " + std::to_string(e.balance);
    case Type::BalanceFailed: return "balance failed: " + e.error;
    case Type::SpendSucceeded: return "spent " + std::to_string(e.amount) + " left " + std::to_string(e.balance);
    case Type::SpendFailed: return "spend " + std::to_string(e.amount) + " failed: " + e.error;
    case Type::CurrencyEarned: return "earned " + std::to_string(e.amount);
    case Type::ContentReady: return "ready " + e.placement;
    case Type::ContentFailed: return "content failed: " + e.error;
    case Type::ContentShown: return "shown " + e.placement;
    case Type::ContentDismissed: return "dismissed " + e.placement;
    default: return "other";
  }
}

class PlaceholderOfferwallTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wall.Subscribe([this](const OfferwallEvent& e) { log.push_back(Describe(e)); });
  }
  // Advances by exactly the connect delay, then clears the log, so a test's expected list starts
  // after "connected" and after any answers that arrived earlier.
  void Connect() {
    wall.Connect({});
    wall.Advance(timing.connect);
    log.clear();
  }
  PlaceholderOfferwallTiming timing;
  // Built from timing, which therefore has to stay declared above it, because members are
  // initialised in declaration order.
  PlaceholderOfferwallSdk wall{timing};
  std::vector<std::string> log;
};

TEST_F(PlaceholderOfferwallTest, BalanceAndSpendAnswersArriveInTheOrderAsked) {
  Connect();
  // Each request is judged when its turn comes, not when it is made: 0 + 30 = 30 is reported,
  // spending 30 leaves 0, that 0 is reported, and the spend of 1 then fails.
  wall.Earn(30);
  wall.RequestBalance();
  wall.Spend(30);
  wall.RequestBalance();
  wall.Spend(1);  // nothing left by its turn
  // Even the earned event waits for Advance; no listener runs inside the calls above.
  EXPECT_EQ(log, std::vector<std::string>{});
  wall.Advance(timing.request);
  EXPECT_EQ(log, (std::vector<std::string>{"earned 30", "balance 30", "spent 30 left 0", "balance 0",
                                           "spend 1 failed: insufficient balance"}));
  EXPECT_EQ(wall.balance(), 0);
}

TEST_F(PlaceholderOfferwallTest, SpendsOfNothingOrBeforeConnectingFailAndLeaveTheBalance) {
  wall.Earn(5);
  wall.RequestBalance();
  wall.Spend(5);
  // Lets the answers to the early calls arrive before Connect wipes the log. The final balance of
  // 5 is then what shows that the early Spend took nothing.
  wall.Advance(timing.request);
  Connect();
  wall.Spend(0);
  wall.Spend(-3);
  wall.Advance(timing.request);
  EXPECT_EQ(log, (std::vector<std::string>{"spend 0 failed: invalid amount", "spend -3 failed: invalid amount"}));
  EXPECT_EQ(wall.balance(), 5);
}

TEST_F(PlaceholderOfferwallTest, BeforeConnectingTheBalanceQueryFails) {
  wall.RequestBalance();
  wall.Advance(timing.request);
  EXPECT_EQ(log, std::vector<std::string>{"balance failed: not connected"});
}

TEST_F(PlaceholderOfferwallTest, ThePanelShowsOnceReadyPaysForOffersAndIsDismissedOnce) {
  Connect();
  // Nothing has been requested yet, so this gives the "content not ready" failure at the head of
  // the expected log and opens no panel.
  wall.ShowContent("OfferWall");
  wall.RequestContent("OfferWall");
  wall.Advance(timing.content);
  EXPECT_TRUE(wall.IsContentReady("OfferWall"));
  wall.ShowContent("OfferWall");
  EXPECT_TRUE(wall.IsShowing());
  // Showing uses up the ready content, so another showing needs a new request.
  EXPECT_FALSE(wall.IsContentReady("OfferWall"));
  wall.Advance(timing.show);
  wall.SetOfferAmount(25);
  EXPECT_TRUE(wall.Click());
  EXPECT_TRUE(wall.Close());
  // The panel is closed as soon as the first Close returns, before its event arrives. The repeated
  // Close and the late Click are refused, so there is one dismissal and one payment of 25.
  EXPECT_FALSE(wall.Close());
  EXPECT_FALSE(wall.Click());
  wall.Advance(timing.close);
  EXPECT_EQ(log, (std::vector<std::string>{"content failed: content not ready", "ready OfferWall", "shown OfferWall",
                                           "earned 25", "dismissed OfferWall"}));
  EXPECT_EQ(wall.balance(), 25);
}

TEST_F(PlaceholderOfferwallTest, AHugeBalanceIsReportedAsTheLargestIntNotAWrappedOne) {
  Connect();
  wall.Earn(INT_MAX);
  // The true sum is twice INT_MAX, which an int cannot hold, so the event reports the limit
  // instead of a negative number.
  wall.Earn(INT_MAX);
  wall.RequestBalance();
  wall.Advance(timing.request);
  EXPECT_EQ(log.back(), "balance " + std::to_string(INT_MAX));
}

TEST(ScriptedOfferwallTest, QueriesAndSpendsWaitAndAreAnsweredOldestFirst) {
  ScriptedOfferwallSdk wall;
  std::vector<std::string> log;
  wall.Subscribe([&](const OfferwallEvent& e) { log.push_back(Describe(e)); });
  wall.Fire({Type::Connected});
  EXPECT_TRUE(wall.IsConnected());
  wall.SetBalance(50);
  wall.RequestBalance();
  wall.Spend(50);
  wall.RequestBalance();
  wall.Spend(10);
  wall.Spend(20);
  EXPECT_EQ(wall.waitingCount(), 5u);
  // Calls are recorded with their arguments when they are made, before any of them has an answer.
  EXPECT_EQ(wall.calls(), (std::vector<std::string>{"RequestBalance", "Spend 50", "RequestBalance", "Spend 10", "Spend 20"}));
  while (wall.waitingCount() > 2) wall.RespondNext();
  // Three answers have gone out by now and the balance is 50 - 50 = 0. Raising it to 15 lets the
  // waiting spend of 10 succeed with 5 left, which again shows that the balance is read at
  // answering time.
  wall.SetBalance(15);
  EXPECT_TRUE(wall.RespondNext());
  // The failure goes to the spend of 20, the last one waiting, so the next RespondNext has nothing
  // to answer and returns false.
  EXPECT_TRUE(wall.FailNext("network"));
  EXPECT_FALSE(wall.RespondNext());
  EXPECT_EQ(log, (std::vector<std::string>{"connected", "balance 50", "spent 50 left 0", "balance 0", "spent 10 left 5",
                                           "spend 20 failed: network"}));
}

TEST(ScriptedOfferwallTest, ContentShowsOnlyOnceFiredReady) {
  ScriptedOfferwallSdk wall;
  wall.ShowContent("OfferWall");
  EXPECT_FALSE(wall.IsShowing());
  OfferwallEvent ready{Type::ContentReady};
  ready.placement = "OfferWall";
  wall.Fire(ready);
  wall.ShowContent("OfferWall");
  EXPECT_TRUE(wall.IsShowing());
  // This event names no placement, yet it still ends the showing.
  wall.Fire({Type::ContentDismissed});
  EXPECT_FALSE(wall.IsShowing());
}

}  // namespace
}  // namespace engine
