/*
 * Builds the bracket and the four productions on the tournament screen, plays them to chosen
 * moments and saves a picture of each. The pictures are also read back, to check that enough of
 * the screen is painted and that the expected line colours appear. The bracket test plays a
 * roulette to its end and then a whole tournament, so the scores, the beaten schools and the
 * delays have to agree with one another. The timings count from the call that starts each piece.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/school/SchoolData.h"
#include "engine/render/Image.h"
#include "tests/tournament/TournamentFixture.h"
#include "tournament/bracket/TournamentLine.h"
#include "tournament/bracket/TournamentSchoolData.h"
#include "tournament/productions/BattleStartProduction.h"
#include "tournament/productions/LoseProduction.h"
#include "tournament/productions/OpenProduction.h"
#include "tournament/productions/VictoryProduction.h"

namespace {

using tournament_testing::TournamentFixture;
using Type = GameSaveData::TournamentType;

// The index is the bracket slot, so slot 3, the player's in the bracket test, carries the fourth
// name.
const std::vector<std::string> kNames = {"北第一高校", "南高校",     "東学院",   "西学園",
                                         "青葉商業高校", "緑丘農林高校", "白浜学校", "桜台高校"};

// A scripted walk over the tournament screen's pieces, writing the key moments to
// build/test-artifacts/tournament/.
class TournamentScreenshotTest : public TournamentFixture {
 protected:
  // Pixels of the shot that are not the plain screen's clear colour.
  static int Painted(const std::string& path) {
    auto shot = engine::Image::LoadPng(path);
    // A picture that cannot be loaded counts as unpainted, so the caller's check fails instead of
    // the test crashing.
    if (!shot) return 0;
    // The top left pixel stands for the clear colour, so nothing may be drawn in that corner.
    const auto clear = shot->At(0, 0);
    int painted = 0;
    // One pixel in each 8 by 8 block is looked at, so a count of 400 stands for roughly 25,600
    // painted pixels.
    for (int y = 0; y < shot->height; y += 8)
      for (int x = 0; x < shot->width; x += 8) {
        auto px = shot->At(x, y);
        if (px.r != clear.r || px.g != clear.g || px.b != clear.b) ++painted;
      }
    return painted;
  }
  // Some pixel of the shot close to the colour.
  static bool HasColour(const std::string& path, engine::Color colour) {
    auto shot = engine::Image::LoadPng(path);
    if (!shot) return false;
    // The grid is finer than in Painted because the bracket's lines are thin and a step of 8 could
    // miss them.
    for (int y = 0; y < shot->height; y += 2)
      for (int x = 0; x < shot->width; x += 2) {
        auto px = shot->At(x, y);
        // The three channel differences are added up, so 0.02, 0.03 and 0.02 give 0.07 and still
        // match, while 0.03 in each gives 0.09 and does not.
        if (std::abs(px.r - colour.r) + std::abs(px.g - colour.g) + std::abs(px.b - colour.b) < 0.08f) return true;
      }
    return false;
  }
};

TEST_F(TournamentScreenshotTest, AnEightSchoolBracketMidRouletteAndFinished) {
  GameSaveData::SetNowTournamentType(Type::REGIONAL_COMPE);
  // Must name the same slot as the i == 3 passed to SetData below.
  GameSaveData::SetTournamentPtNo(3);
  engine::GameObject* bracket = program->engine().templates().Instantiate("TournamentBracket", &Screen());
  std::vector<TournamentSchoolData*> entries;
  std::vector<int> slots = {0, 1, 2, 3, 4, 5, 6, 7};
  std::vector<std::string> names = kNames;
  const std::vector<int> prefectures = {12, 13, 10, 0, 22, 26, 39, 46};
  for (int i = 0; i < 8; ++i) {
    entries.push_back(bracket->FindChild("School" + std::to_string(i))->GetComponent<TournamentSchoolData>());
    // The number of turns runs from 5 for slot 0 to 19 for slot 7, so the plates stop one after
    // another.
    entries.back()->SetRouletteData(i, kNames[static_cast<std::size_t>(i)], 5 + 2 * i, names, slots);
  }
  for (int i = 0; i < 8; ++i) {
    entries[static_cast<std::size_t>(i)]->SetData(
        i, kNames[static_cast<std::size_t>(i)], prefectures[static_cast<std::size_t>(i)], 0, [](int) {},
        [&](const std::string& name) {
          // A stopped name leaves both lists at the same index, which keeps each name paired with
          // its slot. The shortened lists then go to every entry, so plates still turning no
          // longer show a school that has its place. The lists are locals held by reference and
          // must outlive the roulette.
          for (std::size_t k = 0; k < names.size(); ++k) {
            if (names[k] != name) continue;
            names.erase(names.begin() + static_cast<long>(k));
            slots.erase(slots.begin() + static_cast<long>(k));
            break;
          }
          for (auto* entry : entries) entry->SetRouletteNameList(slots, names);
        },
        i == 3, true, Type::REGIONAL_COMPE);
  }
  for (auto* entry : entries) entry->StartRoulette();
  Seconds(2.3f);
  std::string roulette = Shot("bracket_mid_roulette.png");
  EXPECT_GT(Painted(roulette), 400);
  // Gives up after 480 frames, which is 8 seconds at 60 frames a second.
  ASSERT_TRUE(StepUntil([&] {
    for (auto* entry : entries)
      if (entry->IsRouletteAnimation()) return false;
    return true;
  }, 60 * 8));

  auto line = [&](int round, int match) {
    return bracket->FindChild("Line" + std::to_string(round) + "_" + std::to_string(match))->GetComponent<TournamentLine>();
  };
  // Round 0 replayed from storage, the player's slot 3 through; rounds 1 and 2 decided now.
  line(0, 0)->SetData(2, 1, false, false);
  entries[1]->Lose(false);
  line(0, 1)->SetData(0, 2, false, true);
  entries[2]->Lose(false);
  // Negative points are a forfeit and the one closer to zero wins, so slot 5 goes through and slot
  // 4 is beaten.
  line(0, 2)->SetData(-2, -1, false, false);
  entries[4]->Lose(false);
  line(0, 3)->SetData(2, 0, false, false);
  entries[7]->Lose(false);
  // Slots 0 and 3 meet here and 5 and 6 in the next match. The winners, 3 and 5, play the final.
  line(1, 0)->SetData(1, 2, true, true, 0.0f);
  entries[0]->Lose(true, 0.0f);
  line(1, 1)->SetData(2, 1, true, false, 0.0f);
  entries[6]->Lose(true, 0.0f);
  // The delay of 2.2 seconds lets the round 1 paths, which start at once, finish first. The loser
  // of the final gets the same delay, so its plate turns grey along with the line.
  line(2, 0)->SetData(2, 0, true, true, 2.2f);
  entries[5]->Lose(true, 2.2f);
  for (int round = 0; round < 3; ++round)
    for (int match = 0; match < (4 >> round); ++match) line(round, match)->StartLineAnimation();
  for (auto* entry : entries) entry->StartLoseAnimation();
  Seconds(5.0f);
  for (int round = 0; round < 3; ++round)
    for (int match = 0; match < (4 >> round); ++match) EXPECT_TRUE(line(round, match)->IsComp());
  std::string finished = Shot("bracket_finished.png");
  EXPECT_TRUE(HasColour(finished, TournamentLine::ownColor.ToColor())) << "the player's path in green";
  EXPECT_TRUE(HasColour(finished, TournamentLine::defColor.ToColor())) << "the others' paths in red";
}

TEST_F(TournamentScreenshotTest, EachProductionAtItsMainMoment) {
  GameSaveData::SetNowTournamentType(Type::NATIONAL_COMPE);
  GameSaveData::SetTournamentPtNo(5);
  SchoolData::SetSchoolName(5, "緑丘農林高校", SchoolData::DataType::TOURNAMENT);

  auto& open = Build<OpenProduction>("OpenProduction");
  Step();
  open.Play(0.0f, "北海道東北大会", 1);
  Seconds(2.0f);
  EXPECT_GT(Painted(Shot("open_production.png")), 400);
  // Each production is switched off after its picture, so that it cannot show in the next one and
  // add to its painted count.
  open.gameObject().SetActive(false);

  auto& battle = Build<BattleStartProduction>("BattleStartProduction");
  Step();
  battle.Play(2, 1, "緑丘農林高校", "北第一高校", 0, 0.0f, [] {});
  Seconds(2.2f);
  // The touch comes 2.2 seconds into the production and the picture about 4.5 seconds in.
  Touch();
  Seconds(2.3f);
  EXPECT_GT(Painted(Shot("battle_start.png")), 400);
  battle.gameObject().SetActive(false);

  auto& lose = Build<LoseProduction>("LoseProduction");
  Step();
  lose.SetData(3, 1, "緑丘農林高校");
  lose.Play(0.0f, [] {});
  Seconds(4.6f);
  EXPECT_GT(Painted(Shot("lose_production.png")), 400);
  lose.gameObject().SetActive(false);

  auto& victory = Build<VictoryProduction>("VictoryProduction");
  Step();
  victory.Play(0.0f, "全国大会", [] {});
  Seconds(4.6f);
  EXPECT_GT(victory.fireWorksManager->createEffectList.size(), 1u);
  EXPECT_GT(Painted(Shot("victory_fireworks.png")), 400);
  // Together with the wait above, the touch comes about 7.2 seconds after Play. The reward dialog
  // must be open 1.2 seconds later.
  Seconds(2.6f);
  Touch();
  Seconds(1.2f);
  EXPECT_TRUE(victory.tournamentRewardDialog->IsOpen());
  EXPECT_GT(Painted(Shot("victory_reward_dialog.png")), 400);
}

}  // namespace
