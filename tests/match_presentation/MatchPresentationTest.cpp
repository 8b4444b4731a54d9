#include <gtest/gtest.h>
#include "engine/core/BuildPaths.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "PresentationFixture.h"
#include "engine/render/Image.h"
#include "match_presentation/pause/PauseManager.h"
#include "match_presentation/result/ResultManager.h"

namespace {

using presentation_testing::NamedHitter;
using presentation_testing::PresentationFixture;

// A whole match to 5 points, one set, played by the referee's decisions with the presentation
// on: what the player sees comes in the match's order, and the key screens are written out.
class MatchPresentationTest : public PresentationFixture {
 protected:
  // Every banner and result template built since the last call, in the order they came.
  void CollectBuilt() {
    for (const char* name : kWatched) {
      int count = engine_.templates().InstantiateCount(name);
      for (int& seen = seen_[name]; seen < count; ++seen) built.push_back(name);
    }
  }
  void StepWatching(int frames) {
    for (int i = 0; i < frames; ++i) {
      StepFrames(1);
      CollectBuilt();
    }
  }
  void WinWatched(int winner) {
    while (!Referee().CheckGameState(State::SERVE) && !HasFailure()) StepWatching(1);
    WinRally(winner);
    CollectBuilt();
  }
  std::string Shot(const std::string& name) {
    std::filesystem::path dir = std::filesystem::path(engine::BuildPaths::TestOutputDir()) / "match_presentation";
    std::filesystem::create_directories(dir);
    std::string path = (dir / name).string();
    EXPECT_TRUE(program_->SaveScreenshot(path));
    return path;
  }
  // The picture differs from the court alone in a band of the screen: something is drawn there.
  static bool Drawn(const std::string& path, int y0, int y1) {
    auto shot = engine::Image::LoadPng(path);
    if (!shot) return false;
    int bright = 0;
    for (int y = y0; y < y1; y += 4)
      for (int x = 0; x < shot->width; x += 4) {
        auto px = shot->At(x, y);
        if (px.r + px.g + px.b > 2.7f) ++bright;
      }
    return bright > 20;
  }

  static constexpr const char* kWatched[] = {"KickOffEffect", "MatchPointEffect", "SetPointEffect", "OutEffect",
                                             "EndSetEffect",  "EndGameEffect",    "ResultManager"};
  std::vector<std::string> built;

 private:
  std::map<std::string, int> seen_;
};

TEST_F(MatchPresentationTest, AWholeMatchShowsItsBannersAndResultInOrder) {
  Scene_MainGame& screen = StartPresented(0, 0);
  NamedHitter hitter(0, Field().GetServeAnchor(0)->transform().position() + engine::Vector3{2.0f, 0, 5.0f}, "佐藤");
  team.control[0] = &hitter;
  WinWatched(0);
  WinWatched(1);
  WinWatched(0);
  while (!Referee().CheckGameState(State::SERVE)) StepWatching(1);
  EXPECT_TRUE(Names().GetCharacterName(0)->gameObject().activeSelf());
  std::string rally = Shot("match_display_mid_match.png");
  EXPECT_TRUE(Drawn(rally, 0, 130)) << "the score row";

  WinWatched(0);
  WinWatched(0);
  while (!Referee().CheckGameState(State::SERVE)) StepWatching(1);
  ASSERT_EQ(built.back(), "MatchPointEffect") << "team 0 stands at match point, 4 to 1";
  StepWatching(50);
  Shot("banner_match_point.png");

  screen.ClickPauseButton();
  StepFrames(2);
  std::string pause = Shot("pause_screen.png");
  EXPECT_TRUE(Drawn(pause, 300, 700)) << "the pause panel";
  screen.pauseManager->ClickCloseButton();

  WinWatched(0);
  StepWatching(60 * 8);
  ASSERT_TRUE(screen.GetResultManager());
  StepWatching(60);
  Shot("result_screen.png");
  std::vector<std::string> expected{"KickOffEffect", "MatchPointEffect", "EndGameEffect", "ResultManager"};
  EXPECT_EQ(built, expected);
  ResultManager& result = *screen.GetResultManager();
  EXPECT_EQ(result.resultData, ResultManager::ResultData::WIN);
  EXPECT_EQ(result.scoreTable->scorePlayerTM0[0]->text(), "5");
  EXPECT_EQ(result.scoreTable->scorePlayerTM1[0]->text(), "1");
  EXPECT_EQ(engine_.templates().InstantiateCount("WinEffect"), 1);
}

// The scorer list: each credited player under its team with its points, most first; a team
// with no scorer has empty columns.
TEST_F(MatchPresentationTest, TheScorerListNamesEveryScorerUnderItsTeam) {
  Scene_MainGame& screen = StartPresented(0, 0);
  for (int i = 0; i < 5; ++i) WinRally(0);
  ASSERT_GT(StepFramesUntil([&] { return screen.GetResultManager() != nullptr; }, 1200), 0);
  ResultManager& result = *screen.GetResultManager();
  EXPECT_EQ(result.getPointList[0]->text(), "5点");
  EXPECT_EQ(result.charaNameList[0]->text(), "T0P1");
  EXPECT_EQ(result.getPointList[1]->text(), "");
  EXPECT_EQ(result.charaNameList[1]->text(), "");
  EXPECT_EQ(result.outMinutesList->text(), "");
}

}  // namespace
