/*
 * Drives the character display through its own calls and reads back sprite names, colours, active
 * flags and transforms. The fixture loads a blank main scene so that the manager exists. Tests
 * then call Show and related methods and step frames until a fade, blink or bubble has had time to
 * finish. Random values are queued beforehand and consumed in order, so the order of the draws is
 * itself part of what is tested. Waits are counted in frames, at about 60 to the second.
 */
#include "framework/character/CharacterManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/FrameworkFixture.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "framework/screens/Scene_Blank.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdvertTemplates.h"

namespace {

using framework_testing::FrameworkFixture;
using Face = CharacterManager::FaceType;
using Status = CharacterManager::Status;

class CharacterManagerTest : public FrameworkFixture {
 protected:
  void SetUp() override {
    FrameworkFixture::SetUp();
    // The ad hooks and the ad manager are in place before the scene is loaded, so objects started
    // by the scene can already reach them.
    AdManager::InstallHooks();
    AdvertTemplates::CreateAdManager(engine_);
    engine_.LoadSceneNow(Scene_Blank::kMainSceneName);
    FinishChange();
  }
  void TearDown() override {
    // The queue is static and outlives the test. Values a test queued but did not use would
    // otherwise become the first draws of the next one.
    engine::Random::ClearQueued();
    FrameworkFixture::TearDown();
  }
  // The instance is dereferenced without a check, so this is usable only once SetUp has loaded the
  // scene.
  CharacterManager& Chara() { return *CharacterManager::Instance(); }
  std::string FacePicture() { return Chara().faceSprite->currentName(); }
  float BodyAlpha() { return Chara().charaSprite->color().a; }
};

TEST_F(CharacterManagerTest, StartsHiddenAndShowsTheBodyOfTheTypeAtThePosition) {
  EXPECT_FALSE(Chara().IsActiveChara());
  // No fade is asked for, so the result can be checked straight after the call without stepping a
  // frame. Type 1 and SP_1 select the pictures chara01_body and chara01_face_sp_01.
  Chara().Show(1, {100, -200, 0}, Face::SP_1, 1.2f);
  EXPECT_TRUE(Chara().IsActiveChara());
  EXPECT_EQ(Chara().charaSprite->currentName(), "chara01_body");
  EXPECT_EQ(FacePicture(), "chara01_face_sp_01");
  EXPECT_EQ(Chara().charaSprite->transform().position(), (engine::Vector3{100, -200, 0}));
  // The face is compared in local space, so the expected offset contains neither the position 100,
  // -200 nor the scale 1.2 passed to Show.
  EXPECT_EQ(Chara().faceSprite->transform().localPosition(), (engine::Vector3{-36.5f, -2, -0.1f}));
  EXPECT_FLOAT_EQ(Chara().charaSprite->transform().localScale().x, 1.2f);
  EXPECT_TRUE(Chara().boyHandSprite->gameObject().activeSelf());
  EXPECT_FALSE(Chara().girlHandSprite[0]->gameObject().activeSelf());

  // Type 2 is the type last drawn; 0 before any draw.
  Chara().Show(2, {0, 0, 0});
  // The earlier Show with type 1 does not count as a draw, so type 2 still resolves to 0.
  EXPECT_EQ(Chara().charaType, 0);
  engine::Random::QueueInt(1);
  Chara().SetRandomChara();
  Chara().Show(2, {0, 0, 0});
  EXPECT_EQ(Chara().charaType, 1);
}

TEST_F(CharacterManagerTest, FacesBringTheirHandsAndEffects) {
  struct Case {
    Face face;
    bool hands;
    bool shine;
    bool fog;
  };
  // The rows run one after another on the same manager, so they also check that the previous face
  // is cleaned up: SP_1 must switch off the shine left by SP_0, and NORMAL the fog left by SP_3.
  const Case cases[] = {{Face::SP_0, true, true, false},
                        {Face::SP_1, true, false, false},
                        {Face::SP_2, false, false, false},
                        {Face::SP_3, false, false, true},
                        {Face::NORMAL, true, false, false}};
  for (const Case& c : cases) {
    Chara().Show(0, {0, 0, 0}, c.face, 2.0f);
    int face = static_cast<int>(c.face);
    for (auto& hand : Chara().girlHandSprite) EXPECT_EQ(hand->gameObject().activeSelf(), c.hands) << face;
    EXPECT_FALSE(Chara().boyHandSprite->gameObject().activeSelf()) << face;
    EXPECT_EQ(Chara().shineEffect->activeSelf(), c.shine) << face;
    EXPECT_EQ(Chara().foggyEffect->activeSelf(), c.fog) << face;
    EXPECT_FALSE(Chara().exclamationEffect->activeSelf()) << face;
  }
  // The fog's start size is 90 scaled by the character's scale.
  Chara().Show(0, {0, 0, 0}, Face::SP_3, 1.5f);
  auto* fog = Chara().foggyEffect->FindChild("Foggy")->GetComponent<engine::ParticleSystem>();
  // 90 * 1.5 = 135. The loop showed the same fog at scale 2, which would give 180, so the size has
  // to be set again on each of these shows.
  EXPECT_FLOAT_EQ(fog->startSize, 135.0f);
}

TEST_F(CharacterManagerTest, FadedShowBringsTheEffectOnlyAtTheEndUnlessSwitchedOff) {
  // The fade lasts 0.5 s, about 30 frames. The first check is made one frame in, the second after
  // 33 frames, when the tween has ended.
  Chara().Show(0, {0, 0, 0}, Face::SP_0, 1.0f, true, 0.5f);
  Step(1);
  EXPECT_LT(BodyAlpha(), 0.1f);
  EXPECT_FALSE(Chara().shineEffect->activeSelf());
  Step(32);
  EXPECT_FLOAT_EQ(BodyAlpha(), 1.0f);
  EXPECT_TRUE(Chara().shineEffect->activeSelf());

  Chara().Show(0, {0, 0, 0}, Face::SP_0, 1.0f, true, 0.5f);
  Step(5);
  // Switched off while the fade is still running, so the end of the fade must respect this and not
  // bring the shine back.
  Chara().SetEffectVisible(false);
  Step(40);
  EXPECT_FALSE(Chara().shineEffect->activeSelf());
}

TEST_F(CharacterManagerTest, HideDuringAFadedShowEndsItOpaqueAndHidden) {
  Chara().Show(0, {0, 0, 0}, Face::SP_1, 1.0f, true, 0.5f);
  Step(10);
  // This hide has no fade and takes effect at once, with about 20 frames of the show tween left.
  // The 40 frames that follow would expose a leftover tween that shows the character again or
  // leaves it half transparent.
  Chara().Hide(0, false, 0.5f);
  EXPECT_FALSE(Chara().IsActiveChara());
  Step(40);
  EXPECT_FLOAT_EQ(BodyAlpha(), 1.0f);
  EXPECT_FLOAT_EQ(Chara().faceSprite->color().a, 1.0f);
  EXPECT_FALSE(Chara().IsActiveChara());

  // A faded hide keeps the body up until its tween ends, on game time.
  Chara().Show(0, {0, 0, 0}, Face::SP_1);
  Chara().Hide(0, true, 0.5f);
  // 20 frames are about 0.33 s of the 0.5 s fade, so the body is still up; 15 more make about 0.58
  // s.
  Step(20);
  EXPECT_TRUE(Chara().IsActiveChara());
  Step(15);
  EXPECT_FALSE(Chara().IsActiveChara());
}

// Records when the eye pictures change over `frames` frames.
std::vector<std::pair<int, std::string>> EyeChanges(CharacterManager& chara, int frames, const std::function<void()>& step) {
  // Frames are counted from 1 at the first step. The picture showing at the start is not recorded,
  // so an empty result means that nothing changed.
  std::vector<std::pair<int, std::string>> changes;
  std::string last = chara.faceSprite->currentName();
  for (int f = 1; f <= frames; ++f) {
    step();
    std::string now = chara.faceSprite->currentName();
    if (now != last) changes.emplace_back(f, now);
    last = now;
  }
  return changes;
}

TEST_F(CharacterManagerTest, BlinkIsArmedByADrawAboveThresholdAndTakesItsTimedSteps) {
  // First draw 0.2 (no blink), then 0.9 with a fluctuation of +0.05: a 0.2 s blink.
  engine::Random::QueueFloat(0.2f);
  // A draw below the threshold takes no fluctuation, so the value after 0.2 is the threshold draw
  // of the second wait. Only the 0.9 that passes is followed by a fluctuation draw.
  engine::Random::QueueFloat(0.9f);
  engine::Random::QueueFloat(0.05f);
  Chara().Show(0, {0, 0, 0}, Face::NORMAL);
  EXPECT_EQ(FacePicture(), "chara00_face_00");
  // 320 frames are about 5.3 s, enough for both 2 s waits and the blink. Later changes are
  // tolerated, since only the first three are examined.
  auto changes = EyeChanges(Chara(), 320, [this] { Step(); });
  ASSERT_GE(changes.size(), 3u);
  // Closed after two 2 s waits, half closed 0.19 s later, open again 0.01 s later.
  EXPECT_EQ(changes[0].second, "chara00_face_02");
  EXPECT_NEAR(changes[0].first * framework_testing::kFrame, 4.0f, 2.5f * framework_testing::kFrame);
  EXPECT_EQ(changes[1].second, "chara00_face_01");
  EXPECT_NEAR((changes[1].first - changes[0].first) * framework_testing::kFrame, 0.19f, 1.5f * framework_testing::kFrame);
  EXPECT_EQ(changes[2].second, "chara00_face_00");
  // 0.01 s is shorter than a frame, so the eye opens on the next frame or the one after.
  EXPECT_LE(changes[2].first - changes[1].first, 2);
  EXPECT_FLOAT_EQ(Chara().fluctTime, 0.05f);
}

TEST_F(CharacterManagerTest, BlinkStandsStillWhilePausedAndStopsWithASpecialFace) {
  engine::Random::QueueFloat(0.9f);
  engine::Random::QueueFloat(0.0f);
  Chara().Show(0, {0, 0, 0}, Face::NORMAL);
  StateBaseClass::SetPauseFlg(StateBaseClass::PAUSE_LEVEL::GAME);
  // 300 paused frames are about 5 s, well past the 2 s wait, so the wait itself must be frozen.
  // After the pause 130 frames, about 2.2 s, are enough to see the blink.
  EXPECT_TRUE(EyeChanges(Chara(), 300, [this] { Step(); }).empty());
  StateBaseClass::SetPauseFlg(StateBaseClass::PAUSE_LEVEL::NONE);
  EXPECT_FALSE(EyeChanges(Chara(), 130, [this] { Step(); }).empty());

  Chara().Show(0, {0, 0, 0}, Face::SP_2);
  // 0.9 is high enough to arm a blink, so the lack of changes below cannot be put down to low
  // draws.
  for (int i = 0; i < 10; ++i) engine::Random::QueueFloat(0.9f);
  EXPECT_TRUE(EyeChanges(Chara(), 400, [this] { Step(); }).empty());
  EXPECT_EQ(FacePicture(), "chara00_face_sp_02");
}

TEST_F(CharacterManagerTest, BubbleSizesFollowLineCountAndTextWidth) {
  Chara().Show(0, {0, 0, 0});
  struct Case {
    const char* text;
    float first;
  };
  // The first dimension grows with the number of lines: 75 for one, 155 for three, and 236.51 for
  // both six and seven, where it has reached its limit. The text width goes into the second
  // dimension instead.
  const Case cases[] = {{"がんばって", 75.0f},
                        {"一行目\n二行目\n三行目", 155.0f},
                        {"1\n2\n3\n4\n5\n6", 236.51f},
                        {"1\n2\n3\n4\n5\n6\n7", 236.51f},
                        {"とても長いせりふを話すとふきだしの幅は最大で止まります", 75.0f}};
  for (const Case& c : cases) {
    Chara().ShowWord(c.text);
    float w = Chara().WordText()->preferredWidth();
    engine::Vector2 size = Chara().wordObj->dimensions();
    EXPECT_FLOAT_EQ(size.x, c.first) << c.text;
    // The text width plus 60, up to the limit: a width of 200 gives 260, and widths from 300.01 on
    // give 360.01.
    EXPECT_FLOAT_EQ(size.y, std::min(w + 60.0f, 360.01f)) << c.text;
    engine::Vector3 label = Chara().WordText()->transform().localPosition();
    EXPECT_FLOAT_EQ(label.x, c.first * 0.5f) << c.text;
    // Both branches meet at a width of 300, where 300 - 114 = 186, so the label does not jump when
    // the limit is reached.
    EXPECT_FLOAT_EQ(label.y, w > 300.0f ? 186.0f : w - 114.0f) << c.text;
    // The layout is complete when ShowWord returns, but the bubble stays inactive because no frame
    // has run yet.
    EXPECT_FALSE(Chara().wordObj->gameObject().activeSelf()) << c.text;
  }
  // The long line is wider than 300.01: the second dimension stops at 360.01.
  EXPECT_GT(Chara().WordText()->preferredWidth(), 300.01f);
  EXPECT_FLOAT_EQ(Chara().wordObj->dimensions().y, 360.01f);
}

TEST_F(CharacterManagerTest, BubblePopsAfterItsDelayAndALaterCallReplacesAPendingPop) {
  Chara().Show(0, {40, 100, 0});
  Chara().ShowWord("こんにちは", 1.0f);
  Step(30);
  Chara().ShowWord("やあ", 1.0f);
  // This is frame 70. The first pop was due at about frame 60 and must be gone; the second is due
  // at about frame 90 and is checked at frame 95.
  Step(40);
  EXPECT_FALSE(Chara().wordObj->gameObject().activeSelf());
  Step(25);
  ASSERT_TRUE(Chara().wordObj->gameObject().activeSelf());
  EXPECT_EQ(Chara().WordText()->text(), "やあ");
  engine::Vector3 at = Chara().wordObj->transform().position();
  // The bubble sits at the character's position moved by -160, -120.
  EXPECT_FLOAT_EQ(at.x, 40.0f - 160.0f);
  EXPECT_FLOAT_EQ(at.y, 100.0f - 120.0f);
  Step(20);
  EXPECT_FLOAT_EQ(Chara().wordObj->transform().localScale().x, 1.0f);

  Chara().ShowWord("またね", 0.5f);
  // Hiding must also cancel the pop still pending after 0.5 s, about 30 frames; the 60 frames
  // stepped next would let it appear.
  Chara().HideWord();
  Step(60);
  EXPECT_FALSE(Chara().wordObj->gameObject().activeSelf());
}

TEST_F(CharacterManagerTest, ScreenBuildHidesCharacterAndBubble) {
  Chara().Show(0, {0, 0, 0});
  Chara().ShowWord("つぎへ");
  Step(30);
  // Neither Hide nor HideWord is called here, so the change of screen has to do both.
  Manager().NextScene(SceneManager::SceneType::GAME_SETTING);
  FinishChange();
  EXPECT_FALSE(Chara().IsActiveChara());
  EXPECT_FALSE(Chara().wordObj->gameObject().activeSelf());
}

TEST_F(CharacterManagerTest, ExclamationCountKeepsToOneToThree) {
  // A count out of range becomes 1 and is not clamped to the nearest end: 4 gives 1, not 3.
  for (auto [given, kept] : {std::pair{0, 1}, {1, 1}, {3, 3}, {4, 1}}) {
    Chara().SetExclamationNum(given);
    EXPECT_EQ(Chara().exclamationNum, kept) << given;
  }
}

}  // namespace
