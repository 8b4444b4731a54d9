#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "framework/audio/AudioManager.h"
#include "framework/character/CharacterManager.h"
#include "tests/tournament/TournamentFixture.h"
#include "tournament/TournamentManagerWordList.h"
#include "tournament/productions/LoseProduction.h"

namespace {

using tournament_testing::TournamentFixture;
using Words = TournamentManagerWordList;

class LoseProductionTest : public TournamentFixture {
 protected:
  void SetUp() override {
    TournamentFixture::SetUp();
    production = &Build<LoseProduction>("LoseProduction");
    Step();
  }
  void Play() { production->Play(0.0f, [this] { ++finished; }); }
  bool Dimmed() const { return production->back->gameObject().activeSelf(); }
  static bool GuideShown() { return CharacterManager::Instance()->IsActiveChara(); }
  static bool Among(const std::vector<std::string>& lines) {
    return std::find(lines.begin(), lines.end(), Words::GetWordData().word) != lines.end();
  }

  LoseProduction* production = nullptr;
  int finished = 0;
};

TEST_F(LoseProductionTest, PlayingWithoutDataDoesNothing) {
  Play();
  Seconds(12.0f);
  EXPECT_FALSE(Dimmed());
  EXPECT_EQ(Plays("LOSE"), 0);
  EXPECT_EQ(finished, 0);
}

TEST_F(LoseProductionTest, ALossInTheFinalReadsAsTheFinal) {
  production->SetData(3, 1, "桜台高校");
  EXPECT_EQ(production->battleDataText->text(), "決勝戦");
  EXPECT_EQ(production->schoolNameText->text(), "桜台高校");
  production->SetData(2, 1, "桜台高校");
  EXPECT_EQ(production->battleDataText->text(), "２回戦 第１試合");
}

// Touches before the guide speaks or inside a wait are lost; a finger kept on the dimmer
// counts again at each test, so holding it runs through the last two steps as their waits end.
TEST_F(LoseProductionTest, ThreeCountedTouchesCloseItAndTheMusicComesBack) {
  production->SetData(1, 2, "桜台高校");
  Mark();
  Play();
  At(0.1f);
  EXPECT_TRUE(Dimmed());
  At(1.2f);
  EXPECT_EQ(Plays("LOSE"), 1);
  At(4.5f);
  EXPECT_TRUE(GuideShown());
  EXPECT_TRUE(Among(Words::LOSE_REGRET));
  Touch();  // the guide has come, but the wait after it runs to 5 s
  At(5.3f);
  EXPECT_TRUE(Among(Words::LOSE_REGRET));
  Touch();
  EXPECT_TRUE(Among(Words::LOSE_ENCOURAGE));
  At(6.2f);
  Touch();  // inside the 1.5 s wait after the encouragement
  At(6.9f);
  EXPECT_TRUE(GuideShown());
  Hold();
  At(7.3f);
  EXPECT_EQ(finished, 0);
  At(7.85f);
  EXPECT_EQ(finished, 0);
  At(8.1f);
  Release();
  Step();
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(Dimmed());
  EXPECT_TRUE(AudioManager::Instance()->IsBgmPlaying(AudioManager::BGM_INDEX::TOURNAMENT));
  EXPECT_FLOAT_EQ(production->navigatorBack->Color().a, 0.0f);
}

}  // namespace
