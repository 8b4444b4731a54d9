/*
 * Checks the monthly login calendar: when a stamp counts for the day, what it pays and how the
 * dialog ends. The first two tests use LoginBonus's static functions and point table without a
 * running program. The others start the title through TitleFixture, whose scripted server supplies
 * both the clock and the reply that decides whether a stamp is given. The number of stamps already
 * held then selects the points paid and the cells that show a mark.
 */
#include "title/bonus/LoginBonus.h"

#include <gtest/gtest.h>

#include "data/save/GameSaveData.h"
#include "engine/device/SettableNetworkReachability.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "framework/dialogs/DM.h"
#include "tests/title/TitleFixture.h"

namespace {

using title_testing::TitleFixture;
using RESULT = TitleServer::RESULT;

TEST(LoginBonusDays, AStampCountsOnlyWithinItsCalendarMonth) {
  engine::MemoryPreferenceStore store;
  engine::PreferenceStore::Scoped scoped(store);
  struct Case {
    engine::DateTime stamped;
    engine::DateTime now;
    bool today;
    int countAfter;
  };
  const Case cases[] = {
      {{2024, 5, 10}, {2024, 5, 10, 23, 59, 0}, true, 7},
      {{2024, 5, 10}, {2024, 5, 11}, false, 7},
      {{2024, 5, 10}, {2024, 6, 10}, false, 0},
      {{2024, 5, 10}, {2025, 5, 10}, false, 0},
      {{2024, 12, 31}, {2025, 1, 1}, false, 0},
  };
  for (const Case& c : cases) {
    LoginBonus::SetDate(c.stamped);
    LoginBonus::SetRoginCount(7);
    // The check has a side effect: when the stamp lies in another month or year it sets the count
    // to 0, so it must run before the count is read. From 10 May to 11 May 2024 the 7 stays; from
    // 10 May 2024 to 10 May 2025 it becomes 0, because the year is compared too.
    EXPECT_EQ(LoginBonus::CheckRoginToday(c.now), c.today) << c.now.Month() << "/" << c.now.Day();
    EXPECT_EQ(LoginBonus::GetRoginCount(), c.countAfter);
  }
}

TEST(LoginBonusDays, TheMonthPaysElevenThousand) {
  int sum = 0;
  for (int points : LoginBonus::bonusPointList) sum += points;
  EXPECT_EQ(sum, 11000);
}

class LoginBonusTest : public TitleFixture {
 protected:
  // A start on a day after the given number of stamps this month.
  void StartAfterStamps(int count) {
    engine::PreferenceStore::Current().SetInt(LoginBonus::DEFINE_ROGIN_COUNT, count);
    // The stamp is dated one day before the server clock, so the next start owes a new one. The
    // clock must not stand on the first of a month, or yesterday would fall in the previous month
    // and the count just written would be reset.
    LoginBonus::SetDate(server.clock.AddDays(-1));
    engine::PreferenceStore::Current().Save();
  }
  int ActiveMarks() {
    int marks = 0;
    // Entries may be null, so each is tested before use; the boolean then adds 0 or 1.
    for (const auto& mark : Bonus()->CheckSprite()) marks += mark && mark->activeSelf();
    return marks;
  }
  int Captions() {
    int shown = 0;
    for (const auto& text : Bonus()->CellText()) shown += text && text->activeSelf();
    return shown;
  }
};

TEST_F(LoginBonusTest, FirstStampPaysFiveHundredAndDropsAfterTwoSeconds) {
  Start();
  EXPECT_EQ(Bonus()->SaveGetPoint(), 500);
  // The points are fixed at the start, but the mark has not dropped yet, so all 25 captions still
  // show. When it lands it replaces one caption, leaving 24.
  EXPECT_EQ(Captions(), 25);
  EXPECT_EQ(ActiveMarks(), 0);
  Seconds(2.1f);
  EXPECT_EQ(ActiveMarks(), 1);
  EXPECT_EQ(Captions(), 24);
  EXPECT_FALSE(Bonus()->IsCanClose());
  // This reaches about 2.9 s, when the calendar may be closed; the points pop-up opens up later,
  // by about 4 s.
  Seconds(0.8f);
  EXPECT_TRUE(Bonus()->IsCanClose());
  EXPECT_FALSE(Bonus()->IsCanCloseGetPointDialog());
  Seconds(1.1f);
  EXPECT_TRUE(Bonus()->IsCanCloseGetPointDialog());
}

TEST_F(LoginBonusTest, TheTenthStampPaysAThousandOverNineEarlierMarks) {
  Start();
  FinishCalendar();
  StartAfterStamps(9);
  // Read after the first day's 500 has been paid, so the difference is the tenth stamp alone.
  int before = GameSaveData::GetHavePoint();
  Start();
  EXPECT_EQ(GameSaveData::GetHavePoint(), before + 1000);
  EXPECT_EQ(ActiveMarks(), 9) << "earlier stamps show at once";
  // 25 cells less 9 stamped ones leave 16. The tenth cell still has its caption because its mark
  // has not dropped yet, and the count below shows that stamped cells get no caption object at
  // all.
  EXPECT_EQ(Captions(), 16);
  int built = 0;
  for (const auto& text : Bonus()->CellText()) built += static_cast<bool>(text);
  EXPECT_EQ(built, 16);
}

TEST_F(LoginBonusTest, AfterTwentyFiveStampsNoCalendarUntilTheMonthChanges) {
  Start();
  FinishCalendar();
  StartAfterStamps(25);
  Start();
  EXPECT_TRUE(Bonus()->IsEnded());
  EXPECT_EQ(LoginBonus::GetRoginCount(), 25);
  // In a new month the 25 is reset to 0 before the stamp is added, so the count reads 1 and the
  // payment is the first cell's 500.
  server.clock = engine::DateTime(2024, 6, 1, 9, 0, 0);
  int before = GameSaveData::GetHavePoint();
  Start();
  EXPECT_FALSE(Bonus()->IsEnded());
  EXPECT_EQ(LoginBonus::GetRoginCount(), 1);
  EXPECT_EQ(GameSaveData::GetHavePoint(), before + 500);
}

TEST_F(LoginBonusTest, EveryFailedReplyEndsOnceWithoutAStamp) {
  for (RESULT result : {RESULT::FALSE, RESULT::OLD_VERSION, RESULT::SERVER_STOP, RESULT::SERVER_INFO}) {
    server.result = result;
    server.message = result == RESULT::FALSE ? "" : "メンテナンス中です";
    // Holding the reply leaves time to install the hook and the end callback after Start and
    // before the answer arrives.
    server.hold = true;
    int settings = 0;
    Start();
    TitleHooks::Get().applyHouseAdSettings = [&](const TitleServer::ServerData& data) {
      ++settings;
      EXPECT_EQ(data.appNum, 7);
    };
    int ended = 0;
    Bonus()->AddCallBackEndProcess([&] { ++ended; });
    server.Answer();
    Step(5);
    EXPECT_EQ(ended, 1) << static_cast<int>(result);
    EXPECT_EQ(LoginBonus::GetRoginCount(), 0);
    EXPECT_EQ(LoginBonus::GetLastRoginYear(), 0);
    // A plain FALSE applies no settings and opens no dialog. The other three failures still
    // deliver their settings and show the message.
    EXPECT_EQ(settings, result == RESULT::FALSE ? 0 : 1);
    EXPECT_EQ(DM::Instance()->IsOpen(), result != RESULT::FALSE);
    EXPECT_TRUE(Title().IsFinishLoginBonusDialog());
  }
}

TEST_F(LoginBonusTest, OfflineTheBonusEndsAtOnceAndTheStampWaits) {
  Start();
  FinishCalendar();
  // A new day makes a stamp due, so the unchanged count below is caused by the missing network and
  // not by today's stamp.
  server.clock = server.clock.AddDays(1);
  auto* reachability =
      dynamic_cast<engine::SettableNetworkReachability*>(&engine::DeviceServices::Current().reachability());
  ASSERT_NE(reachability, nullptr);
  reachability->Set(engine::Reachability::NotReachable);
  int calls = server.calls;
  engine::GameObject* built = program->engine().templates().Instantiate(LoginBonus::TEMPLATE_NAME, &Title().gameObject());
  int ended = 0;
  // The callback is set before the first frame runs, because offline the end may come at once and
  // would otherwise be missed.
  built->GetComponent<LoginBonus>()->callBackEndProcess = [&] { ++ended; };
  Step(3);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(server.calls, calls);
  EXPECT_EQ(LoginBonus::GetRoginCount(), 1);
}

TEST_F(LoginBonusTest, AWatchedVideoDoublesThePointsAndClosingThePopUpEndsTheBonus) {
  Start();
  Seconds(4.5f);
  int before = GameSaveData::GetHavePoint();
  Bonus()->CallBackCompleteVideoAd(false);
  EXPECT_EQ(GameSaveData::GetHavePoint(), before);
  EXPECT_TRUE(DM::Instance()->IsOpen());
  DM::Instance()->ClickButton(0);
  Seconds(0.6f);
  Bonus()->CallBackCompleteVideoAd(true);
  // The first 500 was paid with the stamp, so doubling adds another 500 while the text shows the
  // total of 1000.
  EXPECT_EQ(GameSaveData::GetHavePoint(), before + 500);
  EXPECT_EQ(Bonus()->getPointText->text(), "<color=#FD3F3FFF>1000P</color>");
  EXPECT_FALSE(Bonus()->getPointCloseBtn->activeSelf());
  // The close button is hidden after the video, so the pop-up is closed by pressing the faded
  // area.
  Press("LoginBonusDialog/GetPointFade");
  Seconds(0.5f);
  EXPECT_TRUE(Bonus()->IsEnded());
  EXPECT_TRUE(Title().IsFinishLoginBonusDialog());
}

}  // namespace
