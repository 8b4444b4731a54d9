/*
 * Runs the celebration of a won tournament through its steps: fireworks and congratulation, a
 * touch, the reward dialog, the points, and a last touch that fades the fireworks and calls back.
 * Each step waits for the one before it, so the tests move along a time line from Mark and touch
 * at chosen moments, some of them too early to count. The fixture stores the level and the
 * player's team before building the production, which takes the team name and the firework
 * settings from the save data.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/points/PointGetProduction.h"
#include "data/school/SchoolData.h"
#include "framework/character/CharacterManager.h"
#include "tests/tournament/TournamentFixture.h"
#include "tournament/TournamentManagerWordList.h"
#include "tournament/productions/VictoryProduction.h"

namespace {

using tournament_testing::TournamentFixture;
using Type = GameSaveData::TournamentType;

class VictoryProductionTest : public TournamentFixture {
 protected:
  void SetUp() override {
    TournamentFixture::SetUp();
    GameSaveData::SetNowTournamentType(Type::REGIONAL_COMPE);
    GameSaveData::SetTournamentPtNo(2);
    // Stored under the same number as the player's team, 2; the shown name is looked up through
    // it.
    SchoolData::SetSchoolName(2, "桜台高校", SchoolData::DataType::TOURNAMENT);
    production = &Build<VictoryProduction>("VictoryProduction");
    Step();
  }
  TournamentRewardDialog& Reward() { return *production->tournamentRewardDialog; }
  std::string PointsShown() { return PointGetProduction::Instance()->getPoint->text(); }

  VictoryProduction* production = nullptr;
  int finished = 0;
};

TEST_F(VictoryProductionTest, TheRewardComesAfterTheTouchAndThePointsAfterTheDialog) {
  Mark();
  production->Play(4.5f, "地方大会", [this] { ++finished; });
  Step();
  EXPECT_EQ(production->victorySchoolName->text(), "桜台高校") << "the player's tournament team, not the headline";
  At(6.0f);
  EXPECT_TRUE(production->fireWorksManager->IsPlay());
  EXPECT_FLOAT_EQ(production->fireWorksManager->createRate, 10.0f);
  At(10.0f);
  EXPECT_TRUE(CharacterManager::Instance()->IsActiveChara());
  EXPECT_EQ(TournamentManagerWordList::GetWordData().word, TournamentManagerWordList::VICTORY[static_cast<std::size_t>(
                                                               TournamentManagerWordList::wordIndex)]);
  Touch();  // during the wait after the congratulation
  At(12.5f);
  // The touch at 10 s came too early and was lost; had it been kept, the dialog would be open by
  // now.
  EXPECT_FALSE(Reward().IsOpen());
  Touch();
  At(13.1f);
  ASSERT_TRUE(Reward().IsOpen());
  EXPECT_EQ(Reward().GetDialog(), Reward().dialogList[2].get()) << "the result form of a regional win";
  EXPECT_EQ(Reward().pointText[2]->text(), "1500P");
  EXPECT_FALSE(production->navigatorBack->gameObject().activeSelf());
  // Counted beforehand so that the check at 16 s compares a difference and does not depend on
  // earlier plays of this sound.
  const int pointSounds = Plays("POINT_GET");
  At(16.0f);
  EXPECT_EQ(Plays("POINT_GET"), pointSounds) << "no points while the dialog is open";

  // The review prompt's first request does not open it, so the last touch is awaited at once.
  Reward().ClickReturnButton();
  ASSERT_TRUE(StepUntil([this] { return !Reward().IsOpen(); }, 60));
  Step();
  EXPECT_EQ(PointsShown(), "1500P");
  // The finger stays down because a held touch is accepted as soon as the wait ends, with no need
  // to hit the exact frame.
  Hold();
  Seconds(0.9f);
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(production->fireWorksManager->IsPlay());
  Seconds(0.2f);
  EXPECT_FALSE(production->fireWorksManager->IsPlay()) << "the closing touch came as the review step ended";
  // Stopping the launcher is not enough: the fireworks already in the air must be fading as well.
  for (const auto& firework : production->fireWorksManager->createEffectList) EXPECT_TRUE(firework->isFadeOut);
  Seconds(0.6f);
  Release();
  Step();
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(production->fireWorksManagerFade->gameObject().activeSelf());
}

TEST_F(VictoryProductionTest, TheLevelChoosesTheFireworkKindsAndRate) {
  struct Case {
    Type level;
    float rate;
    int enabled;
  };
  // The enabled kinds are counted, not listed: one, three and five, with kind 0 among them at
  // every level.
  for (const Case& c : {Case{Type::PREFECTURAL_COMPE, 5.0f, 1}, Case{Type::REGIONAL_COMPE, 10.0f, 3},
                        Case{Type::NATIONAL_COMPE, 10.0f, 5}}) {
    GameSaveData::SetNowTournamentType(c.level);
    production->SettingCreateFireworksType();
    EXPECT_FLOAT_EQ(production->fireWorksManager->createRate, c.rate);
    const auto& kinds = production->fireWorksManager->isCreateEffective;
    EXPECT_EQ(static_cast<int>(std::count(kinds.begin(), kinds.end(), true)), c.enabled);
    EXPECT_TRUE(kinds[0]);
  }
}

}  // namespace
