#include "framework/screens/LoadingManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/FrameworkFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "framework/screens/LoadingObject.h"
#include "framework/screens/Scene_Blank.h"

namespace {

using framework_testing::FrameworkFixture;
using framework_testing::kFrame;
using Scene = SceneManager::SceneType;
using Fade = LoadingManager::FADE_TYPE;

class LoadingManagerTest : public FrameworkFixture {
 protected:
  void SetUp() override {
    FrameworkFixture::SetUp();
    engine_.LoadSceneNow(Scene_Blank::kMainSceneName);
    FinishChange();
  }
  // Runs a change and reports whether the loading picture showed and how long the cover was full.
  struct Change {
    bool picture = false;
    int fullCoverFrames = 0;
  };
  Change Run(Scene scene) {
    Manager().NextScene(scene);
    Change c;
    while (Manager().GetFadeFlg()) {
      Step();
      c.picture |= Loading().IsLoadingPictureShown();
      if (Loading().GetCoverAlpha() >= 1.0f) ++c.fullCoverFrames;
    }
    return c;
  }
};

TEST_F(LoadingManagerTest, CoverRisesOverTheFadeTimeOnUnscaledTimeThenHoldsAndUncovers) {
  const float fadeTime = Loading().FADE_TIME;
  Manager().NextScene(Scene::TOURNAMENT);
  Step();  // start covering
  EXPECT_EQ(Loading().GetFadeType(), Fade::OUT);
  EXPECT_EQ(Loading().GetCoverAlpha(), 0.0f);
  EXPECT_TRUE(Loading().mFade->IsShown());
  std::vector<float> rising;
  while (Loading().GetFadeType() == Fade::OUT) {
    Step();
    rising.push_back(Loading().GetCoverAlpha());
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  }
  // One step per frame until the time passes the fade time, then one frame of full cover.
  EXPECT_NEAR(static_cast<float>(rising.size()), fadeTime / kFrame + 1.0f, 1.0f);
  EXPECT_NEAR(rising[0], kFrame / fadeTime, 1e-5f);
  for (std::size_t i = 1; i + 1 < rising.size(); ++i) EXPECT_GT(rising[i], rising[i - 1]);
  EXPECT_EQ(rising.back(), 1.0f);

  ASSERT_GT(StepUntil([&] { return Loading().GetFadeType() == Fade::IN; }), 0);
  EXPECT_NE(Manager().GetSceneObject(Scene::TOURNAMENT), nullptr);
  // 0.1 s of full cover after the build, then the alpha falls.
  int hold = StepUntil([&] { return Loading().GetCoverAlpha() < 1.0f; });
  EXPECT_NEAR(hold * kFrame, 0.1f + kFrame, 1.5f * kFrame);
  // Below 0 draws as 0.
  auto drawn = [&] { return engine::Mathf::Clamp01(Loading().GetCoverAlpha()); };
  float last = drawn();
  while (Manager().GetFadeFlg()) {
    Step();
    EXPECT_LE(drawn(), last);
    last = drawn();
  }
  EXPECT_EQ(last, 0.0f);
  EXPECT_FALSE(Loading().mFade->IsShown());
}

TEST_F(LoadingManagerTest, HideLoadingTextKeepsTheCoverPlainForOneChangeOnly) {
  Manager().HideLoadingText();
  Change hidden = Run(Scene::MAIN_GAME);
  EXPECT_FALSE(hidden.picture);
  EXPECT_GE(hidden.fullCoverFrames * kFrame, 0.5f);  // the wait still runs
  EXPECT_TRUE(Run(Scene::GAME_SETTING).picture);
}

TEST_F(LoadingManagerTest, HideLoadingTextNeverLeaksIntoALaterChange) {
  // Asked for a change that is refused: the request goes with it.
  Manager().NextScene(Scene::GAME_SETTING);
  Manager().HideLoadingText();
  Manager().NextScene(Scene::MAIN_GAME);
  FinishChange();
  EXPECT_FALSE(Loading().IsHideLoadingText());
  EXPECT_TRUE(Run(Scene::MAIN_GAME).picture);

  // Asked for a change without a loading wait (a built screen): cleared at its full cover.
  Manager().HideLoadingText();
  EXPECT_FALSE(Run(Scene::GAME_SETTING).picture);
  EXPECT_TRUE(Run(Scene::TEAM_STATUS).picture);
}

TEST_F(LoadingManagerTest, LoadingFadeOwnsTheTopOfTheStackUntilTheBuild) {
  Manager().NextScene(Scene::ITEM_SELECT);
  EXPECT_TRUE(Loading().IsActive());
  ASSERT_GT(StepUntil([&] { return Manager().GetSceneObject(Scene::ITEM_SELECT) != nullptr; }), 0);
  EXPECT_FALSE(Loading().IsActive());
  std::size_t depth = Manager().GetLayerCloseList().size();
  FinishChange();
  EXPECT_EQ(Manager().GetLayerCloseList().size(), depth);  // nothing popped at the end of the uncover
}

TEST(LoadingObjectTest, PictureThresholds) {
  struct Case {
    int draw, picture;
  };
  for (Case c : {Case{0, 0}, Case{70, 0}, Case{71, 1}, Case{80, 1}, Case{81, 2}, Case{85, 2}, Case{86, 3},
                 Case{88, 3}, Case{89, 4}, Case{99, 4}}) {
    EXPECT_EQ(LoadingObject::PictureForDraw(c.draw), c.picture) << c.draw;
  }
}

TEST(LoadingObjectTest, EachEnablingDrawsAPicture) {
  engine::Engine engine;
  auto* o = engine::GameObject::Create("loading");
  o->SetActive(false);
  auto* picture = o->AddComponent<LoadingObject>();
  engine::Random::QueueInt(71);
  o->SetActive(true);
  EXPECT_EQ(picture->GetSpriteName(), "loading_obj_1");
  o->SetActive(false);
  engine::Random::QueueInt(99);
  o->SetActive(true);
  EXPECT_EQ(picture->GetSpriteName(), "loading_obj_4");
}

}  // namespace
