#pragma once
#include <memory>
#include <string>
#include <vector>

#include "../match/ball/BallDoubles.h"
#include "data/save/GameSaveData.h"
#include "match/referee/MainGameManager.h"
#include "match_presentation/display/CharacterNameManager.h"
#include "match_presentation/display/GameUiManager.h"
#include "support/MatchDoubles.h"
#include "support/MatchFixture.h"

namespace presentation_testing {

// A player in charge standing on the court, with a name.
class NamedHitter : public ball_testing::TestHitter {
 public:
  NamedHitter(int teamNo, engine::Vector3 at, std::string name) : TestHitter(teamNo, at), name_(std::move(name)) {}
  std::string GetCharaName() const override { return name_; }

 private:
  std::string name_;
};

// The team double of the referee's tests, with a player in charge a side; like the team
// control, it moves the name plates at the end of its step.
class PlateTeamControl : public match_testing::FakeTeamControl {
 public:
  using FakeTeamControl::FakeTeamControl;
  void UpdateMethod() override {
    FakeTeamControl::UpdateMethod();
    if (auto names = CharacterNameManager::Instance()) names->UpdateNameObj();
  }
  bool IsPlayer(int teamNo) const override { return human[teamNo == 1 ? 1 : 0]; }
  MatchHitter* GetControlChara(int teamNo) const override { return control[teamNo == 1 ? 1 : 0]; }

  std::array<bool, 2> human{true, false};
  std::array<MatchHitter*, 2> control{};
};

// The program's match screen with its real display and banners; the controller, team and ball
// are the referee tests' doubles, so a test plays rallies by the referee's decisions as the
// ball reports them.
class PresentationFixture : public match_testing::MatchFixture {
 protected:
  using State = MainGameManager::GameState;

  Scene_MainGame& StartPresented(int setIndex = 0, int pointIndex = 0) {
    GameSaveData::SetSelectSetNumIndex(setIndex);
    GameSaveData::SetSelectPointIndex(pointIndex);
    GameSaveData::SetFirstPlayerFirstAttack(true);
    Scene_MainGame::contextHook = [this](MatchContext& context) {
      MatchDisplay* display = context.display;
      MatchBanners* banners = context.banners;
      doubles.Install(context);
      context.team = &team;
      context.display = display;
      context.banners = banners;
    };
    return StartMatch();
  }

  void StepUntilState(State state, int limit = 3000) {
    ASSERT_GT(StepFramesUntil([&] { return Referee().GetGameState() == state; }, limit), 0)
        << "never reached state " << static_cast<int>(state);
  }

  // Serves and lets `winner` win the rally by a ball landing in the other court.
  void WinRally(int winner) {
    StepUntilState(State::SERVE);
    int server = Referee().GetSetPlayTeamNo();
    doubles.ball.lastHit = &team.players[server][0];
    doubles.ball.lastControl = doubles.ball.lastHit;
    Referee().ChangeStateInPlay(0.0f);
    StepFrames(20);
    doubles.ball.lastHit = &team.players[winner][1];
    Referee().InCourt(1 - winner);
  }

  GameUiManager& Display() { return *GameUiManager::Instance(); }
  CharacterNameManager& Names() { return *CharacterNameManager::Instance(); }

  match_testing::MatchDoubles doubles;
  PlateTeamControl team{doubles.clock};
};

}  // namespace presentation_testing
