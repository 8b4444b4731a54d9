/*
 * Plays the courts of the catalogue in a running match and holds the ambience found under each
 * against the row that StageAmbience::ForCourt gives for it. Presence is compared first, then time
 * is stepped and the parts found are checked for movement, pictures or sound. A court is entered
 * through a match start and left through the title, so its components are used only between those
 * two calls. The second test stays on one court and changes the crowd's mood directly, comparing
 * places with the start places the crowd keeps.
 */
#include "match_presentation/ambience/StageAmbience.h"

#include <gtest/gtest.h>

#include "data/catalogue/StageListManager.h"
#include "engine/math/Quaternion.h"
#include "framework/audio/AudioManager.h"
#include "match_presentation/ambience/AudienceManager.h"
#include "match_presentation/ambience/DeskGraffiti.h"
#include "match_presentation/ambience/EnvironmentalSound.h"
#include "match_presentation/ambience/RefereeScript.h"
#include "match_presentation/ambience/SeaWaveAnimation.h"
#include "match_presentation/ambience/SeaWaveSwingAnim.h"
#include "match_presentation/ambience/TrainScript.h"
#include "support/MatchFixture.h"

namespace {

using engine::Vector3;
using Crowd = StageAmbience::Crowd;

// Null means that the stage has no such component, which the catalogue test compares with the
// row's flags. If there are several, the first one found stands for them.
template <class T>
T* Find(engine::GameObject& stage) {
  auto found = stage.GetComponentsInChildren<T>(true);
  return found.empty() ? nullptr : found.front();
}

class StageAmbienceTest : public match_testing::MatchFixture {
 protected:
  // The court is selected before the match starts, so that the match is set up on it. The
  // reference is to the current field's object and must not be kept past LeaveCourt.
  engine::GameObject& EnterCourt(int court) {
    GameSaveData::SetSelectArea(court);
    StartMatchToServe();
    return *Field().fieldObj;
  }
  // Waits for the title to be current and for the fade to be over, so the next EnterCourt does not
  // begin in mid-transition. The wait gives up after 600 frames.
  void LeaveCourt() {
    Manager().NextScene(SceneManager::SceneType::TITLE);
    StepFramesUntil([this] { return Manager().CheckNowScene(SceneManager::SceneType::TITLE) && !Manager().GetFadeFlg(); }, 600);
  }

  // A failing ASSERT in this helper leaves only the helper; the caller's loop goes on with the
  // next check.
  static void ExpectCrowdBobs(AudienceManager& crowd, Crowd kind) {
    ASSERT_FALSE(crowd.peopleObj.empty());
    EXPECT_EQ(crowd.GetAnimType(), AudienceManager::AnimType::NORMAL);
    const char* prefix = kind == Crowd::SWIMSUIT ? "audience_beach_" : kind == Crowd::ZOMBIE ? "audience_zombie_" : "audience_";
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the name begins with the prefix.
    EXPECT_EQ(crowd.pictureName.front().rfind(prefix, 0), 0u) << crowd.pictureName.front();
    int moved = 0;
    for (std::size_t i = 0; i < crowd.peopleObj.size(); ++i) {
      Vector3 off = crowd.peopleObj[i]->transform().localPosition() - crowd.initPos[i];
      // The offset is taken from each spectator's own start place, so one limit fits them all
      // wherever they sit. The extra 1e-4 absorbs rounding and also serves as the threshold for
      // having moved.
      EXPECT_LE(off.Magnitude(), 0.08f + 1e-4f);
      if (off.Magnitude() > 1e-4f) ++moved;
    }
    // A spectator caught at its start place at this instant counts as still, so a majority is
    // enough. With 5 spectators the halved count is 2, and at least 3 must have moved.
    EXPECT_GT(moved, static_cast<int>(crowd.peopleObj.size()) / 2) << "the spectators bob";
  }

  void ExpectTrainRuns(TrainScript& train) {
    // 660 frames are 11 seconds at 60 frames a second, one more than the longest first wait.
    ASSERT_GT(StepFramesUntil([&] { return train.isMoveTrain; }, 11 * 60), 0) << "a run starts within ten seconds";
    float z = train.transform().localPosition().z;
    StepSeconds(1.0);
    // The absolute value accepts a run in either direction along z. After one second the distance
    // covered equals the speed in units per second.
    EXPECT_NEAR(std::abs(train.transform().localPosition().z - z), TrainScript::TRAIN_SPEED, 0.2f);
  }
};

// Every court of the catalogue is played: each carries what its row says, and all of it lives.
TEST_F(StageAmbienceTest, TheAmbienceMovesOnEveryCourtThatHasIt) {
  auto stages = StageListManager::Instance();
  ASSERT_TRUE(stages);
  int withSomething = 0;
  for (int court = 0; court < stages->GetStageNum(); ++court) {
    SCOPED_TRACE("court " + std::to_string(court));
    StageAmbience::Row row = StageAmbience::ForCourt(court);
    engine::GameObject& stage = EnterCourt(court);
    auto* crowd = Find<AudienceManager>(stage);
    auto* train = Find<TrainScript>(stage);
    auto* referee = Find<RefereeScript>(stage);
    auto* graffiti = Find<DeskGraffiti>(stage);
    auto* sea = Find<SeaWaveAnimation>(stage);
    auto* sound = Find<EnvironmentalSound>(stage);
    // The comparison works both ways: a component the row promises must be there, and one it does
    // not promise must be absent. Stopping here also keeps the later checks from reading a row
    // that disagrees with the stage.
    ASSERT_EQ(crowd != nullptr, row.crowd != Crowd::NONE);
    ASSERT_EQ(train != nullptr, row.train);
    ASSERT_EQ(referee != nullptr, row.referee);
    ASSERT_EQ(graffiti != nullptr, row.graffiti);
    ASSERT_EQ(sea != nullptr, row.sea);
    ASSERT_EQ(sound != nullptr, row.sound.has_value());
    // The pointers collapse to one truth value, so a court with both a crowd and a train adds 1,
    // not 2. Graffiti alone does not count.
    withSomething += crowd || train || referee || sea || sound;

    // The sea's size and its parent's place are noted before time is stepped, because the checks
    // below look for a change from them. Without a sea the empty values are not read.
    Vector3 seaShore = sea ? sea->transform().parent()->localPosition() : Vector3{};
    engine::Vector2 seaSize = sea ? sea->waveSprite->dimensions() : engine::Vector2{};
    StepSeconds(0.3);
    if (crowd) ExpectCrowdBobs(*crowd, row.crowd);
    if (referee) {
      engine::Quaternion head = referee->bodyParts[0]->transform().localRotation();
      EXPECT_GT(engine::Quaternion::Angle(head, engine::Quaternion::identity()), 1.0f) << "the head follows the ball in play";
    }
    if (graffiti) {
      ASSERT_EQ(graffiti->selectData.size(), graffiti->arraySprite.size());
      for (auto& sprite : graffiti->arraySprite) EXPECT_NE(sprite->image(), nullptr);
    }
    if (sea) {
      EXPECT_NE(sea->waveSprite->dimensions().y, seaSize.y) << "the sea's edge swells";
      EXPECT_NE(sea->transform().parent()->localPosition().x, seaShore.x) << "the shore sways";
    }
    if (sound) {
      auto audio = AudioManager::Instance();
      EXPECT_TRUE(audio->IsSePlaying(sound->_seType));
      // Stopping the sound by hand proves that the component watches it and starts it again,
      // rather than playing it once on entry.
      audio->SeStop(sound->_seType);
      EXPECT_FALSE(audio->IsSePlaying(sound->_seType));
      StepFrames(2);
      EXPECT_TRUE(audio->IsSePlaying(sound->_seType)) << "a stopped background sound starts again";
    }
    // The train comes last because waiting for a run can take many seconds, while the crowd's calm
    // mood and the other checks are read 0.3 s after the serve state is reached.
    if (train) ExpectTrainRuns(*train);
    if (court == 9 || court == 11 || court == 12 || court == 13) SaveScreenshot("ambience-court-" + std::to_string(court) + ".png");
    LeaveCourt();
    // The row is a local value and can still be read after the court is gone, unlike the component
    // pointers.
    if (row.sound) {
      EXPECT_FALSE(AudioManager::Instance()->IsSePlaying(*row.sound)) << "the sound ends with its court";
    }
  }
  // Keeps the test from passing on a catalogue whose rows are nearly all empty, where the
  // comparisons above would agree without checking much.
  EXPECT_GE(withSomething, 8);
}

TEST_F(StageAmbienceTest, ASecondRequestForTheCrowdsMoodChangesNothing) {
  engine::GameObject& stage = EnterCourt(11);
  auto* crowd = Find<AudienceManager>(stage);
  ASSERT_NE(crowd, nullptr);
  // Lets the spectators leave their start places, so that a restart would show as a jump back.
  StepSeconds(0.15);
  std::vector<Vector3> before;
  for (auto& person : crowd->peopleObj) before.push_back(person->transform().localPosition());
  crowd->ChangePeopleAnim(AudienceManager::AnimType::NORMAL);
  // No frame is stepped since the places were noted, so the heights must be exactly equal.
  for (std::size_t i = 0; i < before.size(); ++i)
    EXPECT_EQ(crowd->peopleObj[i]->transform().localPosition().y, before[i].y) << "no restart from the start place";

  // A different mood takes effect within the call itself: the spectators are back at their start
  // heights before the next frame.
  crowd->ChangePeopleAnim(AudienceManager::AnimType::VERY_EXCITE);
  for (std::size_t i = 0; i < before.size(); ++i)
    EXPECT_EQ(crowd->peopleObj[i]->transform().localPosition().y, crowd->initPos[i].y) << "a new mood starts from the start place";
  StepSeconds(0.35);
  // Starting from 0 means that spectators at or below their start height do not affect the result.
  float highest = 0.0f;
  for (std::size_t i = 0; i < before.size(); ++i)
    highest = std::max(highest, crowd->peopleObj[i]->transform().localPosition().y - crowd->initPos[i].y);
  // A calm crowd stays within 0.08, so a greater height can only come from the new mood; 0.36 is
  // the limit for that mood.
  EXPECT_GT(highest, 0.08f) << "a wild crowd jumps higher than a calm one";
  EXPECT_LE(highest, 0.36f + 1e-4f);
}

}  // namespace
