/*
 * Checks the mini-game's result in two stages. The first looks up score bands directly, without a
 * screen, and compares their contents with a table. The second enters the mini-game for a few
 * scores, shows the result and reads what the guide says, which crackers were played and whether
 * the confetti runs.
 */
#include "match_presentation/minigame/MiniGameResult.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MiniGameFixture.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"

namespace {

using Face = CharacterManager::FaceType;
using Voice = MiniGameResult::VoiceType;

// The scores sit on the edges where a band changes, such as 99 and 100 or 199 and 200, so a limit
// moved by one point fails here.
TEST(MiniGameResultTest, ScoreBandsChooseCommentVoiceFaceAndConfetti) {
  struct Case {
    int points;
    // The range includes both ends: 0 to 1 allows the first two words of the list.
    int list, first, last;
    Voice voice;
    Face face;
    bool win, fixed;
  };
  const Case cases[] = {
      {0, 1, 1, 4, Voice::VOICE_BAD, Face::SP_3, false, false},
      {99, 1, 1, 4, Voice::VOICE_BAD, Face::SP_3, false, false},
      {100, 1, 0, 4, Voice::VOICE_BAD, Face::SP_2, false, false},
      {199, 1, 0, 4, Voice::VOICE_BAD, Face::SP_2, false, false},
      {200, 0, 0, 0, Voice::VOICE_GOOD, Face::NORMAL, false, true},
      {300, 0, 3, 7, Voice::VOICE_GOOD, Face::SP_0, false, false},
      {499, 0, 3, 7, Voice::VOICE_GOOD, Face::SP_1, true, false},
      {500, 0, 1, 2, Voice::VOICE_GOOD, Face::SP_1, true, false},
      {700, 0, 0, 1, Voice::VOICE_GOOD, Face::SP_1, true, false},
      {1000, 0, 0, 1, Voice::VOICE_GOOD, Face::SP_1, true, false},
  };
  for (const Case& c : cases) {
    const MiniGameResult::Band& band = MiniGameResult::GetBand(c.points);
    EXPECT_EQ(band.fixed, c.fixed) << c.points;
    EXPECT_EQ(band.face, c.face) << c.points;
    EXPECT_EQ(band.winEffect, c.win) << c.points;
    // A fixed band uses one set word, so its list, range and voice are not compared and the zeros
    // in its row are fillers.
    if (c.fixed) continue;
    EXPECT_EQ(band.list, c.list) << c.points;
    EXPECT_EQ(band.first, c.first) << c.points;
    EXPECT_EQ(band.last, c.last) << c.points;
    EXPECT_EQ(band.voice, c.voice) << c.points;
  }
  EXPECT_EQ(MiniGameResult::wordList_0[0], "パーフェクト！");
  EXPECT_EQ(MiniGameResult::ScoreText(50), "<color=#FFE648>50<size=750>P</color> 獲得!");
}

}  // namespace

namespace {

class MiniGameResultShowTest : public minigame_testing::MiniGameFixture {};

// The guide's word comes from the band's range; good scores bring confetti and two crackers.
TEST_F(MiniGameResultShowTest, TheGuideSpeaksByTheScoreBand) {
  struct Case {
    int points;
    std::vector<std::string> words;
    int crackers;
  };
  // 99 may give any word of its list but the first, matching the range 1 to 4; 250 falls in the
  // fixed band; 700 allows two words.
  const Case cases[] = {
      {99, {MiniGameResult::wordList_1.begin() + 1, MiniGameResult::wordList_1.end()}, 0},
      {250, {MiniGameResult::FIXED_WORD}, 0},
      {700, {"パーフェクト！", "絶好調！"}, 2},
  };
  auto* recording = engine_.GetSystem<engine::AudioSystem>()->recording();
  ASSERT_NE(recording, nullptr);
  for (const Case& c : cases) {
    // The mini-game is entered anew for each score, so no confetti or words carry over from the
    // case before.
    Scene_MiniGame& screen = Enter();
    // Cleared after entering, so that sounds played on the way in are not counted.
    recording->Clear();
    screen.miniGameResult->ShowResult(c.points);
    StepSeconds(0.6);
    std::string said = CharacterManager::Instance()->wordText->text();
    // The word may be any in the band's range, so the test asks for membership rather than one
    // exact word.
    EXPECT_NE(std::find(c.words.begin(), c.words.end(), said), c.words.end()) << c.points << ": " << said;
    EXPECT_EQ(recording->CountOf(engine::RecordingAudioBackend::Kind::Play, "CRACKER"), c.crackers) << c.points;
    EXPECT_EQ(screen.miniGameResult->confettiEffect->isPlaying(), c.crackers > 0) << c.points;
    Manager().NextScene(SceneManager::SceneType::TITLE);
    StepFramesUntil([this] { return Manager().CheckNowScene(SceneManager::SceneType::TITLE) && !Manager().GetFadeFlg(); }, 600);
  }
}

}  // namespace
