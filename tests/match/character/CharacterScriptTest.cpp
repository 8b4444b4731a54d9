#include "match/character/CharacterScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "data/catalogue/UniformListManager.h"
#include "data/dressing/DressablePart.h"
#include "data/school/SchoolData.h"
#include "engine/core/Time.h"
#include "engine/sprite/TextMesh.h"
#include "match/ball/BallManager.h"
#include "match/team/MainCharacterManager.h"
#include "support/MatchFixture.h"

namespace {

using engine::Vector3;
using State = CharacterScript::ActionState;

// The match screen as the program builds it, with its fourteen players; one match frame is one
// fixed step.
class CharacterScriptTest : public match_testing::MatchFixture {
 protected:
  void StartWithTeam0(int defense, int itemForSlot2) {
    SchoolData::SetSelectSchoolNo(0, 0);
    SchoolData::SetTeamStatusParam(0, static_cast<int>(GameDataParams::TeamStatusType::DEFENSE), defense);
    SchoolData::SetCharacterItemNo(0, 2, itemForSlot2);
    StartMatch();
  }
  void StepMatchFrames(int frames) { engine_.StepFrames(frames, engine::Time::FixedDeltaTime()); }
  MainCharacterManager& Team() { return *MainCharacterManager::Instance(); }
  CharacterScript& Chara(int teamNo, int slot) { return *Team().charaList[teamNo][slot]; }
  Vector3 Centre() { return Field().fieldData.GetCenterPos(); }

  // Puts a player standing at a point, facing the net.
  void Place(CharacterScript& c, Vector3 at) {
    c.SettingGameStartPos(at);
    c.CharaStop();
    c.LookForward(true);
  }
  float Flat(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }
};

TEST_F(CharacterScriptTest, FourteenPlayersStandInFormationDressedAndNumbered) {
  StartWithTeam0(10, 1);  // item 1: DEFENSE +1
  StepMatchFrames(10);
  auto* uniforms = UniformListManager::Instance().get();
  ASSERT_NE(uniforms, nullptr);
  for (int t = 0; t < 2; ++t) {
    ASSERT_EQ(Team().charaList[t].size(), 7u);
    bool girl = SchoolData::GetCommonGenderType(t) == SchoolTeamStore::GenderType::FEMALE;
    int uniformNo = SchoolData::GetCommonUniformNo(t);
    for (int s = 0; s < 7; ++s) {
      CharacterScript& c = Chara(t, s);
      EXPECT_EQ(c.opponentTeamNo, 1 - t);
      EXPECT_EQ(c.GetName(), SchoolData::GetCommonCharacterName(t, s));
      EXPECT_EQ(c.gameObject().GetComponentInChildren<engine::TextMesh>(true)->text(),
                std::to_string(SchoolData::GetCommonCharacterUniformNumber(t, s)));
      EXPECT_TRUE(c.CheckLayer(GameDataParams::LAYER_CHARACTER));
      const auto* body = c.Parts(CharacterScript::BodyPartsList::BODY).gameObject().GetComponent<DressablePart>();
      const MaterialData& dress = c.IsLibero() ? uniforms->GetLiberoMaterial(uniformNo, girl) : uniforms->GetMaterial(uniformNo, girl);
      EXPECT_EQ(body->materials[0].color, dress.color) << t << "/" << s;
      if (s == 6) {
        EXPECT_FALSE(c.IsShow());
        EXPECT_LT(Flat(c.GetPos(), Field().GetBenchAnchor(t)->transform().position()), 0.01f);
        continue;
      }
      EXPECT_TRUE(c.IsShow());
      EXPECT_LT(Flat(c.GetPos(), Field().GetFormationPos(t, s)), 0.05f) << t << "/" << s;
      // Facing the net.
      EXPECT_NEAR(c.transform().forward().z, t == 0 ? 1.0f : -1.0f, 1e-3f);
    }
  }
  // The team's DEFENSE 10, and the item's +1 for slot 2 only.
  EXPECT_FLOAT_EQ(Chara(0, 1).GetStatusData().moveSpeed, 400.0f);
  EXPECT_NEAR(Chara(0, 1).GetStatusData().moveDelay, 0.1f, 1e-6f);
  EXPECT_FLOAT_EQ(Chara(0, 2).GetStatusData().moveSpeed, 405.0f);
  EXPECT_NEAR(Chara(0, 2).GetStatusData().moveDelay, 0.09f, 1e-6f);
  const CharacterScript& server = Chara(0, 0);
  EXPECT_NEAR(server.GetStatusData().jumpHeight, server.GetCharaHeight() * (2.0f + 0.03f * server.GetCharaParam().jump),
              1e-5f);
}

TEST_F(CharacterScriptTest, PassWindowRunsOutIntoAFreezeThenOrdinaryPlayAndALiberoSkipsTheFreeze) {
  StartMatchToServe();
  CharacterScript& c = Chara(0, 1);
  auto framesUntil = [&](State state) {
    int frames = 0;
    while (!c.CheckActionState(state) && frames < 500) {
      StepMatchFrames(1);
      ++frames;
    }
    return frames;
  };
  c.action.StartWindow(State::TOSS, CharacterScript::actionTimeData.tossTime);
  // 0.75 s of window, then 0.25 s of freeze, at 0.02 s a frame.
  EXPECT_NEAR(framesUntil(State::FREEZE), 38, 1);
  EXPECT_TRUE(c.CheckAiAction(nullptr));  // no behaviour while frozen
  EXPECT_NEAR(framesUntil(State::STANDARD), 13, 1);
  EXPECT_TRUE(c.CheckAiAction(&CharacterScript::AiStandby));

  CharacterScript& libero = Chara(0, 5);  // brought in at the back centre for the serve
  ASSERT_TRUE(libero.IsLibero());
  libero.action.StartWindow(State::TOSS, engine::Time::FixedDeltaTime() * 0.5f);
  StepMatchFrames(1);
  EXPECT_EQ(libero.GetActionState(), State::FREEZE);
  StepMatchFrames(1);
  EXPECT_EQ(libero.GetActionState(), State::STANDARD);
}

TEST_F(CharacterScriptTest, HitPoseHoldStopsTimersAndExtraGravityUntilItEnds) {
  StartMatch();
  CharacterScript& c = Chara(0, 1);
  c.action.StartWindow(State::ATTACK, 2.0f);
  c.ResetControlInterval(1.0f);
  c.SpikeShotMotion();
  Vector3 shoulder = c.Parts(CharacterScript::BodyPartsList::SHOULDER_R).localEulerAngles();
  StepMatchFrames(10);  // 0.2 s of the 0.25 s hold
  EXPECT_FLOAT_EQ(c.action.actionInterval, 2.0f);
  EXPECT_FLOAT_EQ(c.GetControlInterval(), 1.0f);
  EXPECT_EQ(c.Parts(CharacterScript::BodyPartsList::SHOULDER_R).localEulerAngles(), shoulder);
  StepMatchFrames(5);
  // Held no longer: the neutral pose is back and the timers count again.
  EXPECT_LT(c.action.actionInterval, 2.0f);
  EXPECT_LT(c.GetControlInterval(), 1.0f);
  EXPECT_NE(c.Parts(CharacterScript::BodyPartsList::SHOULDER_R).localEulerAngles(), shoulder);
}

TEST_F(CharacterScriptTest, CrossingTheCentreMakesThePlayerInvisibleToPlayersUntilItIsBack) {
  StartMatch();
  Referee().TutorialGameActive(true, MainGameManager::GameState::IN_PLAY);
  CharacterScript& c = Chara(0, 2);
  Place(c, Centre() + Vector3{0.0f, 0.0f, 1.0f});
  StepMatchFrames(1);
  EXPECT_TRUE(c.CheckLayer(GameDataParams::LAYER_INVISIBLE_CHARA));
  Place(c, Centre() + Vector3{0.0f, 0.0f, -1.0f});
  StepMatchFrames(1);
  EXPECT_TRUE(c.CheckLayer(GameDataParams::LAYER_CHARACTER));
  // Once it has crossed, its own side puts it back on "Character" every frame, even a spiker's
  // "CharaIgnoreBall".
  c.SettingLayer(GameDataParams::LAYER_CHARA_IGNORE_BALL);
  StepMatchFrames(1);
  EXPECT_TRUE(c.CheckLayer(GameDataParams::LAYER_CHARACTER));
}

// A player may end a rally in the other half (under the net or round a post); at the serve
// set-up everyone is on "InvisibleChara", and the server must still get home past the net.
TEST_F(CharacterScriptTest, AServerLeftInTheOtherHalfWalksBackToItsServePlace) {
  StartMatchToServe();
  struct Case {
    float acrossFromPlace, beyondNet;
  };
  // Against the net's far face straight across from its place and a little to the side (where a
  // stalled server was found, pressing into the net); deeper in; across the court from its place.
  for (Case at : {Case{0.0f, 0.33f}, Case{1.64f, 0.33f}, Case{0.0f, 3.0f}, Case{-6.0f, 0.4f}}) {
    Referee().StartServeStandby(false);
    int teamNo = Referee().GetSetPlayTeamNo();
    CharacterScript& server = Chara(teamNo, 0);
    ASSERT_EQ(Referee().GetServer(), static_cast<const MatchChara*>(&server));
    Vector3 place = Field().GetServeAnchor(teamNo)->transform().position();
    float away = teamNo == 0 ? 1.0f : -1.0f;
    Place(server, Vector3{place.x + away * at.acrossFromPlace, place.y, Centre().z + away * at.beyondNet});
    EXPECT_GT(StepFramesUntil([this] { return Referee().CheckGameState(MainGameManager::GameState::SERVE); }, 900), 0)
        << "stuck at z " << server.GetPos().z << " starting " << at.beyondNet << " beyond the net";
    EXPECT_LT(Flat(server.GetPos(), place), 0.01f);
  }
}

// Facing the same way again is skipped only while nothing else has turned the player: a turn
// made in between, by the body or by the transform, is undone by the next facing.
TEST_F(CharacterScriptTest, FacingTheSameWayAgainUndoesATurnMadeInBetween) {
  StartMatch();
  CharacterScript& c = Chara(0, 1);
  const engine::Quaternion forward = engine::Quaternion::Euler(0.0f, 0.0f, 0.0f);
  const engine::Quaternion aside = engine::Quaternion::Euler(0.0f, 90.0f, 0.0f);
  c.LookForward();
  ASSERT_LT(engine::Quaternion::Angle(c.transform().rotation(), forward), 1e-3f);
  c.GetRigid()->SetRotation(aside);
  c.LookForward();
  EXPECT_LT(engine::Quaternion::Angle(c.transform().rotation(), forward), 1e-3f);
  c.transform().SetRotation(aside);
  c.LookForward();
  EXPECT_LT(engine::Quaternion::Angle(c.transform().rotation(), forward), 1e-3f);
  c.LookTarget(c.GetPos() + Vector3{1.0f, 0.0f, 0.0f}, true);
  c.GetRigid()->SetRotation(forward);
  c.LookTarget(c.GetPos() + Vector3{1.0f, 0.0f, 0.0f}, true);
  EXPECT_LT(engine::Quaternion::Angle(c.transform().rotation(), aside), 1e-3f);
}

// The shadow lies on the court under the middle of the figure, whether it stands in the
// player's frame or lies in a dive.
TEST_F(CharacterScriptTest, ShadowFollowsTheFigureStandingAndDiving) {
  StartMatch();
  CharacterScript& c = Chara(0, 2);
  auto underFigure = [&] {
    const engine::Transform& figure = c.obj->transform();
    return figure.position() + figure.up() * (c.GetCharaHeight() * 0.5f);
  };
  Place(c, Centre() + Vector3{1.0f, 0.0f, -3.0f});
  c.UpdateMethod();
  EXPECT_LT(Flat(c.shadow->transform().position(), c.GetPos()), 1e-4f);
  c.DivingTossStandbyMotion(true);
  c.UpdateMethod();
  ASSERT_GT(Flat(underFigure(), c.GetPos()), 0.1f);
  EXPECT_LT(Flat(c.shadow->transform().position(), underFigure()), 1e-4f);
}

// The shadow of a player standing still stays where it is placed, but goes back under the
// player when something else moved it or the ground it lies on.
TEST_F(CharacterScriptTest, StandingPlayersShadowIsPutBackWhenMovedOrItsGroundMoves) {
  StartMatch();
  CharacterScript& c = Chara(0, 2);
  Place(c, Centre() + Vector3{1.0f, 0.0f, -3.0f});
  c.UpdateMethod();
  engine::Transform& shadow = c.shadow->transform();
  ASSERT_LT(Flat(shadow.position(), c.GetPos()), 1e-4f);
  shadow.SetPosition(shadow.position() + Vector3{2.0f, 0.0f, 0.0f});
  c.UpdateMethod();
  EXPECT_LT(Flat(shadow.position(), c.GetPos()), 1e-4f) << "moved by hand";
  engine::Transform& ground = shadow.parent() ? *shadow.parent() : shadow;
  ASSERT_NE(&ground, &shadow);
  ground.SetPosition(ground.position() + Vector3{0.0f, 0.0f, 1.5f});
  c.UpdateMethod();
  EXPECT_LT(Flat(shadow.position(), c.GetPos()), 1e-4f) << "its ground moved";
}

class CharacterMoveTest : public CharacterScriptTest {
 protected:
  // Distance covered in `frames` match frames of steering straight ahead at a speed.
  float Run(CharacterScript& c, Vector3 from, float speed, int frames = 25) {
    Place(c, from);
    // Out of the CPU's hands: no behaviour of its own adds to the test's steering.
    c.SetActionState(State::MOVE_POS);
    c.SetAction(nullptr, true, true);
    for (int i = 0; i < frames; ++i) {
      c.Move({0.0f, 0.0f, 1.0f}, speed);
      StepMatchFrames(1);
    }
    return Flat(c.GetPos(), from);
  }
};

TEST_F(CharacterMoveTest, SlowDeflectionsMoveAsFastAsTheirTier) {
  StartMatchToServe();
  Referee().SetStopChara(false);  // the players free to move while the serve waits
  CharacterScript& c = Chara(0, 1);
  const Vector3 lane = Centre() + Vector3{-6.5f, 0.0f, -8.0f};  // on the desk beside the court
  float d02 = Run(c, lane, 0.2f), d03 = Run(c, lane, 0.3f), d05 = Run(c, lane, 0.5f), d06 = Run(c, lane, 0.6f),
        d10 = Run(c, lane, 1.0f);
  EXPECT_NEAR(d02, d03, 1e-3f);
  EXPECT_NEAR(d05, d06, 1e-3f);
  EXPECT_GT(d06, d03 * 1.5f);
  EXPECT_GT(d10, d06 * 1.3f);
  // A run of a few units a second: the cap holds the speed from building up frame on frame.
  EXPECT_GT(d10 / (25 * engine::Time::FixedDeltaTime()), 3.0f);
  EXPECT_LT(d10 / (25 * engine::Time::FixedDeltaTime()), 9.0f);
}

// A run swings the legs by the end of the step; a pose taken later in the same step stands over
// the swing of the run before it.
TEST_F(CharacterMoveTest, RunSwingShowsAfterTheStepAndGivesWayToAPoseTakenInIt) {
  using Part = CharacterScript::BodyPartsList;
  StartMatchToServe();
  Referee().SetStopChara(false);
  CharacterScript& c = Chara(0, 1);
  Place(c, Centre() + Vector3{-6.5f, 0.0f, -8.0f});
  c.SetActionState(State::STANDARD);
  const engine::Quaternion restLeg = c.Parts(Part::LEG_L).localRotation();
  for (int i = 0; i < 10; ++i) {
    c.Move({0.0f, 0.0f, 1.0f}, 1.0f);
    StepMatchFrames(1);
  }
  EXPECT_GT(engine::Quaternion::Angle(c.Parts(Part::LEG_L).localRotation(), restLeg), 1.0f);
  c.TossStandbyMotion();
  const engine::Quaternion toss = c.Parts(Part::SHOULDER_L).localRotation();
  c.ResetMotion();
  c.Move({0.0f, 0.0f, 1.0f}, 1.0f);
  c.TossStandbyMotion();
  c.SetActionState(State::TOSS);
  c.UpdateMethod();
  EXPECT_EQ(c.Parts(Part::SHOULDER_L).localRotation(), toss);
}

// A standing player's swing lays the same angles step after step; once a pose took the arms,
// the next step's swing lays them again.
TEST_F(CharacterMoveTest, SwingLaysTheArmsAgainAfterAPoseTookThem) {
  using Part = CharacterScript::BodyPartsList;
  StartMatchToServe();
  CharacterScript& c = Chara(0, 1);
  Place(c, Centre() + Vector3{-6.5f, 0.0f, -8.0f});
  c.SetActionState(State::STANDARD);
  c.UpdateMethod();
  c.TossStandbyMotion();
  const engine::Quaternion toss = c.Parts(Part::SHOULDER_L).localRotation();
  c.UpdateMethod();
  const engine::Quaternion swung = c.Parts(Part::SHOULDER_L).localRotation();
  EXPECT_GT(engine::Quaternion::Angle(swung, toss), 1.0f);
  c.UpdateMethod();
  EXPECT_EQ(c.Parts(Part::SHOULDER_L).localRotation(), swung);
}

TEST_F(CharacterMoveTest, NoSteeringInTheAirOverTheCourtAndATenthBesideIt) {
  StartMatch();
  CharacterScript& c = Chara(0, 1);
  auto drift = [&](Vector3 at) {
    Place(c, at);
    c.GetRigid()->SetUseGravity(false);
    c.Move({1.0f, 0.0f, 0.0f}, 1.0f);
    StepMatchFrames(1);
    return c.GetRigid()->velocity().x;
  };
  EXPECT_FLOAT_EQ(drift(Centre() + Vector3{0.0f, 1.0f, -4.0f}), 0.0f);
  float beside = drift(Centre() + Vector3{-7.0f, 1.0f, -4.0f});
  EXPECT_GT(beside, 0.0f);
  // A tenth of the force: 350 × 0.1 × the step, plus what the cap left over.
  EXPECT_LT(beside, 0.2f + 35.0f * engine::Time::FixedDeltaTime() + 1e-3f);
}

class CharacterDetourTest : public CharacterScriptTest {
 protected:
  struct RunResult {
    bool arrived = false;
    float closest = 1e9f;
    float sideways = 0.0f;
    std::size_t mostWaypoints = 0;
    float blockerMoved = 0.0f;
  };
  // The runner goes 7 units up a lane beside the court (or down it, `direction` -1); the
  // blocker stands in it or aside.
  RunResult RunLane(bool blockerInTheWay, float direction = 1.0f, bool runnerInCharge = false) {
    StartMatchToServe();
    Referee().SetStopChara(false);  // the players free to move while the serve waits
    CharacterScript& runner = Chara(0, 1);
    CharacterScript& blocker = Chara(0, 2);
    const Vector3 start = Centre() + Vector3{-6.5f, 0.0f, direction > 0.0f ? -8.0f : -1.0f};
    const Vector3 goal = start + Vector3{0.0f, 0.0f, 7.0f * direction};
    const Vector3 halfWay = start + Vector3{0.0f, 0.0f, 3.5f * direction};
    const Vector3 blockerAt = blockerInTheWay ? halfWay : halfWay + Vector3{2.5f, 0.0f, 0.0f};
    Place(runner, start);
    Place(blocker, blockerAt);
    // Both stand still, out of the CPU's formation runs, until the runner is sent off.
    runner.ChangeFreezeState(60.0f);
    blocker.ChangeFreezeState(60.0f);
    StepMatchFrames(2);
    runner.StartMovePos(goal, 0.0f, 1.0f, false);
    RunResult r;
    for (int i = 0; i < 600 && runner.isMovePos; ++i) {
      if (runnerInCharge) Team().controlChara[0] = &runner;
      StepMatchFrames(1);
      r.closest = std::min(r.closest, Flat(runner.GetPos(), blocker.GetPos()));
      r.sideways = std::max(r.sideways, std::fabs(runner.GetPos().x - start.x));
      r.mostWaypoints = std::max(r.mostWaypoints, runner.movePoslist.Count());
    }
    r.arrived = !runner.isMovePos && Flat(runner.GetPos(), goal) < 0.15f;
    r.blockerMoved = Flat(blocker.GetPos(), blockerAt);
    return r;
  }
};

TEST_F(CharacterDetourTest, RunnerGoesRoundAPlayerInFrontWithoutTouchingIt) {
  RunResult r = RunLane(true);
  EXPECT_TRUE(r.arrived);
  EXPECT_GE(r.mostWaypoints, 2u);
  EXPECT_GT(r.sideways, 0.5f);
  // Two capsules touch when their axes are one body width apart.
  EXPECT_GT(r.closest, Chara(0, 1).GetCharaBodySize());
  EXPECT_LT(r.blockerMoved, 0.01f);
}

// The look for a player in the way is the same whichever way the run goes.
TEST_F(CharacterDetourTest, RunnerGoingDownTheLaneGoesRoundThePlayerToo) {
  RunResult r = RunLane(true, -1.0f);
  EXPECT_TRUE(r.arrived);
  EXPECT_GE(r.mostWaypoints, 2u);
  EXPECT_GT(r.closest, Chara(0, 1).GetCharaBodySize());
}

// The player in charge keeps its line to the ball: no detour, whoever stands in the way.
TEST_F(CharacterDetourTest, ThePlayerInChargeTakesNoDetour) {
  bool watching = MainCharacterManager::IsGameWatchingMode();
  MainCharacterManager::SetGameWatchingMode(true);  // the CPU runs team 0's player in charge
  RunResult r = RunLane(true, 1.0f, true);
  MainCharacterManager::SetGameWatchingMode(watching);
  EXPECT_EQ(r.mostWaypoints, 1u);
  EXPECT_LT(r.sideways, 0.05f);
}

TEST_F(CharacterDetourTest, WithNobodyInFrontTheRunIsStraight) {
  RunResult r = RunLane(false);
  EXPECT_TRUE(r.arrived);
  EXPECT_EQ(r.mostWaypoints, 1u);
  EXPECT_LT(r.sideways, 0.05f);
}

}  // namespace

namespace {

class CharacterFormationTest : public CharacterScriptTest {
 protected:
  // Depth of a world point in the team's court fractions (0 at the end line, 0.5 at the net).
  float DepthPer(Vector3 world, int teamNo) { return Field().ConvertLocalPosPer(world, teamNo).z; }
};

TEST_F(CharacterFormationTest, ABackZonePlayerStaysBehindTheAttackLineWhileARallyRuns) {
  StartMatch();
  for (int t = 0; t < 2; ++t) {
    CharacterScript& back = Chara(t, 0);
    ASSERT_TRUE(back.IsBackZone());
    // Its slot's spot moved up to the net.
    engine::GameObject* anchor = back.GetFormationAnchor();
    anchor->transform().SetPosition(Field().ConvertPosPerToWorld({0.1f, 0.0f, 0.48f}, t));
    EXPECT_NEAR(DepthPer(back.GetFormationPos(), t), 0.48f, 1e-4f) << "no rally, no cap";
    Referee().TutorialGameActive(true, MainGameManager::GameState::IN_PLAY);
    float attackLine = DepthPer(Field().GetAttackLineAnchor(t)->transform().position(), t);
    Vector3 place = back.GetFormationPos();
    EXPECT_NEAR(DepthPer(place, t), attackLine - 0.05f, 1e-4f);
    EXPECT_NEAR(Field().ConvertLocalPosPer(place, t).x, 0.1f, 1e-4f);
    // In the anchor's parent space when asked.
    EXPECT_LT(Vector3::Distance(anchor->transform().parent()->TransformPoint(back.GetFormationPos(false)), place), 1e-4f);
    Referee().TutorialGameActive(true, MainGameManager::GameState::GAME_START);
  }
}

TEST_F(CharacterFormationTest, FrontZoneOfTheReceivingSideIsPulledHalfWayToMidCourt) {
  StartMatchToServe();
  Referee().TutorialGameActive(true, MainGameManager::GameState::IN_PLAY);
  auto* balls = BallManager::Instance().get();
  ASSERT_NE(balls, nullptr);
  balls->SetBallState(BallManager::BallState::FREE);
  balls->GetBall()->isServeBall = false;
  balls->GetBall()->lastHitChara = &Chara(1, 1);  // the other side played it: team 0 receives
  Team().ballControllTeam = 0;
  CharacterScript& front = Chara(0, 2);
  CharacterScript& back = Chara(0, 4);
  float frontSpot = DepthPer(front.GetFormationAnchor()->transform().position(), 0);
  float backSpot = DepthPer(back.GetFormationAnchor()->transform().position(), 0);
  EXPECT_NEAR(DepthPer(front.GetFormationPos(), 0), frontSpot + (0.5f - frontSpot) * 0.5f, 1e-4f);
  float attackLine = DepthPer(Field().GetAttackLineAnchor(0)->transform().position(), 0);
  EXPECT_NEAR(DepthPer(back.GetFormationPos(), 0), std::min(backSpot, attackLine - 0.05f), 1e-4f);
}

}  // namespace
