/*
 * Drives the screen manager from the splash through complete screen changes and checks history,
 * object lifetime, time scale and the layer stack. NextScene raises the fade flag and stops game
 * time; the cover closes, the old screen is hidden or destroyed, the new one is built or shown,
 * and the cover opens again. Tests step frames until the flag falls. The layer stack runs
 * alongside: its top entry alone receives the back key, and a build empties it. Services outside
 * the manager are replaced through FrameworkHooks.
 */
#include "framework/screens/SceneManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/FrameworkFixture.h"
#include "engine/core/GameObject.h"
#include "framework/screens/FadeImage.h"
#include "framework/screens/PlaceholderScreen.h"
#include "framework/screens/Scene_Blank.h"
#include "engine/tween/TweenSystem.h"
#include "framework/audio/AudioManager.h"
#include "framework/debug/DebugManager.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdvertTemplates.h"
#include "services/ads/NativeAdManager.h"

namespace {

using framework_testing::FrameworkFixture;
using Scene = SceneManager::SceneType;
using LayerCloseType = SceneManager::LayerCloseType;

// A dialog-like owner of a layer entry that counts what reaches it.
class FakeDialog : public engine::Component {
 public:
  void LayerEnd(LayerCloseType type) { received.push_back(type); }
  // The entry pairs this object with its method, so entries can be compared by owner and handler.
  SceneManager::LayerClose Handler() { return SceneManager::LayerClose(this, &FakeDialog::LayerEnd); }
  std::vector<LayerCloseType> received;
};

class SceneManagerTest : public FrameworkFixture {
 protected:
  // The advert manager as the title subsystem registers it, with its screen-build step.
  void StartMain() {
    // Hooks and advert manager must exist before the main scene loads, because building the title
    // already runs the advert step that adds its layer entry.
    AdManager::InstallHooks();
    AdvertTemplates::CreateAdManager(engine_);
    // Loads the main scene directly, skipping the splash, and then waits until the title is
    // uncovered.
    engine_.LoadSceneNow(Scene_Blank::kMainSceneName);
    FinishChange();
  }
  // Returns null when the screen is not built, as well as when it has no PlaceholderScreen.
  PlaceholderScreen* Screen(Scene scene) {
    engine::GameObject* o = Manager().GetSceneObject(scene);
    return o ? o->GetComponent<PlaceholderScreen>() : nullptr;
  }
  // Runs a change and reports how many frames the loading picture was up.
  int ChangeTo(Scene scene) {
    // The fade flag rises inside this call. If the change is refused it stays down, the loop below
    // never runs and the result is 0.
    Manager().NextScene(scene);
    int pictureFrames = 0;
    while (Manager().GetFadeFlg()) {
      Step();
      if (Loading().IsLoadingPictureShown()) ++pictureFrames;
    }
    return pictureFrames;
  }
};

TEST_F(SceneManagerTest, SplashFadesInFortyStepsThenTitleIsBuiltBehindTheFade) {
  engine_.LoadSceneNow(kFirstSceneName);
  auto* cover = engine::GameObject::Find("Scene_Blank")->GetComponent<FadeImage>();
  EXPECT_EQ(cover->GetAlpha(), 1.0f);
  std::vector<float> applied;
  while (engine_.ActiveSceneName() == kFirstSceneName) {
    float before = cover->GetAlpha();
    Step();
    // The cover belongs to the splash scene, so it must not be read again once the scene has
    // changed.
    if (engine_.ActiveSceneName() != kFirstSceneName) break;
    if (cover->GetAlpha() != before) applied.push_back(cover->GetAlpha());
  }
  // Each step takes 1 / 40 = 0.025, so the first gives 0.975. The fortieth leaves a tiny positive
  // remainder instead of an exact 0, hence the two bounds on the last value.
  ASSERT_EQ(applied.size(), 40u);
  EXPECT_FLOAT_EQ(applied.front(), 0.975f);
  EXPECT_GT(applied.back(), 0.0f);
  EXPECT_LT(applied.back(), 0.001f);

  // The framework's residents came along from the splash; the screen manager builds the title.
  ASSERT_TRUE(AudioManager::Instance());
  ASSERT_NE(DebugManager::Instance(), nullptr);
  ASSERT_TRUE(SceneManager::Instance());
  // The manager arrives with the scene change but builds the title one frame later.
  Step();
  ASSERT_NE(Manager().GetSceneObject(Scene::TITLE), nullptr);
  EXPECT_TRUE(Manager().GetSceneObject(Scene::TITLE)->activeInHierarchy());
  EXPECT_EQ(Manager().GetSceneObject(Scene::TITLE)->name(), "Scene_Title(Clone)");
  EXPECT_TRUE(Manager().GetFadeFlg());
  EXPECT_FLOAT_EQ(Loading().GetCoverAlpha(), 1.0f);
  // With no earlier screen to remember, all three history entries start as the title.
  EXPECT_EQ(Manager().GetNowScene(), Scene::TITLE);
  EXPECT_EQ(Manager().GetPrevScene(), Scene::TITLE);
  EXPECT_EQ(Manager().GetBeforePrevScene(), Scene::TITLE);
  // Game time already runs although the cover is still full; only the fade flag marks the change
  // as unfinished.
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  FinishChange();
  EXPECT_FLOAT_EQ(Loading().GetCoverAlpha(), 0.0f);
  EXPECT_FALSE(Loading().mFade->IsShown());
}

TEST_F(SceneManagerTest, SplashWaitsForTheSoundCatalogue) {
  bool loaded = false;
  FrameworkHooks::Get().isSoundLoaded = [&] { return loaded; };
  engine_.LoadSceneNow(kFirstSceneName);
  Step(120);
  EXPECT_EQ(engine_.ActiveSceneName(), kFirstSceneName);
  loaded = true;
  // One more frame is enough after the flag flips, which shows that the fade had finished long
  // before and only the sound catalogue was holding the change back.
  Step();
  EXPECT_EQ(engine_.ActiveSceneName(), Scene_Blank::kMainSceneName);
}

TEST_F(SceneManagerTest, NextSceneWalksScreensKeepingHistoryAndHidingOrDestroyingTheOldOnes) {
  StartMain();
  engine::GameObject* title = Manager().GetSceneObject(Scene::TITLE);

  // A picture count above 0 means the screen had to be built; going back to a kept screen gives 0.
  EXPECT_GT(ChangeTo(Scene::GAME_SETTING), 0);
  EXPECT_FALSE(title->activeSelf());
  EXPECT_EQ(Manager().GetBeforePrevScene(), Scene::TITLE);
  EXPECT_EQ(Manager().GetPrevScene(), Scene::TITLE);
  EXPECT_EQ(Manager().GetNowScene(), Scene::GAME_SETTING);

  EXPECT_GT(ChangeTo(Scene::SCHOOL_EDIT_SELECT), 0);
  // History shifts by one on each change: the former previous screen moves to the older slot and
  // the screen just left becomes the previous one.
  EXPECT_EQ(Manager().GetBeforePrevScene(), Scene::TITLE);
  EXPECT_EQ(Manager().GetPrevScene(), Scene::GAME_SETTING);
  EXPECT_EQ(Manager().GetNowScene(), Scene::SCHOOL_EDIT_SELECT);
  EXPECT_FALSE(Manager().IsTemplateCached(Scene::SCHOOL_EDIT_SELECT));

  EXPECT_GT(ChangeTo(Scene::MAIN_GAME), 0);
  // This reference turns empty when the object is destroyed, so it can tell destroying a screen
  // from merely hiding it. The title is tracked by a plain pointer because it is kept.
  engine::Ref<engine::GameObject> match(Manager().GetSceneObject(Scene::MAIN_GAME));
  ASSERT_TRUE(match);
  EXPECT_TRUE(Manager().IsTemplateCached(Scene::MAIN_GAME));

  // Back to a kept screen: no loading picture, the match screen is destroyed.
  EXPECT_EQ(ChangeTo(Scene::TITLE), 0);
  EXPECT_FALSE(match);
  EXPECT_EQ(Manager().GetSceneObject(Scene::MAIN_GAME), nullptr);
  EXPECT_TRUE(Manager().IsTemplateCached(Scene::MAIN_GAME));
  EXPECT_EQ(Manager().GetSceneObject(Scene::TITLE), title);
  EXPECT_TRUE(title->activeSelf());
  EXPECT_EQ(Manager().GetPrevScene(), Scene::MAIN_GAME);

  // The match again: rebuilt fresh from the cached template, with the picture.
  EXPECT_GT(ChangeTo(Scene::MAIN_GAME), 0);
  // The count includes the first visit: the screen object was discarded, and the cached template
  // was used to make a second one.
  EXPECT_EQ(engine_.templates().InstantiateCount("Scene_MainGame"), 2);
  // A retry of the current discarded screen: rebuilt without the picture.
  match.Reset(Manager().GetSceneObject(Scene::MAIN_GAME));
  EXPECT_EQ(ChangeTo(Scene::MAIN_GAME), 0);
  EXPECT_FALSE(match);
  EXPECT_NE(Manager().GetSceneObject(Scene::MAIN_GAME), nullptr);
  EXPECT_EQ(engine_.templates().InstantiateCount("Scene_MainGame"), 3);
  // After two visits the title has still been instantiated only once, as a kept screen is hidden
  // and shown again.
  EXPECT_EQ(engine_.templates().InstantiateCount("Scene_Title"), 1);
}

TEST_F(SceneManagerTest, LoadingPictureStaysHalfASecondOnlyForScreensNotYetBuilt) {
  StartMain();
  int frames = ChangeTo(Scene::EVENT_SELECT);
  // Two frames of tolerance allow for the edges of the half-second wait falling between frames.
  EXPECT_NEAR(frames * framework_testing::kFrame, 0.5f, 2 * framework_testing::kFrame);
  EXPECT_EQ(ChangeTo(Scene::TITLE), 0);
  EXPECT_EQ(ChangeTo(Scene::EVENT_SELECT), 0);
}

TEST_F(SceneManagerTest, KeptScreenIsHiddenOnOneFrameAndShownOnTheNext) {
  StartMain();
  ChangeTo(Scene::GAME_SETTING);
  engine::GameObject* title = Manager().GetSceneObject(Scene::TITLE);
  engine::GameObject* setting = Manager().GetSceneObject(Scene::GAME_SETTING);
  Manager().NextScene(Scene::TITLE);
  // Stops on the very frame the old screen goes inactive, so the next check sees the gap in which
  // neither screen is shown.
  ASSERT_GT(StepUntil([&] { return !setting->activeSelf(); }), 0);
  EXPECT_FALSE(title->activeSelf());
  Step();
  EXPECT_TRUE(title->activeSelf());
}

TEST_F(SceneManagerTest, SecondNextSceneDuringAFadeIsIgnored) {
  StartMain();
  Manager().NextScene(Scene::GAME_SETTING);
  // Refused even though no frame has run yet, since the first call has already raised the fade
  // flag. The third call tests the same rule in the middle of the fade.
  Manager().NextScene(Scene::TOURNAMENT);
  EXPECT_EQ(Manager().GetNextScene(), Scene::GAME_SETTING);
  Step(5);
  Manager().NextScene(Scene::TOURNAMENT);
  FinishChange();
  EXPECT_EQ(Manager().GetNowScene(), Scene::GAME_SETTING);
  EXPECT_EQ(Manager().GetSceneObject(Scene::TOURNAMENT), nullptr);
}

TEST_F(SceneManagerTest, ScreenWithoutTemplateIsNeverEnteredAndBlocksNothing) {
  engine_.templates().Unregister("Scene_Corvath");
  StartMain();
  Manager().NextScene(Scene::CORVATH);
  // The refusal has to come before anything is changed. A raised flag would block later changes,
  // and a time scale left at 0 would freeze the game.
  EXPECT_FALSE(Manager().GetFadeFlg());
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  ChangeTo(Scene::GACHA);
  EXPECT_EQ(Manager().GetNowScene(), Scene::GACHA);
}

TEST_F(SceneManagerTest, TimeScaleIsZeroFromNextSceneUntilTheBuild) {
  StartMain();
  Manager().NextScene(Scene::TEAM_STATUS);
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  EXPECT_TRUE(StateBaseClass::CheckPauseFlg(StateBaseClass::PAUSE_LEVEL::GAME));
  int built = StepUntil([&] { return Manager().GetSceneObject(Scene::TEAM_STATUS) != nullptr; });
  ASSERT_GT(built, 0);
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  // The build lifts the pause together with the time scale, so no pause level stays set while the
  // cover is still opening.
  EXPECT_EQ(StateBaseClass::GetPauseMask(), 0);
  EXPECT_TRUE(Manager().GetFadeFlg());  // still uncovering
}

TEST_F(SceneManagerTest, BuildEmptiesTheLayerStackLeavingTheAdvertPanelEntryAtTheBottom) {
  StartMain();
  auto* dialog = engine::GameObject::Create("Dialog")->AddComponent<FakeDialog>();
  Manager().AddNowLayerCloseCallBack(dialog->Handler());
  ChangeTo(Scene::BALL_SELECT);
  const auto& stack = Manager().GetLayerCloseList();
  // Two entries remain, the advert panel's at the bottom and the new screen's on top, which is why
  // the screen counts as active. The dialog's entry is gone.
  ASSERT_EQ(stack.size(), 2u);
  EXPECT_TRUE(stack[0] == SceneManager::LayerClose(AdManager::instance->imNativeAdParam[0].adObj.get(), &NativeAdManager::LayerEnd));
  EXPECT_TRUE(Screen(Scene::BALL_SELECT)->IsActive());
  EXPECT_TRUE(dialog->received.empty());  // emptied without calling any handler
}

TEST_F(SceneManagerTest, ScreenBuildStopsEveryRunningTweenOnce) {
  StartMain();
  engine::TweenSystem& tweens = engine::TweenSystem::Of(engine_);
  engine::GameObject* mover = engine::GameObject::Create("Mover");
  float value = 0.0f;
  // On real time, so that it keeps running through the change's zero time scale.
  engine::TweenBuilder looping =
      tweens.ValueTo(mover, 0.0f, 1.0f, [&value](float v) { value = v; }).Time(1.0f).Loop(engine::LoopType::Loop).IgnoreTimeScale();
  // Building the title may already have raised this counter, so the test compares the difference
  // and not the total.
  const int stopsBefore = tweens.stopAllCalls();

  Manager().NextScene(Scene::BALL_SELECT);
  // Requiring more than one step makes sure that at least one frame passed without the new screen,
  // so the check that the tween still runs is really made.
  ASSERT_GT(StepUntil([&] {
    if (Manager().GetSceneObject(Scene::BALL_SELECT)) return true;
    EXPECT_TRUE(looping.IsRunning());  // untouched until the build itself
    return false;
  }), 1);
  EXPECT_FALSE(looping.IsRunning());
  EXPECT_EQ(tweens.stopAllCalls(), stopsBefore + 1);
  const float stoppedAt = value;
  FinishChange();
  // The rest of the uncover ran in the meantime; an unchanged value shows the callback is no
  // longer called, beyond what IsRunning reports.
  EXPECT_EQ(value, stoppedAt);

  // A tween started on the new screen lives on.
  engine::TweenBuilder fresh = tweens.MoveTo(*mover, {10, 0, 0}).Time(1.0f);
  Step(10);
  EXPECT_TRUE(fresh.IsRunning());
  // The counter has not moved since the build, so finishing the change does not stop tweens a
  // second time, which would kill those of the new screen.
  EXPECT_EQ(tweens.stopAllCalls(), stopsBefore + 1);
}

TEST_F(SceneManagerTest, BackKeyReachesOnlyTheTopHandler) {
  int buttonSounds = 0;
  FrameworkHooks::Get().playButtonSound = [&] { ++buttonSounds; };
  StartMain();
  PlaceholderScreen* title = Screen(Scene::TITLE);
  PressBackKey();
  EXPECT_EQ(title->BackKeyCount(), 1);

  auto* dialog = engine::GameObject::Create("Dialog")->AddComponent<FakeDialog>();
  Manager().AddNowLayerCloseCallBack(dialog->Handler());
  // Adding an entry takes activity away from the screen below without telling it; CloseComplete
  // removes the top entry and gives it back.
  EXPECT_FALSE(title->IsActive());
  PressBackKey();
  EXPECT_EQ(dialog->received, std::vector<LayerCloseType>{LayerCloseType::BACK_KEY});
  EXPECT_EQ(title->BackKeyCount(), 1);
  Manager().CloseComplete();
  EXPECT_TRUE(title->IsActive());

  // During the fade-out the loading fade's empty handler is on top.
  Manager().NextScene(Scene::ITEM_SELECT);
  // One frame into the change the loading fade's entry covers the title's, so the key press is
  // swallowed.
  Step();
  PressBackKey();
  EXPECT_EQ(title->BackKeyCount(), 1);
  // Three presses make three sounds: title, dialog and loading fade. The sound does not depend on
  // what the handler does.
  EXPECT_EQ(buttonSounds, 3);
}

TEST_F(SceneManagerTest, BackKeyWithAnEmptyStackOnlyPlaysTheButtonSound) {
  int buttonSounds = 0;
  FrameworkHooks::Get().playButtonSound = [&] { ++buttonSounds; };
  StartMain();
  while (!Manager().GetLayerCloseList().empty()) Manager().CloseComplete();
  Manager().CloseComplete();  // empty: nothing happens
  PressBackKey();
  EXPECT_EQ(buttonSounds, 1);
}

TEST_F(SceneManagerTest, BuildRunsEveryServiceStepInOrder) {
  std::vector<std::string> calls;
  auto& hooks = FrameworkHooks::Get();
  // The returned function copies the name pointer, because the parameter is gone by the time a
  // hook runs, but refers to calls, which lives until the test ends.
  auto record = [&](const char* name) { return [&calls, name] { calls.push_back(name); }; };
  hooks.helpCloseComplete = record("help");
  hooks.dialogCloseChangeScene = record("dialog");
  hooks.pointGetReset = record("points");
  hooks.hideGuideCharacter = record("character");
  hooks.stopEffectsAndVoices = record("sounds");
  hooks.resetPhysicsGravity = record("gravity");
  // The hooks are filled in first because the title's own build is what runs them. Comparing whole
  // lists checks the order and also that each step runs exactly once.
  StartMain();
  std::vector<std::string> expected{"help", "dialog", "points", "character", "sounds", "gravity"};
  EXPECT_EQ(calls, expected);
}

}  // namespace
