#include <gtest/gtest.h>

#include <cmath>

#include "data/catalogue/UniformListManager.h"
#include "data/school/SchoolData.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "match/character/CharacterScript.h"
#include "engine/prefs/PreferenceStore.h"
#include "match/controller/ControllerManager.h"
#include "match/team/MainCharacterManager.h"
#include "support/MatchFixture.h"

namespace {

using engine::Color;
using engine::Vector3;

// The players as the match camera shows them, in the teams' uniforms.
class CharacterLookTest : public match_testing::MatchFixture {
 protected:
  // Own team 0 in yellow against a generated CPU team, as the team slot screen leaves it.
  void StartSingleMatch() {
    SchoolData::SetSelectSchoolNo(0, 0);
    SchoolData::SetSelectSchoolNo(SchoolData::GENERATED_SCHOOL_NO, 1);
    SchoolData::SetUniformNo(0, kYellowUniform);
    // The on-screen stick off, so the pictures show the players alone.
    engine::PreferenceStore::Current().SetInt(ControllerManager::PREF_IS_SHOW_VIRTUAL_STICK, 0);
    StartMatch();
    // Past the kick-off banner (2.75 s), whose end starts the serve set-up.
    StepSeconds(4.0);
  }
  // The camera of a rally, following the player in charge.
  // The rally's camera; `playersMove` false holds the players where they stand, since in a rally
  // the CPU sends them after the ball.
  void RallyCamera(bool playersMove = true) {
    Referee().TutorialGameActive(playersMove, MainGameManager::GameState::IN_PLAY);
    StepMatchFrames(90);
  }
  static constexpr int kYellowUniform = 5;

  void StepMatchFrames(int frames) { engine_.StepFrames(frames, engine::Time::FixedDeltaTime()); }
  CharacterScript& Chara(int teamNo, int slot) { return *MainCharacterManager::Instance()->charaList[teamNo][slot]; }

  Color ShirtColor(int teamNo) {
    bool girl = SchoolData::GetCommonGenderType(teamNo) == SchoolTeamStore::GenderType::FEMALE;
    return UniformListManager::Instance()->GetMaterial(SchoolData::GetCommonUniformNo(teamNo), girl).color;
  }

  // Pixels near `color` in a square round where the player's chest shows.
  int ShirtPixels(const engine::Image& shot, CharacterScript& c, Color color, int half) {
    engine::Camera* camera = Field().Get3dCamera();
    Vector3 chest = c.GetPos() + Vector3{0.0f, c.GetCharaHeight() * 0.5f, 0.0f};
    Vector3 screen = camera->WorldToScreenPoint(chest);
    int cx = static_cast<int>(screen.x), cy = shot.height - 1 - static_cast<int>(screen.y), count = 0;
    for (int y = cy - half; y <= cy + half; ++y) {
      for (int x = cx - half; x <= cx + half; ++x) {
        if (x < 0 || y < 0 || x >= shot.width || y >= shot.height) continue;
        Color p = shot.At(x, y);
        // Lit and shaded parts of the shirt stay near its hue: compare the colour's proportions.
        float sum = p.r + p.g + p.b + 1e-3f, ref = color.r + color.g + color.b + 1e-3f;
        float d = std::fabs(p.r / sum - color.r / ref) + std::fabs(p.g / sum - color.g / ref) +
                  std::fabs(p.b / sum - color.b / ref);
        if (d < 0.08f && std::fabs(sum - ref) < 1.2f) ++count;
      }
    }
    return count;
  }
};

TEST_F(CharacterLookTest, BothTeamsStandInFormationInTheirUniforms) {
  StartSingleMatch();
  RallyCamera(false);
  Color team0 = ShirtColor(0), team1 = ShirtColor(1);
  ASSERT_NE(team0, team1) << "the two teams should wear different uniforms";
  std::string path = SaveScreenshot("players_formation.png");
  engine::Image shot = *engine::Image::LoadPng(path);
  // The serve set-up has sent team 0's server to its serve place and brings both liberos in from
  // the benches; during the serve the others take their places, the far front row up at the net.
  // Every player standing on its place is checked; the net's mesh may cover a front-row shirt.
  int inFormation = 0, shirtsShown = 0;
  for (int t = 0; t < 2; ++t) {
    for (int s = 0; s < 6; ++s) {
      Vector3 spot = Chara(t, s).GetFormationPos(true), at = Chara(t, s).GetPos();
      if (std::hypot(at.x - spot.x, at.z - spot.z) > 0.5f) continue;
      ++inFormation;
      // A player shows a patch of its own team's shirt colour.
      if (ShirtPixels(shot, Chara(t, s), t == 0 ? team0 : team1, 6) > 6) ++shirtsShown;
    }
  }
  EXPECT_GE(inFormation, 9);
  EXPECT_GE(shirtsShown, inFormation - 3);
}

TEST_F(CharacterLookTest, PlayersRunningMidCycle) {
  StartSingleMatch();
  RallyCamera();
  // Half of each team is put off its place and runs back to it in ordinary play, so the legs
  // swing; the others stand.
  for (int t = 0; t < 2; ++t) {
    for (int s : {1, 3, 4}) {
      CharacterScript& c = Chara(t, s);
      c.GetRigid()->SetPosition(c.GetPos() + Vector3{s == 3 ? 3.0f : -3.0f, 0.0f, t == 0 ? -2.0f : 2.0f});
    }
  }
  StepMatchFrames(9);
  CharacterScript& runner = Chara(0, 1);
  EXPECT_GT(std::fabs(runner.runCycle.SwingAngle()), 10.0f) << "caught between strides";
  SaveScreenshot("players_running.png");
}

}  // namespace
