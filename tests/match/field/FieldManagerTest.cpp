/*
 * Checks the court's geometry against the program's own match screen: which points are in, how
 * team frames and court fractions map to the world, where aims, benches and formations land, and
 * how court and stage are set up and turned. The first fixture starts a match and measures the
 * centre and size from the court's markers, and most expected points are written relative to that
 * centre through At. The stage tests start the match themselves, since the saved court has to be
 * chosen beforehand.
 */
#include "match/field/FieldManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "data/catalogue/FormationListManager.h"
#include "data/catalogue/StageListManager.h"
#include "data/save/GameSaveData.h"
#include "data/school/SchoolData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "support/MatchDoubles.h"
#include "support/MatchFixture.h"

namespace {

using engine::Vector3;
using match_testing::MatchFixture;

constexpr float kEps = 1e-3f;

void ExpectNear(Vector3 a, Vector3 b, const char* what) {
  EXPECT_NEAR(a.x, b.x, kEps) << what;
  EXPECT_NEAR(a.y, b.y, kEps) << what;
  EXPECT_NEAR(a.z, b.z, kEps) << what;
}

// The court of the program's match screen, measured from its centre.
class FieldManagerTest : public MatchFixture {
 protected:
  // The order matters: the base fixture is set up first, then the match is started, and only then
  // are there court markers to measure.
  void SetUp() override {
    MatchFixture::SetUp();
    StartMatch();
    c = Field().fieldData.GetCenterPos();
    half = Field().fieldData.HalfCourtSize();
  }
  // The arguments are x, z and then the height, unlike Vector3's own order, so that points on the
  // floor can leave the height out.
  Vector3 At(float x, float z, float y = 0.0f) const { return {c.x + x, c.y + y, c.z + z}; }

  // The two parts of half differ in kind: x is the full width and z the depth of one half. The
  // side lines therefore lie at half.x / 2 = 4.5 from the centre and the end lines at half.z = 9.
  Vector3 c, half;
};

TEST_F(FieldManagerTest, TheCourtIsMeasuredFromItsMarkers) {
  EXPECT_FLOAT_EQ(half.x, 9.0f) << "x is the whole court width";
  EXPECT_FLOAT_EQ(half.z, 9.0f) << "z is the depth of one half";
  EXPECT_FLOAT_EQ(Field().GetCameraHeight(), 29.0f) << "the overview pose";
}

TEST_F(FieldManagerTest, InCourtShrinksAndGrowsOnBothSidesOfEveryLine) {
  struct Line {
    const char* name;
    Vector3 onLine, outward;
  };
  const std::vector<Line> lines = {
      {"left side line", At(-4.5f, 3.0f), {-1, 0, 0}},  {"right side line", At(4.5f, -3.0f), {1, 0, 0}},
      {"near end line", At(1.0f, -9.0f), {0, 0, -1}},  {"far end line", At(-1.0f, 9.0f), {0, 0, 1}},
  };
  struct Case {
    float offset;  // along the outward normal
    // A positive radius widens the court and a negative one narrows it. A point 0.05 outside is in
    // with radius 0.1, and a point 0.05 inside is out with radius -0.1. With radius 0 the line
    // itself is in.
    float radius;
    bool in;
  };
  const std::vector<Case> cases = {
      {0.0f, 0.0f, true},    {-0.05f, 0.0f, true},  {0.05f, 0.0f, false}, {0.05f, 0.1f, true},
      {0.15f, 0.1f, false},  {-0.05f, -0.1f, false}, {-0.15f, -0.1f, true}, {0.0f, -0.1f, false},
  };
  for (const Line& line : lines) {
    for (const Case& k : cases) {
      Vector3 p = line.onLine + line.outward * k.offset;
      EXPECT_EQ(Field().CheckInCourt(p, k.radius), k.in)
          << line.name << ", " << k.offset << " out, radius " << k.radius;
    }
  }
}

// The centre line is decided differently by each query, and code that swaps one for another
// changes who owns a ball exactly above the net.
TEST_F(FieldManagerTest, EachTestKeepsItsOwnRuleForTheCentreLine) {
  Vector3 onCentre = At(1.0f, 0.0f);
  // Which half: a point on the centre line is team 1's.
  EXPECT_TRUE(Field().CheckPosWhichTeamArea(onCentre, 1));
  EXPECT_FALSE(Field().CheckPosWhichTeamArea(onCentre, 0));
  EXPECT_TRUE(Field().CheckPosWhichTeamArea(At(1.0f, -0.01f), 0));
  // In a team's half of the court: the centre line belongs to both.
  EXPECT_TRUE(Field().CheckInCourt(onCentre, 0.0f, 0.0f));
  // With three arguments the second is the team number, passed as a float, and the third the
  // radius. With two arguments, as in the line test above, the second is the radius.
  EXPECT_TRUE(Field().CheckInCourt(onCentre, 1.0f, 0.0f));
  EXPECT_FALSE(Field().CheckInCourt(At(1.0f, 0.05f), 0.0f, 0.0f));
  EXPECT_TRUE(Field().CheckInCourt(At(1.0f, 0.05f), 0.0f, 0.1f));
  EXPECT_FALSE(Field().CheckInCourt(At(1.0f, -0.05f), 1.0f, 0.0f));
  // The front zone: a point on the attack line is not in it.
  for (int team : {0, 1}) {
    EXPECT_FALSE(Field().CheckInFrontZone({0.0f, 0.0f, 6.0f}, team));
    EXPECT_TRUE(Field().CheckInFrontZone({0.0f, 0.0f, 6.01f}, team));
  }
}

TEST_F(FieldManagerTest, TeamFramesFaceTheNet) {
  struct Case {
    int team;
    Vector3 local, world;
  };
  // A team's frame starts at the middle of its own end line with z running to the net, so team 1's
  // x is mirrored. Its local (-4.5, 3) becomes x = 4.5 and z = 9 - 3 = 6 in the world.
  const std::vector<Case> cases = {
      {0, {0, 0, 0}, At(0, -9)},  {0, {2, 0, 9}, At(2, 0)},  {0, {-4.5f, 0, 3}, At(-4.5f, -6)},
      {1, {0, 0, 0}, At(0, 9)},   {1, {2, 0, 9}, At(-2, 0)}, {1, {-4.5f, 0, 3}, At(4.5f, 6)},
  };
  for (const Case& k : cases) {
    ExpectNear(Field().ConvertWorldPos(k.local, k.team), k.world, "local to world");
    ExpectNear(Field().ConvertLocalPos(k.world, k.team), k.local, "world to local");
  }
  // Court fractions: x over the width, z over twice the half depth.
  ExpectNear(Field().ConvertLocalPosPer(At(4.5f, 0), 0), {0.5f, 0, 0.5f}, "fraction of the net's end");
  // Half the width is 0.5 * 9 = 4.5, mirrored to -4.5 for team 1, and half of the doubled depth is
  // 0.5 * 18 = 9, which is the net.
  ExpectNear(Field().ConvertPosPerToWorld({0.5f, 0, 0.5f}, 1), At(-4.5f, 0), "fraction back to the world");
}

// The depth is kept between calls: it stays the very number worked out afresh when the line
// or the team's frame (whose rounding it carries) moves.
TEST_F(FieldManagerTest, AttackLineDepthFollowsTheLineAndTheTeamFrame) {
  // This repeats the conversion with nothing kept. The results are compared with EXPECT_EQ, not
  // within a tolerance, because the kept depth must be the identical float.
  auto afresh = [&](int team) {
    return Field().ConvertLocalPosPer(Field().GetAttackLineAnchor(team)->transform().position(), team).z;
  };
  for (int team : {0, 1}) {
    // Reading the depth before anything moves makes sure a value is already held, so one that
    // failed to follow the move would show.
    const float before = Field().AttackLineDepthPer(team);
    EXPECT_EQ(before, afresh(team)) << team;
    engine::Transform& line = Field().GetAttackLineAnchor(team)->transform();
    line.SetLocalPosition(line.localPosition() + Vector3{0.0f, 0.0f, 1.5f});
    EXPECT_EQ(Field().AttackLineDepthPer(team), afresh(team)) << "line moved, team " << team;
    // The fraction grows by 1.5 / 18, about 0.083.
    EXPECT_NEAR(Field().AttackLineDepthPer(team), before + 1.5f / (2.0f * half.z), kEps) << team;
    engine::Transform& frame = Field().GetTeamAnchor(team)->transform();
    // The line's own local position is left alone here, so the kept depth has to notice the
    // frame's shift and turn by themselves.
    frame.SetLocalPosition(frame.localPosition() + Vector3{0.37f, 0.0f, -1.13f});
    frame.SetLocalEulerAngles(frame.localEulerAngles() + Vector3{0.0f, 33.0f, 0.0f});
    EXPECT_EQ(Field().AttackLineDepthPer(team), afresh(team)) << "frame moved, team " << team;
  }
}

TEST_F(FieldManagerTest, AimPointsReachTheCornersOfTheAimRectangle) {
  // With these offsets the aim rectangle reaches 4.5 - 0.2 = 4.3 to each side and 4.5 - 0.3 = 4.2
  // in depth around a middle 4.8 from the net. It thus ends exactly on the end line, 4.8 + 4.2 =
  // 9, and stays 0.6 clear of the net.
  const float offX = 0.2f, offZ = 0.3f;
  // A zero direction aims at the middle of the half, pulled back by the z offset.
  ExpectNear(Field().GetTargetPos(0, {}, offX, offZ), At(0, -(4.5f + offZ)), "team 0 middle");
  ExpectNear(Field().GetTargetPos(1, {}, offX, offZ), At(0, 4.5f + offZ), "team 1 middle");
  const float d = 0.70710678f;
  for (int team : {0, 1}) {
    float middle = team == 0 ? -(4.5f + offZ) : 4.5f + offZ;
    for (float sx : {-1.0f, 1.0f}) {
      for (float sz : {-1.0f, 1.0f}) {
        Vector3 corner = At(sx * (4.5f - offX), middle + sz * (4.5f - offZ));
        ExpectNear(Field().GetTargetPos(team, {sx * d, 0, sz * d}, offX, offZ), corner, "unit diagonal");
        // Both expectations fit a stretch by the direction's length over its larger part. The unit
        // diagonal gets 1 / 0.7071 and lands on the corner, while (1, 0.5) gets 1.118 and lands at
        // x = 4.3 * 1.118 = 4.81, past the side line. A direction longer than 1 can therefore aim
        // outside the rectangle.
        ExpectNear(Field().GetTargetPos(team, {sx, 0, sz * 0.5f}, offX, offZ),
                   At(sx * 1.0f * (4.5f - offX) * 1.118034f, middle + sz * 0.5f * (4.5f - offZ) * 1.118034f),
                   "squared onto the rectangle");
      }
    }
  }
  // By fractions, with no offsets, the corners of each half are the court's.
  ExpectNear(Field().GetTargetPosByPer(0, {1, 0, -1}), At(4.5f, -9), "team 0 end-line corner");
  ExpectNear(Field().GetTargetPosByPer(0, {-1, 0, 1}), At(-4.5f, 0), "team 0 net corner");
  // The z fraction follows the world's axis, not the team's frame: +1 is the end line for team 1
  // but the net for team 0.
  ExpectNear(Field().GetTargetPosByPer(1, {1, 0, 1}), At(4.5f, 9), "team 1 end-line corner");
  ExpectNear(Field().GetTargetPosByPer(1, {-1, 0, -1}), At(-4.5f, 0), "team 1 net corner");
}

TEST_F(FieldManagerTest, TheDeskIsTestedTurnedAQuarterTurnAndShrunk) {
  EXPECT_TRUE(Field().CheckOnDesk(At(0, 13.4f))) << "the desk runs along the court";
  EXPECT_FALSE(Field().CheckOnDesk(At(0, 13.6f)));
  EXPECT_TRUE(Field().CheckOnDesk(At(8.95f, 0)));
  // The radius works the other way round from CheckInCourt: a positive one makes the area smaller.
  // Here the edge at 9 moves in to 8.9, which leaves 8.95 outside.
  EXPECT_FALSE(Field().CheckOnDesk(At(8.95f, 0), 0.1f)) << "shrunk by the radius";
  EXPECT_FALSE(Field().CheckOnDesk(At(9.05f, 0)));
}

TEST_F(FieldManagerTest, TheAntennasBoundTheCrossingAboveTheNet) {
  // At adds the centre's height again, so the net top is first made relative to it.
  float above = Field().fieldData.GetNetTopPos().y - c.y + 0.5f;
  EXPECT_TRUE(Field().CheckAntennaInsideArea(At(4.4f, 0, above)));
  // The antenna's limit lies between 4.4 and 4.6, so taking 0.2 off it is enough to put 4.4
  // outside.
  EXPECT_FALSE(Field().CheckAntennaInsideArea(At(4.4f, 0, above), 0.2f));
  EXPECT_FALSE(Field().CheckAntennaInsideArea(At(4.6f, 0, above)));
  EXPECT_FALSE(Field().CheckAntennaInsideArea(At(0, 0, Field().fieldData.GetNetTopPos().y - c.y)))
      << "the net top itself is not above it";
}

TEST_F(FieldManagerTest, BenchSpotsScatterAndMirrorByCourtAndSet) {
  struct Case {
    int area;
    bool whole;  // scatter by whole numbers
  };
  for (Case k : {Case{0, true}, Case{3, false}, Case{10, false}, Case{7, true}}) {
    // The court number is written straight into the manager, which picks the catalogue row and the
    // way of scattering without starting another match.
    Field().areaNo = k.area;
    for (int team : {0, 1}) {
      Vector3 centre = Field().GetBenchPos(team, 0, true);
      Vector3 b = StageListManager::Instance()->GetStageData(k.area).GetBenchPosition(team);
      // The row holds fractions of 9. Its z counts towards the team's own end, hence the minus
      // sign for team 0, while x is the same for both teams.
      ExpectNear(centre, At(b.x * 9.0f, team == 0 ? -b.z * 9.0f : b.z * 9.0f), "set-up spot");
      EXPECT_TRUE(Field().CheckOnDesk(centre, 0.5f)) << "team " << team;
      EXPECT_FALSE(Field().CheckInCourt(centre, 0.5f)) << "team " << team;
      // The product is positive only when bench and team anchor lie on the same side of the
      // centre, so one check does for both teams.
      float ownHalf = Field().GetTeamAnchor(team)->transform().position().z - c.z;
      EXPECT_GT((centre.z - c.z) * ownHalf, 0.0f) << "team " << team << "'s bench stands beside its own half";
      std::set<float> offsets;
      for (int i = 0; i < 200; ++i) {
        // The second set still uses the same side as the first. Only z is scattered, and x must
        // stay exactly on the spot.
        Vector3 p = Field().GetBenchPos(team, 1, false);
        EXPECT_FLOAT_EQ(p.x, centre.x);
        float dz = p.z - centre.z;
        EXPECT_GE(dz, k.whole ? -2.0f : -1.2f);
        EXPECT_LE(dz, k.whole ? 1.0f : 1.2f);
        offsets.insert(dz);
      }
      if (k.whole) {
        // The whole-number scatter is lopsided, reaching -2 but only +1. With 200 draws it is
        // practically certain that each of the four values turns up.
        EXPECT_EQ(offsets, (std::set<float>{-2.0f, -1.0f, 0.0f, 1.0f})) << "area " << k.area;
      } else {
        EXPECT_GT(offsets.size(), 50u) << "area " << k.area;
      }
      // From the third set on the spots change sides.
      EXPECT_NEAR(Field().GetBenchPos(team, 2, true).x - c.x, -(centre.x - c.x), kEps);
    }
  }
}

TEST_F(FieldManagerTest, TheCourtTurnsBetweenSetsAndTheCameraTurnsBack) {
  auto yaw = [](engine::GameObject* o) { return o->transform().localEulerAngles().y; };
  engine::GameObject* fieldObject = &Field().field->gameObject();
  engine::GameObject* deskObject = &Field().desk->gameObject();
  engine::GameObject* rotation = Field().cameradData.rotationAnchor.get();
  Field().ReverseField(1);
  EXPECT_TRUE(Field().isReverseField);
  EXPECT_NEAR(yaw(fieldObject), 180.0f, kEps);
  // The desk already stands at 90 degrees, so the half turn brings it to 270.
  EXPECT_NEAR(yaw(deskObject), 270.0f, kEps);
  EXPECT_NEAR(rotation->transform().eulerAngles().y, 180.0f, kEps);
  // The turn lasts 1.75 seconds, so its half time is 0.875: the net is still unturned at 0.8, has
  // turned at 1.0, and at 2.0 the camera is back at 0.
  Field().StartCameraReverseAnimation(1.75f);
  StepSeconds(0.8);
  EXPECT_NEAR(yaw(Field().fieldData.net.get()), 0.0f, kEps) << "the net turns at half time";
  float midway = rotation->transform().localEulerAngles().y;
  EXPECT_GT(midway, 1.0f);
  EXPECT_LT(midway, 90.0f) << "ease-out: most of the turn is done early";
  StepSeconds(0.2);
  EXPECT_NEAR(yaw(Field().fieldData.net.get()), 180.0f, kEps);
  StepSeconds(1.0);
  EXPECT_NEAR(rotation->transform().localEulerAngles().y, 0.0f, kEps);
  // Calling again with the same set clears the flag, so it depends on the calls made and not on
  // the set number alone. The court's angle is different: after this third call, made with set 2,
  // it is 0 and not another half turn further.
  Field().ReverseField(1);
  EXPECT_FALSE(Field().isReverseField);
  Field().ReverseField(2);
  EXPECT_NEAR(yaw(fieldObject), 0.0f, kEps);
  EXPECT_NEAR(yaw(deskObject), 90.0f, kEps);
}

TEST_F(FieldManagerTest, FormationSpotsStandInTheirTeamsHalvesFrontRowNearestTheNet) {
  int count = FormationListManager::Instance()->GetNum();
  SchoolData::SetSelectSchoolNo(0, 0);
  SchoolData::SetSelectSchoolNo(1, 1);
  for (int f = 0; f < count; ++f) {
    SchoolData::SetFormationNo(0, f);
    // The teams get neighbouring formations, so over the loop each formation is played once by
    // either team. Both choices are made before StartMatch, which builds the field from them.
    SchoolData::SetFormationNo(1, (f + 1) % count);
    StartMatch();
    ASSERT_EQ(Field().FormationNo()[0], f);
    for (int team : {0, 1}) {
      // The limits start beyond any real position, so the first spot of each row replaces them.
      float frontmostBack = -1e9f, rearmostFront = 1e9f;
      for (int no = 0; no < 6; ++no) {
        Vector3 p = Field().GetFormationPos(team, no);
        EXPECT_TRUE(Field().CheckInCourt(p, static_cast<float>(team), 0.0f)) << "formation " << f << " slot " << no;
        EXPECT_TRUE(Field().CheckPosWhichTeamArea(p, team)) << "formation " << f << " slot " << no;
        // In the team's frame z grows towards the net for both teams, so the rows can be compared
        // without regard to the side.
        float towardsNet = Field().ConvertLocalPos(p, team).z;
        // Slots 1 to 3 are the front row; 0, 4 and 5 are the back row.
        bool front = no >= 1 && no <= 3;
        if (front) rearmostFront = std::min(rearmostFront, towardsNet);
        if (!front) frontmostBack = std::max(frontmostBack, towardsNet);
      }
      EXPECT_GT(rearmostFront, frontmostBack) << "formation " << f << " team " << team;
    }
  }
}

// ---- Stage choice ----

class FieldStageTest : public MatchFixture {};

TEST_F(FieldStageTest, ASavedRandomCourtMayBeOneWithoutDesk) {
  // A saved -1 stands for a random court, and the number queued below then decides which one is
  // drawn.
  GameSaveData::SetSelectArea(-1);
  // The court's draw is the first once the managers are being set up.
  Scene_MainGame::contextHook = [](MatchContext&) { engine::Random::QueueInt(13); };
  StartMatch();
  EXPECT_EQ(Field().AreaNo(), 13);
  for (auto* renderer : Field().desk->gameObject().GetComponentsInChildren<engine::MeshRenderer>(true))
    EXPECT_FALSE(renderer->enabled());
  EXPECT_FALSE(Field().chairObj->activeSelf());
  EXPECT_TRUE(Field().CheckOnDesk(Field().fieldData.GetCenterPos())) << "the desk box stays";
}

TEST_F(FieldStageTest, ACourtNumberOutsideTheCatalogueFallsBackToTheFirstWithALogLine) {
  int count = StageListManager::Instance()->GetStageNum();
  // The values are the first number past the end, one far past it, and one below the -1 that means
  // random.
  for (int saved : {count, 99, -2}) {
    GameSaveData::SetSelectArea(saved);
    // A new capture is made for each value, so the line expected below must come from this start
    // and not from an earlier one.
    engine::Log::Capture log;
    StartMatch();
    EXPECT_EQ(Field().AreaNo(), 0) << saved;
    EXPECT_TRUE(log.Contains("saved court " + std::to_string(saved) + " is not in the catalogue; court 0 is played"));
    EXPECT_TRUE(Field().fieldObj) << "the stage was built";
  }
}

TEST_F(FieldStageTest, NothingSavedPlaysTheFirstCourtDressedFromItsRow) {
  StartMatch();
  EXPECT_EQ(Field().AreaNo(), 0);
  const StageData& row = StageListManager::Instance()->GetStageData(0);
  EXPECT_EQ(Field().field->material()->color(), row.GetFieldMaterial().color);
  EXPECT_EQ(Field().floor->material()->color(), row.GetFloorMaterial().color);
  EXPECT_EQ(Field().fieldObj->name(), "Stage/Stage_00(Clone)");
  EXPECT_EQ(Field().fieldObj->parent(), Field().fieldData.fieldAnchor.get());
}

TEST_F(FieldStageTest, ASecondSetUpReplacesTheStage) {
  StartMatch();
  // This runs the set-up again on the same manager. The single child counted a frame later must
  // also be the one fieldObj points to, which rules out both a leftover stage and a stale pointer.
  Field().TutorialInit();
  StepFrames(1);
  EXPECT_EQ(Field().fieldData.fieldAnchor->ChildCount(), 1u);
  EXPECT_EQ(Field().fieldObj->parent(), Field().fieldData.fieldAnchor.get());
}

}  // namespace
