/*
 * Drives the lobby's prefecture map frame by frame inside the running program and checks how its
 * crosshair travels, how the guide lines follow it, and when zoom, effects and sounds happen. The
 * fixture brings the lobby up, finds the map object and swaps its arrival callback for a counter.
 * A test then fixes the random draws, calls SetAddress or RandomStart and steps until
 * productionEnd turns true. The draws wait in a queue shared through engine::Random, so they have
 * to be queued in the order the map asks for them, before the call or step that takes them.
 */
#include "online/map/OnlineJapan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/UiImage.h"
#include "online/map/OnlineJapanLine.h"
#include "online/map/OnlineJapanSetup.h"
#include "tests/online/OnlineFixture.h"

namespace online_testing {
namespace {

using Kind = engine::RecordingAudioBackend::Kind;
using Line = OnlineJapanLine;

// The lobby's map as the program builds it, with the lobby on show (the shell routes an
// unregistered player to the registration layer at once; the test then switches to the lobby).
class OnlineJapanTest : public OnlineFixture {
 protected:
  void SetUp() override {
    OnlineFixture::SetUp();
    SetPref(Scene_Online::DEFINE_SIGN_UP, 0);
    Enter();
    Settle();
    Online().ToMain(0);
    Seconds(0.6f);
    // The object is looked up by its path below the lobby's frame. The two ASSERTs stop the set-up
    // here, since the tests dereference map without a check.
    engine::GameObject* object = Online().onlineMain->Frame->FindChild(std::string("JapanFrame/") + OnlineJapanSetup::OBJECT_NAME);
    ASSERT_NE(object, nullptr);
    map = object->GetComponent<OnlineJapan>();
    ASSERT_NE(map, nullptr);
    // Replacing the callback keeps an arrival from starting the lobby's own production and lets
    // the tests count how often it is told.
    map->playFase1 = [this] { ++fase1Calls; };
    // Draws left in the queue would be taken by the first aim of the test, so it is emptied here
    // and again in TearDown.
    engine::Random::ClearQueued();
  }
  void TearDown() override {
    engine::Random::ClearQueued();
    OnlineFixture::TearDown();
  }

  // Marker and Crosshair both read local positions, so their values can be compared with each
  // other and with DEFAULT_POS directly.
  engine::Vector2 Marker(int address) {
    engine::Vector3 at = map->addressObject[address]->transform().localPosition();
    return {at.x, at.y};
  }
  engine::Vector3 Crosshair() { return map->target->transform().localPosition(); }
  // Frames stepped until the crosshair arrives, or -1 within the limit.
  int FramesToArrival(int limit = 600) {
    // productionEnd is tested after the step, so a flag still true from an earlier arrival gives 1
    // at once. Clear it before aiming a second time in the same test. The -1 on a timeout makes
    // the callers' "greater than 0" checks fail.
    for (int frame = 1; frame <= limit; ++frame) {
      Step();
      if (map->productionEnd) return frame;
    }
    return -1;
  }
  // The first leg of the next aim: y first when the coin shows 0.
  static void QueueLeg(bool yFirst) { engine::Random::QueueInt(yFirst ? 0 : 1); }
  engine::RecordingAudioBackend& Audio() { return *program->engine().GetSystem<engine::AudioSystem>()->recording(); }
  int Played(const char* clip) { return Audio().CountOf(Kind::Play, clip); }
  engine::Transform& LineObject(const char* name) { return map->gameObject().FindChild(name)->transform(); }

  OnlineJapan* map = nullptr;
  int fase1Calls = 0;
};

// Frames a leg of `distance` takes at `speed`: it ends on the first step that leaves the
// crosshair within 4 units.
int LegFrames(float distance, float speed) {
  // Counting starts at 1 because a leg steps before it tests its range, so even a distance of 0
  // costs a frame. For a distance of 20 at speed 4 the rest is 16, 12, 8, then 4, which is no
  // longer above the range, so the answer is 4.
  int frames = 1;
  while (std::fabs(distance) - speed * frames > OnlineJapan::ARRIVE_RANGE) ++frames;
  return frames;
}

TEST_F(OnlineJapanTest, AnAimedPrefectureIsReachedInAnLAtFourUnitsAFrameAndTellsTheLobbyOnce) {
  struct Case {
    int address;
    bool yFirst;
  };
  // Tokyo is taken with both coin results so that the two leg orders run over the same distances.
  // 46 and 0 are the last and the first marker.
  for (Case c : {Case{12, false}, Case{12, true}, Case{46, false}, Case{0, true}}) {
    std::string label = std::to_string(c.address) + (c.yFirst ? " y first" : " x first");
    map->DefaultPos();
    // All cases share one map, so the rest position, the arrival flag and the call counter are put
    // back before each aim. The step that follows lets the crosshair take up the rest position,
    // from which the leg lengths are computed.
    map->productionEnd = false;
    fase1Calls = 0;
    Step();
    ASSERT_FLOAT_EQ(Crosshair().x, OnlineJapan::DEFAULT_POS.x);
    engine::Vector2 goal = Marker(c.address);
    int xFrames = LegFrames(goal.x - OnlineJapan::DEFAULT_POS.x, OnlineJapan::TARGET_SPEED);
    int yFrames = LegFrames(goal.y - OnlineJapan::DEFAULT_POS.y, OnlineJapan::TARGET_SPEED);
    // The coin is queued before SetAddress so that it is there when the aim draws its first leg.
    QueueLeg(c.yFirst);
    map->SetAddress(c.address);
    // An x-first move starts its y leg in the frame the x leg ends; a y-first one waits a frame.
    int expected = c.yFirst ? yFrames + xFrames : xFrames + yFrames - 1;
    // With legs of 10 and 5 frames, an x-first aim takes 14 frames and a y-first one 15. In the
    // shared frame both coordinates change, which is why the loop excuses frame number xFrames,
    // and only for x first.
    bool lShaped = true;
    engine::Vector3 before = Crosshair();
    int frames = 0;
    while (!map->productionEnd && frames < 600) {
      Step();
      ++frames;
      engine::Vector3 now = Crosshair();
      bool movedX = now.x != before.x;
      bool movedY = now.y != before.y;
      // One axis a frame, except the one frame that hands the x leg to the y leg.
      if (movedX && movedY && !(frames == xFrames && !c.yFirst)) lShaped = false;
      before = now;
    }
    EXPECT_EQ(frames, expected) << label;
    EXPECT_TRUE(lShaped) << label;
    EXPECT_LE(std::fabs(Crosshair().x - goal.x), OnlineJapan::ARRIVE_RANGE) << label;
    EXPECT_LE(std::fabs(Crosshair().y - goal.y), OnlineJapan::ARRIVE_RANGE) << label;
    // Another second passes before the count is read, so a callback repeated on later frames would
    // show up as more than one call.
    Seconds(1.0f);
    EXPECT_EQ(fase1Calls, 1) << label;
    EXPECT_FALSE(map->MoveXFlg || map->MoveYFlg) << label;
  }
}

TEST_F(OnlineJapanTest, APrefectureOutsideTheMarkersAimsAtTheFirst) {
  // 47 is one past the last marker and -1 one before the first. The larger values show that the
  // number is neither wrapped nor made positive: each of the four ends at address 0. No coin is
  // queued, so the leg order is left to chance and only the arrival is required.
  for (int address : {47, 1000, -1, -47}) {
    map->DefaultPos();
    map->productionEnd = false;
    Step();
    map->SetAddress(address);
    EXPECT_EQ(map->address, 0) << address;
    EXPECT_EQ(map->addressPos.x, Marker(0).x) << address;
    EXPECT_EQ(map->addressPos.y, Marker(0).y) << address;
    EXPECT_GT(FramesToArrival(), 0) << address;
  }
}

TEST_F(OnlineJapanTest, AMarkerWithinReachEndsTheLegAfterOneStepPastIt) {
  engine::Vector2 goal = Marker(12);
  // The crosshair starts exactly on the marker's x and 100 units below its y. The x leg still
  // takes one step of 4, away from the marker, and ends because 4 lies within the range. The y leg
  // starts in that same frame.
  map->targetPos = {goal.x, goal.y - 100, 0};
  QueueLeg(false);
  map->SetAddress(12);
  Step();
  EXPECT_FLOAT_EQ(Crosshair().x, goal.x - OnlineJapan::TARGET_SPEED) << "the crosshair is not snapped onto the marker";
  EXPECT_FALSE(map->MoveXFlg);
  EXPECT_TRUE(map->MoveYFlg);
  EXPECT_FLOAT_EQ(Crosshair().y, goal.y - 100 + OnlineJapan::TARGET_SPEED) << "the y leg steps in the same frame";
}

TEST_F(OnlineJapanTest, RoamingRetargetsOnEveryArrivalAndAbandonsALegAfterItsInterval) {
  // From rest the roaming picks at once; Shimane lies close to the rest position.
  const int nearby = 31;
  // Each pick takes three draws in this order: the prefecture, the coin for the first leg, then
  // the interval in seconds. Three picks are queued: the nearby one, 46 after the arrival, and 0
  // after the interval runs out. A draw missing or out of place shifts all that follow.
  engine::Random::QueueInt(nearby);
  QueueLeg(false);
  engine::Random::QueueFloat(2.5f);
  engine::Random::QueueInt(46);
  QueueLeg(false);
  engine::Random::QueueFloat(2.0f);
  engine::Random::QueueInt(0);
  QueueLeg(true);
  engine::Random::QueueFloat(3.0f);
  map->RandomStart();
  Step();
  ASSERT_EQ(map->address, nearby);
  engine::Vector2 goal = Marker(nearby);
  int arrival = LegFrames(goal.x - OnlineJapan::DEFAULT_POS.x, OnlineJapan::RANDOM_SPEED) +
                LegFrames(goal.y - OnlineJapan::DEFAULT_POS.y, OnlineJapan::RANDOM_SPEED) - 1;
  // The first interval is 2.5 s, or 150 frames at 60 a second. An arrival below 120 frames
  // therefore proves that the second pick comes from arriving and not from the interval.
  ASSERT_LT(arrival, 120) << "the test needs an arrival well before the interval";
  float lastX = Crosshair().x;
  Step();
  EXPECT_FLOAT_EQ(std::fabs(Crosshair().x - lastX), OnlineJapan::RANDOM_SPEED) << "roaming moves 2 units a frame";
  // Two frames have been stepped since RandomStart, so this brings the total to exactly the
  // arrival frame. The address still holds there and changes on the next step.
  Step(arrival - 2);
  EXPECT_EQ(map->address, nearby);
  Step();
  EXPECT_EQ(map->address, 46) << "the arrival picks the next prefecture at once";
  // One frame has already been taken off the freshly drawn 2 s, so the interval counts down in the
  // frame of the pick itself.
  EXPECT_FLOAT_EQ(map->randomInterval, 2.0f - 1.0f / 60.0f);
  EXPECT_EQ(fase1Calls, 0) << "roaming never starts the production";
  // Okinawa's marker is far: the leg is still under way when its 2 s have run out.
  Step(119);
  EXPECT_EQ(map->address, 46);
  // The pick's own frame and the 119 after it make 120 frames, which is 2 s. A few more are
  // allowed because the remaining time is a float reduced by 1/60 a frame and need not reach zero
  // exactly.
  Step(3);
  EXPECT_EQ(map->address, 0) << "a leg still under way after its interval is abandoned";
  EXPECT_TRUE(map->randomMode);
  // DefaultPos has to end the roaming as well as move the crosshair, or the next frame would carry
  // it off again.
  map->DefaultPos();
  Step();
  EXPECT_FALSE(map->randomMode);
  EXPECT_FLOAT_EQ(Crosshair().x, OnlineJapan::DEFAULT_POS.x);
  EXPECT_FLOAT_EQ(Crosshair().y, OnlineJapan::DEFAULT_POS.y);
}

TEST_F(OnlineJapanTest, TheGuideLinesRunFromTheirEdgesToTheCrosshair) {
  struct Case {
    float x, y;
    float up, bottom, left, right;
  };
  // Each scale is the distance from the line's edge to the crosshair divided by the half size, 295
  // across and 245 up. At x 147.5 the left line is (147.5 + 295) / 295 = 1.5 and the right one
  // 0.5. At y 300 the crosshair is above the edge: the upper line stops at 0 instead of turning
  // negative, while the lower one grows to 545 / 245.
  for (Case c : {Case{0, 0, 1, 1, 1, 1}, Case{0, 245, 0, 2, 1, 1}, Case{-295, -245, 2, 0, 0, 2},
                 Case{147.5f, 300, 0, 2.2244898f, 1.5f, 0.5f}}) {
    std::string label = std::to_string(c.x) + "," + std::to_string(c.y);
    map->DefaultPos();
    // targetPos is written after DefaultPos, which would overwrite it, and before the step that
    // moves the lines.
    map->targetPos = {c.x, c.y, 0};
    Step();
    EXPECT_FLOAT_EQ(LineObject("LineUp").localScale().x, c.up) << label;
    EXPECT_FLOAT_EQ(LineObject("LineBottom").localScale().x, c.bottom) << label;
    EXPECT_FLOAT_EQ(LineObject("LineLeft").localScale().x, c.left) << label;
    EXPECT_FLOAT_EQ(LineObject("LineRight").localScale().x, c.right) << label;
    EXPECT_FLOAT_EQ(LineObject("LineUp").localPosition().x, c.x) << label;
    EXPECT_FLOAT_EQ(LineObject("LineUp").localPosition().y, Line::HALF_HEIGHT) << "the other axis stays";
    EXPECT_FLOAT_EQ(LineObject("LineLeft").localPosition().y, c.y) << label;
    EXPECT_FLOAT_EQ(LineObject("LineLeft").localPosition().x, -Line::HALF_WIDTH) << label;
    EXPECT_FLOAT_EQ(LineObject("LineUp").localScale().y, 1.0f) << label;
  }
}

TEST_F(OnlineJapanTest, TheZoomGrowsTheMapAroundTheCrosshairAndTheEffectsSoundLate) {
  QueueLeg(false);
  map->SetAddress(12);
  ASSERT_GT(FramesToArrival(), 0);
  Step();
  EXPECT_EQ(Played("ONLINE_TARGET1"), 1);
  engine::Vector3 at = Crosshair();
  engine::Vector3 markerBefore = map->addressObject[12]->transform().position();
  map->Zoom();
  // The pivot is the crosshair's place as a fraction of the picture, and the picture is then
  // shifted by the matching amount so that it does not jump. For a crosshair at x 66.9 the pivot
  // is 0.6 and the picture's local x is 67.3.
  EXPECT_FLOAT_EQ(map->japan->pivot().x, at.x / 669.0f + 0.5f);
  EXPECT_FLOAT_EQ(map->japan->pivot().y, at.y / 560.0f + 0.5f);
  engine::Vector3 picture = map->japan->gameObject().transform().localPosition();
  EXPECT_FLOAT_EQ(picture.x, -673.0f * (0.5f - map->japan->pivot().x));
  EXPECT_FLOAT_EQ(picture.y, -567.0f * (0.5f - map->japan->pivot().y));
  engine::Vector3 markerAfter = map->addressObject[12]->transform().position();
  EXPECT_NEAR(markerAfter.x, markerBefore.x, 1e-3f) << "the markers stay while the pivot moves";
  EXPECT_NEAR(markerAfter.y, markerBefore.y, 1e-3f);
  Step();
  EXPECT_EQ(Played("ONLINE_TARGET2"), 1);
  map->StartTargetEffect();
  EXPECT_TRUE(map->targetEffect->isPlaying());
  // The sound lags its particles: silent after 1.4 s, heard by 1.6 s. The fade effect below is
  // bracketed in the same way between 0.4 s and 0.6 s.
  Seconds(1.4f);
  EXPECT_EQ(Played("ONLINE_EFFECT1"), 0);
  Seconds(0.2f);
  EXPECT_EQ(Played("ONLINE_EFFECT1"), 1);
  map->StartFadeEffect();
  EXPECT_TRUE(map->fadeEffect->isPlaying());
  Seconds(0.4f);
  EXPECT_EQ(Played("ONLINE_EFFECT2"), 0);
  Seconds(0.2f);
  EXPECT_EQ(Played("ONLINE_EFFECT2"), 1);
  // One frame plus 1.4, 0.2, 0.4 and 0.2 s have passed since Zoom, about 2.2 s, so the scale has
  // reached its end value.
  engine::Vector3 scale = map->japan->gameObject().transform().localScale();
  EXPECT_NEAR(scale.x, 5.0f, 1e-4f) << "the zoom has run its 2 s";
  EXPECT_NEAR(scale.y, 5.0f, 1e-4f);
  EXPECT_FLOAT_EQ(scale.z, 1.0f);
}

TEST_F(OnlineJapanTest, ScreenshotsOfTheMapRoamingAndAimed) {
  // A fixed seed makes the roaming draws, and so the picture, the same on each run. The images are
  // only saved; the one check here is that the aim arrives.
  engine::Random::Seed(7);
  map->RandomStart();
  Seconds(1.5f);
  SaveShot("online_map_roaming.png");
  map->SetAddress(12);
  ASSERT_GT(FramesToArrival(), 0);
  SaveShot("online_map_aimed.png");
  map->Zoom();
  map->StartTargetEffect();
  Seconds(0.4f);
  SaveShot("online_map_zoom.png");
}

}  // namespace
}  // namespace online_testing
