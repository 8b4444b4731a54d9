/*
 * Steps the ball through frames of a running match and checks what comes out: the referee's
 * decisions, the body's physics state, the outline, the shadow and the landing effect. The fixture
 * waits for the serve standby, then starts recording decisions and places two hitters of side 0.
 * Tests launch the ball with Throw, write the flags a case needs, step, and read the result; those
 * that expect a decision put the referee in play first. Gravity is shared by the whole physics
 * engine, so a test that changes it changes it for every later step.
 */
#include "match/ball/BallScript.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BallDoubles.h"
#include "data/tables/GameDataParams.h"
#include "data/tables/ResourceName.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "framework/widgets/ColorPalet.h"
#include "match/ball/BallManager.h"
#include "match_presentation/display/CharacterNameManager.h"
#include "match_presentation/display/GameUiManager.h"
#include "support/MatchFixture.h"

namespace {

using ball_testing::TestHitter;
using ball_testing::TestTeamControl;
using Decision = MainGameManager::Decision;
using engine::Vector3;

// The match screen as the program builds it, with a team control double whose players in
// charge and human sides a test sets, and the referee's decisions recorded.
class BallScriptTest : public match_testing::MatchFixture {
 protected:
  void SetUp() override {
    MatchFixture::SetUp();
    // Installed before StartMatch so that the match is built with the double; the context then
    // holds the address of this fixture's member.
    Scene_MainGame::contextHook = [this](MatchContext& c) { c.team = &team; };
    StartMatch();
    // A fatal failure in SetUp keeps the test body from running, so no test reaches the hitters
    // below while they are still null.
    ASSERT_GT(StepFramesUntil([this] { return Referee().CheckGameState(MainGameManager::GameState::SERVE_STANDBY); }, 900), 0);
    // Attached only now, so decisions made on the way to the standby are not recorded.
    Referee().onDecision = [this](const Decision& d) { decisions.push_back(d); };
    hitter0 = std::make_unique<TestHitter>(0, At({-2, 0, -4}), Field().objAnchor.get());
    other0 = std::make_unique<TestHitter>(0, At({2, 0, -4}), Field().objAnchor.get());
  }

  BallManager& Balls() { return *BallManager::Instance(); }
  BallScript& Ball() { return *Balls().ball; }
  // A point of the court frame: x across, z along from the centre, y up from the surface.
  Vector3 At(Vector3 courtPos) { return Field().fieldData.GetCenterPos() + courtPos; }

  // The ball in free play, just hit by `hitter`, at a court point with a velocity.
  void Throw(Vector3 courtPos, Vector3 velocity, const MatchHitter* hitter) {
    // The release comes first because it clears the last hitter and lets the next landing build a
    // new wave effect; a hitter written before it would be lost.
    Balls().Release(nullptr);
    Ball().lastHitChara = hitter;
    Ball().lastControlChara = hitter;
    Balls().PlaceAt(At(courtPos));
    Ball().rigid->SetVelocity(velocity);
  }

  // Forgets earlier decisions, then steps single frames until one is recorded or the game time
  // runs out, which gives nothing. If one frame brings several decisions, the first counts.
  std::optional<Decision> StepUntilDecision(double seconds) {
    decisions.clear();
    double end = engine::Time::GameTimeExact() + seconds;
    while (engine::Time::GameTimeExact() < end && decisions.empty()) StepFrames(1);
    if (decisions.empty()) return std::nullopt;
    return decisions.front();
  }

  // The match steps on the fixed step: one frame of 1/60 s may hold none.
  void StepFixed() { StepFrames(2); }

  // A bounce is read from the vertical velocity turning positive, so the ball must be falling when
  // this is called: a rising ball would count at once. The default limit is three seconds of
  // frames.
  int StepUntilBounced(int limit = 180) {
    return StepFramesUntil([this] { return Ball().rigid->velocity().y > 0.0f; }, limit);
  }

  // The tag marks the body as a thing lying about, not as part of the court. It hangs under the
  // object anchor and stays for the rest of the test, so a second one needs a place of its own.
  engine::GameObject* ObjectBeside(Vector3 courtPos, Vector3 size) {
    engine::GameObject* o = engine::GameObject::Create("Pencil", Field().objAnchor.get());
    o->SetTag("Object");
    o->transform().SetPosition(At(courtPos));
    o->AddComponent<engine::BoxCollider>()->SetSize(size);
    return o;
  }

  TestTeamControl team;
  std::vector<Decision> decisions;
  std::unique_ptr<TestHitter> hitter0, other0;
};

TEST_F(BallScriptTest, LandingsAntennasAndOutsTurnIntoTheRefereesDecisions) {
  using Kind = Decision::Kind;
  // Each row must name a kind, because the loop dereferences it. The antenna row works by timing:
  // from z = -1 at speed 6 the ball reaches the net after 1/6 s, having dropped about 0.14 under a
  // gravity of 9.81, so it meets the antenna near height 2.46.
  struct Case {
    std::string name;
    Vector3 from, velocity;
    bool passedOutsideAntenna;
    std::optional<Kind> kind;
    int winner;
  } cases[] = {
      {"lands in team 1's half", {1, 2.5f, 4}, {0, -2, 0}, false, Kind::IN_COURT, 0},
      {"lands in the hitter's own half", {1, 2.5f, -4}, {0, -2, 0}, false, Kind::IN_COURT, 1},
      // Side 1 only beyond the centre: the line itself lands for side 0, the hitter's own.
      {"lands on the centre line", {2, 0.7f, 0}, {0, -1, 0}, false, Kind::IN_COURT, 1},
      {"lands beyond the side line", {6, 2.5f, 4}, {0, -2, 0}, false, Kind::OUT_COURT, 1},
      {"lands beyond the end line", {1, 2.5f, 10.5f}, {0, -2, 0}, false, Kind::OUT_COURT, 1},
      {"touches an antenna", {4.5f, 2.6f, -1}, {0, 0, 6}, false, Kind::RULE_VIOLATION, 1},
      // Fault of the side opposite the landing side, whoever hit it.
      {"crossed outside the antennas, lands in side 1", {1, 2.5f, 4}, {0, -2, 0}, true, Kind::RULE_VIOLATION, 1},
      {"crossed outside the antennas, lands in side 0", {1, 2.5f, -4}, {0, -2, 0}, true, Kind::RULE_VIOLATION, 0},
      {"falls one diameter below the court", {0, -0.65f, -6}, {0, 0, 0}, false, Kind::OUT_COURT, 1},
      {"flies off the desk", {11, 4, 0}, {0, 0, 0}, false, Kind::OUT_COURT, 1},
  };
  for (const Case& c : cases) {
    // The row before ended its rally with a decision, and outside play the referee decides
    // nothing.
    Referee().ChangeStateInPlay();
    Throw(c.from, c.velocity, hitter0.get());
    // Set by hand instead of flying the ball past the antennas, and written for every row so that
    // a true value cannot carry over to the next.
    Ball().isPassingOutAntenna = c.passedOutsideAntenna;
    std::optional<Decision> d = StepUntilDecision(3.0);
    ASSERT_TRUE(d.has_value()) << c.name;
    EXPECT_EQ(d->kind, *c.kind) << c.name;
    EXPECT_EQ(d->winnerTeamNo, c.winner) << c.name;
  }
}

// The same kind of object gets two answers depending on where it lies: (3, 5) is over the court,
// while x = 6.5 is beyond the side line at 4.5.
TEST_F(BallScriptTest, AThingBesideTheCourtIsPlayedOnOverTheCourtAndDecidesOutsideIt) {
  ObjectBeside({3, 0.5f, 5}, {1.5f, 0.3f, 1.5f});
  Referee().ChangeStateInPlay();
  Throw({3, 2.5f, 5}, {0, -2, 0}, hitter0.get());
  ASSERT_GT(StepUntilBounced(), 0);
  EXPECT_TRUE(decisions.empty());
  // No decision and no bound flag: the bounce on the thing was not taken for a landing, so the
  // rally goes on.
  EXPECT_FALSE(Ball().isBound);

  ObjectBeside({6.5f, 1.0f, 3}, {1.0f, 0.3f, 1.0f});
  Referee().ChangeStateInPlay();
  Throw({6.5f, 2.5f, 3}, {0, -2, 0}, hitter0.get());
  // The short window covers the fall onto the thing, which takes less than 0.4 s, but it does not
  // by itself rule out the desk; the height check below does that.
  std::optional<Decision> d = StepUntilDecision(0.6);
  ASSERT_TRUE(d.has_value());
  EXPECT_EQ(d->kind, Decision::Kind::OUT_COURT);
  EXPECT_GT(Ball().transform().position().y, At({0, 1.0f, 0}).y);  // decided on the thing, not the desk
}

// Doubled gravity serves as a marker. Through the hitter's own body the ball falls on to the court
// and the marker survives the bounce; on the team-mate's body the bounce sets gravity back to the
// default.
TEST_F(BallScriptTest, TheLastHittersOwnBodyIsIgnoredAndAnyOtherBodyResetsTheGravity) {
  const Vector3 strong = GameDataParams::DEF_GRAVITY * 2.0f;
  struct Case {
    std::string name;
    TestHitter* body;
    Vector3 gravityAfter;
  } cases[] = {
      {"own body", hitter0.get(), strong},
      {"a team-mate's body", other0.get(), GameDataParams::DEF_GRAVITY},
  };
  for (const Case& c : cases) {
    Referee().ChangeStateInPlay();
    // GetPos is a world position and Throw adds the court centre again, so the centre is taken off
    // here.
    Vector3 over = c.body->GetPos() - Field().fieldData.GetCenterPos() + Vector3{0, 2.6f, 0};
    Throw(over, {0, -1, 0}, hitter0.get());
    engine::Physics::SetGravity(strong);
    // First shows that the ball is really on its way down, half a unit below its start, before a
    // bounce is looked for.
    ASSERT_GT(StepFramesUntil([this] { return Ball().transform().position().y < At({0, 2.1f, 0}).y; }, 120), 0);
    ASSERT_GT(StepUntilBounced(), 0) << c.name;
    EXPECT_EQ(engine::Physics::gravity(), c.gravityAfter) << c.name;
  }
}

TEST_F(BallScriptTest, WaveEffectIsBuiltOnceAtTheFirstLandingAfterARelease) {
  auto waves = [this] { return engine_.templates().InstantiateCount(ResourceName::EFFECT_WAVE); };
  // Compared as a difference, so effects built while the match was set up do not matter.
  int before = waves();
  // Serve set-up: in play for the ball, but the referee decides nothing, so it bounces on.
  Throw({1, 2.5f, 4}, {0, -3, 0}, hitter0.get());
  // The first landing comes after about half a second; the remaining time holds further bounces,
  // which must add no second effect. The release inside the next Throw is what allows one more.
  StepSeconds(2.0);
  EXPECT_EQ(waves(), before + 1);
  Throw({1, 2.5f, 4}, {0, -3, 0}, hitter0.get());
  StepSeconds(1.0);
  EXPECT_EQ(waves(), before + 2);
}

// The least speed is 0.1 and the direction is kept: (0.03, 0.04) has length 0.05 and is doubled to
// (0.06, 0.08). A speed of 0.5 is left alone, and a zero velocity has no direction to scale, so it
// stays zero.
TEST_F(BallScriptTest, AFreeBallInPlayNeverSlowsBelowTheLeastSpeedButAStillBallStays) {
  // Without gravity no vertical speed builds up, so the x and z parts make up the whole speed.
  engine::Physics::SetGravity({});
  struct Case {
    Vector3 velocity, expected;
  } cases[] = {
      {{0.03f, 0, 0.04f}, {0.06f, 0, 0.08f}},
      {{0, 0, 0.5f}, {0, 0, 0.5f}},
      {{0, 0, 0}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    Throw({1, 3, 4}, c.velocity, hitter0.get());
    Ball().rigid->SetUseGravity(false);
    StepFixed();
    Vector3 v = Ball().rigid->velocity();
    EXPECT_NEAR(v.x, c.expected.x, 1e-4f);
    EXPECT_NEAR(v.z, c.expected.z, 1e-4f);
  }
  Ball().rigid->SetUseGravity(true);
}

// Follows one ball from the catch, where it is kinematic, to the toss, where it moves freely again
// under the object anchor but only as a trigger. A solid ball starting inside the player's body
// would be pushed out by the physics.
TEST_F(BallScriptTest, ABallThrownUpInsideAPlayerPassesThroughUntilClearOfThem) {
  Balls().Catch(*hitter0);
  EXPECT_TRUE(Balls().CheckBallState(BallManager::BallState::KEEP));
  EXPECT_TRUE(Ball().rigid->isKinematic());
  EXPECT_EQ(Ball().lastHitChara, hitter0.get());
  Balls().ServeToss(*hitter0, {0, 0, 1}, 0.5f, true);
  EXPECT_TRUE(Ball().collider->isTrigger());
  EXPECT_FALSE(Ball().rigid->isKinematic());
  EXPECT_EQ(Ball().transform().parent(), &Field().objAnchor->transform());
  // The toss lifts it out of the body; it turns solid within a check interval of leaving.
  ASSERT_GT(StepFramesUntil([this] { return !Ball().collider->isTrigger(); }, 120), 0);
  // The ball's top has to be above the player's head, less a margin of 0.2.
  float bodyTop = hitter0->GetPos().y + hitter0->height;
  EXPECT_GT(Ball().transform().position().y + Ball().collider->radius(), bodyTop - 0.2f);
}

// Release takes two paths: with the holder given, the team control is told of a release; with
// null, its holder is reset instead. The double counts the two calls separately.
TEST_F(BallScriptTest, ReleaseFreesTheBallAndClearsWhoHeldIt) {
  // Starts a countdown of 8 s, so that the zero read after the release shows it was stopped and
  // not merely never started.
  GameUiManager::Instance()->StartTimeLimit(0, 8.0f);
  Balls().Catch(*hitter0);
  Balls().Release(hitter0.get());
  EXPECT_TRUE(Balls().CheckBallState(BallManager::BallState::FREE));
  EXPECT_FALSE(Ball().rigid->isKinematic());
  EXPECT_EQ(Ball().lastHitChara, nullptr);
  EXPECT_EQ(team.holderReleases, 1);
  EXPECT_EQ(CharacterNameManager::Instance()->GetCharacterName(0)->GetTime(), 0.0f) << "the serve countdown ends";
  Balls().Catch(*hitter0);
  Balls().Release(nullptr);
  EXPECT_EQ(team.holderResets, 1);
}

// The ball hangs straight above the receiver in charge of side 1, and only its height and the
// flags vary. Border plus 0.5 is 3.6, high enough for a spike hint; border minus 0.3 is 2.8, which
// leaves a pass.
TEST_F(BallScriptTest, OutlineHintsASpikeOrAPassOnlyToAHumanSide) {
  TestHitter receiver(1, At({0, 0, 4}), Field().objAnchor.get());
  team.control = {hitter0.get(), &receiver};
  const engine::Color spike = ColorPalet::red, pass = ColorPalet::blue;
  Ball().outlineChangeColor = {spike, pass};
  // Taken back to the court frame, because Throw adds the centre's height again.
  float border = Balls().GetUpperNetBorder() - Field().fieldData.GetCenterPos().y;  // 3.1
  struct Case {
    std::string name;
    bool human, libero, serve;
    float height;
    engine::Color color;
    bool thick;
  } cases[] = {
      {"over the net border, within reach", true, false, false, border + 0.5f, spike, true},
      {"out of reach", true, false, false, 8.0f, ColorPalet::black, false},
      {"a libero never spikes", true, true, false, border + 0.5f, ColorPalet::black, false},
      {"the serve is never spiked", true, false, true, border + 0.5f, ColorPalet::black, false},
      {"between head and net border", true, false, false, border - 0.3f, pass, true},
      {"the CPU's side", false, false, false, border + 0.5f, ColorPalet::black, false},
  };
  for (const Case& c : cases) {
    team.isPlayer[1] = c.human;
    receiver.libero = c.libero;
    Referee().ChangeStateInPlay();
    Throw({0, c.height, 4}, {}, hitter0.get());
    // Keeps the ball at exactly the row's height while the fixed step works out the hint.
    Ball().rigid->SetUseGravity(false);
    Ball().isServeBall = c.serve;
    StepFixed();
    engine::Material* m = Ball().ballRenderer->materials()[0];
    EXPECT_EQ(m->GetColor("_OutlineColor").ToRGBA32(), c.color.ToRGBA32()) << c.name;
    EXPECT_FLOAT_EQ(m->GetFloat("_Outline"), c.thick ? Ball().outlineChangeSize : Ball().outlineDefSize) << c.name;
  }
  Ball().rigid->SetUseGravity(true);
}

// The outline is written only when it changes; a new skin's materials still get it.
TEST_F(BallScriptTest, NewBallMaterialsTakeTheOutlineInForce) {
  Ball().ChangeOutline(ColorPalet::red, true);
  auto skin = std::make_shared<engine::Material>();
  // The new skin starts with the thin outline, so the thick one found at the end can only have
  // been written after the change of material.
  skin->SetFloat("_Outline", Ball().outlineDefSize);
  Ball().SetMaterial({skin});
  // The same colour and thickness as before the new skin: comparing only with the last values
  // written would skip this call and leave the skin thin.
  Ball().ChangeOutline(ColorPalet::red, true);
  engine::Material* m = Ball().ballRenderer->materials()[0];
  EXPECT_EQ(m->GetColor("_OutlineColor").ToRGBA32(), ColorPalet::red.ToRGBA32());
  EXPECT_FLOAT_EQ(m->GetFloat("_Outline"), Ball().outlineChangeSize);
}

// The rows fit d = 1 - (height - 0.3) / 4, held at zero from height 4.3 up. The scale is d but at
// least 0.8, and the alpha is 0.55 d but at least 0.3: at 0.9, d is 0.85 and the alpha 0.4675.
TEST_F(BallScriptTest, ShadowShrinksAndFadesWithHeightDownToItsLeast) {
  struct Case {
    float height, scale, alpha;
  } cases[] = {
      {0.3f, 1.0f, 0.55f},     // resting on the court
      {0.9f, 0.85f, 0.4675f},  // d = 0.85
      {1.3f, 0.8f, 0.4125f},   // d = 0.75, below the least scale
      {5.0f, 0.8f, 0.3f},      // d = 0: least scale and alpha
  };
  // Read once before any row moves the ball; the rows check ratios to it, so the prefab's own size
  // does not matter.
  Vector3 base = Ball().ballShadow->transform().localScale();
  for (const Case& c : cases) {
    Throw({1, c.height, -3}, {}, hitter0.get());
    Ball().rigid->SetUseGravity(false);
    StepFixed();
    EXPECT_NEAR(Ball().ballShadow->transform().localScale().x / base.x, c.scale, 1e-3f) << c.height;
    EXPECT_NEAR(Ball().ballShadow->color().a, c.alpha, 1e-3f) << c.height;
    Vector3 shadow = Ball().ballShadow->transform().position();
    EXPECT_NEAR(shadow.x, Ball().transform().position().x, 1e-4f);
  }
  Ball().rigid->SetUseGravity(true);
}

}  // namespace
