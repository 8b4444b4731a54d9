/*
 * Drives the help overlay through its public calls and reads its fields and the layer stack to
 * check what happened. The fixture loads the main scene, swaps the preference store for one in
 * memory and counts button sounds. A test opens the overlay with ShowHelp, steps past the 0.5 s
 * pop-in, pages or closes it, then steps past the pop-out, when the action passed to ShowHelp is
 * run. Input given during an animation is ignored, so FinishAnimation has to stand between opening
 * and tapping. The last test checks the parser of the page file alone, without an engine.
 */
#include "framework/dialogs/Scene_Help.h"

#include <gtest/gtest.h>

#include "framework/FrameworkFixture.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/sprite/ArtLibrary.h"
#include "framework/dialogs/HelpPageBook.h"
#include "framework/screens/PlaceholderScreen.h"
#include "framework/screens/Scene_Blank.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdvertTemplates.h"

namespace {

using framework_testing::FrameworkFixture;
using HelpType = Scene_Help::HelpType;
using Scene = SceneManager::SceneType;

class Scene_HelpTest : public FrameworkFixture {
 protected:
  void SetUp() override {
    FrameworkFixture::SetUp();
    AdManager::InstallHooks();
    AdvertTemplates::CreateAdManager(engine_);
    engine_.LoadSceneNow(Scene_Blank::kMainSceneName);
    FinishChange();
    // Installed after the scene change, so that sounds made while setting up are not counted. The
    // lambda holds the fixture's address and must not be called once the fixture is gone.
    FrameworkHooks::Get().playButtonSound = [this] { ++buttonSounds; };
  }

  // Instance() is dereferenced unchecked, so this is usable only after SetUp has loaded the scene.
  Scene_Help& Help() { return *Scene_Help::Instance(); }
  std::size_t Layers() { return Manager().GetLayerCloseList().size(); }
  // Steps past the 0.5 s pop-in or pop-out.
  void FinishAnimation() { Step(35); }
  // The list is indexed by the numeric value of the help type and then by the zero-based page,
  // both without a range check, so ShowHelp must have set them first.
  std::string Picture() {
    const auto& pages = Help().helpList[static_cast<std::size_t>(Help().nowhelpType)].tex;
    return pages[static_cast<std::size_t>(Help().nowPageNo)];
  }

  engine::MemoryPreferenceStore prefs;
  // Declared after prefs, so it is destroyed before it and the scope never outlives the store it
  // points to.
  engine::PreferenceStore::Scoped scopedPrefs{prefs};
  int buttonSounds = 0;
};

TEST_F(Scene_HelpTest, FirstTimeHelpWritesItsFlagWithoutSavingThenOnlyRunsTheAction) {
  int ran = 0;
  Help().ShowHelp(HelpType::PLAY_DESC, [&] { ++ran; }, true);
  EXPECT_TRUE(Help().IsOpen());
  EXPECT_EQ(prefs.GetInt("PREF_FIRST_HELPPLAY_DESC"), 1);
  // The flag can be read back at once but is not among the saved values: setting it and saving the
  // store are separate steps.
  EXPECT_FALSE(prefs.SavedValues().contains("PREF_FIRST_HELPPLAY_DESC"));
  EXPECT_EQ(ran, 0);

  // A second first-time request while open is ignored: its action is neither run nor kept.
  int ignored = 0;
  {
    engine::Log::Capture log;
    Help().ShowHelp(HelpType::PLAY_DESC, [&] { ++ignored; }, true);
    EXPECT_TRUE(log.Contains("すでに開いている"));
  }
  FinishAnimation();
  Help().CloseHelp();
  FinishAnimation();
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(ignored, 0);

  // Taken after the first overlay has closed, so an equal count below shows that the skipped help
  // pushed no layer entry.
  std::size_t layers = Layers();
  engine::Log::Capture log;
  Help().ShowHelp(HelpType::PLAY_DESC, [&] { ++ran; }, true);
  EXPECT_TRUE(log.Contains("初回ヘルプ表示ずみ"));
  // No frame is stepped between the call and this check: with the flag already set, the action
  // runs inside ShowHelp itself.
  EXPECT_EQ(ran, 2);
  EXPECT_FALSE(Help().IsOpen());
  EXPECT_EQ(Layers(), layers);

  // The flags are per type, keyed by the type's name.
  Help().ShowHelp(HelpType::SCHOOL_EDIT_MODE, [&] { ++ran; }, true);
  EXPECT_TRUE(Help().IsOpen());
  EXPECT_EQ(prefs.GetInt("PREF_FIRST_HELPSCHOOL_EDIT_MODE"), 1);
  // Still 2, because this type's help really opened and keeps its action until it closes.
  EXPECT_EQ(ran, 2);
}

TEST_F(Scene_HelpTest, TapsPageThroughTheSetAndTheLastTapClosesAfterThePopOut) {
  int ran = 0;
  Help().ShowHelp(HelpType::PLAY_DESC, [&] { ++ran; });
  ASSERT_TRUE(Help().IsActive());
  // Taps during the pop-in do nothing.
  Help().ClickHelp();
  EXPECT_EQ(Help().nowPageNo, 0);
  EXPECT_EQ(buttonSounds, 0);
  FinishAnimation();
  EXPECT_FLOAT_EQ(Help().backGround->color().a, Scene_Help::FADE_ALPHA);
  EXPECT_FLOAT_EQ(Help().dialog->transform().localScale().x, 1.0f);

  // Index 1 is the place of PLAY_DESC in helpList, so this number must follow the order of
  // HelpType.
  std::size_t pages = Help().helpList[1].tex.size();
  ASSERT_GE(pages, 2u);
  for (std::size_t i = 1; i < pages; ++i) {
    Help().ClickHelp();
    EXPECT_EQ(Help().nowPageNo, static_cast<int>(i));
  }
  std::size_t layers = Layers();
  Help().ClickHelp();  // the last page
  EXPECT_EQ(Help().nowPageNo, static_cast<int>(pages) - 1);
  EXPECT_TRUE(Help().IsOpen());
  EXPECT_EQ(ran, 0);
  // 29 frames are about 0.48 s, just short of the 0.5 s pop-out; the three after them reach about
  // 0.53 s. The action must fall between the two checks.
  Step(29);
  EXPECT_EQ(ran, 0);
  Step(3);
  EXPECT_EQ(ran, 1);
  EXPECT_FALSE(Help().IsOpen());
  EXPECT_EQ(Layers(), layers - 1);
  // One sound for each accepted tap, the closing one included. With six pages, five taps turn the
  // page and the sixth closes, giving six sounds; the tap during the pop-in adds none.
  EXPECT_EQ(buttonSounds, static_cast<int>(pages));
}

TEST_F(Scene_HelpTest, DotsShowForThePlayHelpOnlyAndMarkTheCurrentPage) {
  Help().ShowHelp(HelpType::PLAY_DESC);
  FinishAnimation();
  EXPECT_TRUE(Help().pageDotsObj->activeSelf());
  // Dots count from zero, so 3 is the fourth page.
  Help().ClickPageDot(3);
  EXPECT_EQ(Help().nowPageNo, 3);
  for (std::size_t i = 0; i < Help().pageDotSprite.size(); ++i) {
    engine::Color expected = i == 3 ? Scene_Help::kCurrentDotColor : engine::Color::white();
    EXPECT_EQ(Help().pageDotSprite[i]->color().ToRGBA32(), expected.ToRGBA32()) << "dot " << i;
  }
  // A dot past the set's pages changes nothing.
  Help().ClickPageDot(40);
  EXPECT_EQ(Help().nowPageNo, 3);
  Help().CloseHelp();
  FinishAnimation();

  Help().ShowHelp(HelpType::SCHOOL_EDIT_MODE);
  // Checked without stepping a frame: the dots are already hidden when ShowHelp returns, not after
  // the pop-in.
  EXPECT_FALSE(Help().pageDotsObj->activeSelf());
}

TEST_F(Scene_HelpTest, PageLayoutFollowsThePictureNameEnding) {
  Help().ShowHelp(HelpType::PLAY_DESC);
  FinishAnimation();
  struct Case {
    int page;
    const char* ending;
    engine::Vector3 picture;
    engine::Vector3 frame;
    engine::Vector2 size;
  };
  // The page index is one less than the number in the name, so page 4 shows the picture ending in
  // 05. Endings 01 and 05 share one frame and differ only in the picture's offset, while 06 moves
  // picture and frame together and makes the frame 74 units taller.
  const Case cases[] = {{0, "01", {-8, 0, 0}, {22, -23, 0.1f}, {629, 1046}},
                        {4, "05", {31, -32.5f, 0}, {22, -23, 0.1f}, {629, 1046}},
                        {5, "06", {22, -54, 0}, {22, -54, 0.1f}, {629, 1120}}};
  for (const Case& c : cases) {
    Help().ClickPageDot(c.page);
    // Stops the test if the page list has been reordered, as the positions below would then be
    // compared for the wrong picture.
    ASSERT_TRUE(Picture().ends_with(c.ending)) << Picture();
    EXPECT_EQ(Help().help->transform().localPosition(), c.picture) << c.ending;
    EXPECT_EQ(Help().frame->transform().localPosition(), c.frame) << c.ending;
    EXPECT_EQ(Help().frame->dimensions(), c.size) << c.ending;
  }
}

TEST_F(Scene_HelpTest, BackKeyClosesLikeTheLastPageAndTheOverlayAnimatesWhilePaused) {
  StateBaseClass::SetPauseFlg(StateBaseClass::PAUSE_LEVEL::GAME);
  // Proves that scaled time stands still; otherwise the finished pop-in below would say nothing
  // about the pause.
  ASSERT_EQ(engine::Time::TimeScale(), 0.0f);
  int ran = 0;
  Help().ShowHelp(HelpType::PLAY_DESC, [&] { ++ran; });
  FinishAnimation();
  EXPECT_FALSE(Help().isDialogAnimation);
  PressBackKey();
  EXPECT_TRUE(Help().isDialogAnimation);
  FinishAnimation();
  EXPECT_EQ(ran, 1);
  EXPECT_FALSE(Help().IsOpen());
  EXPECT_FALSE(Help().IsActive());
}

TEST_F(Scene_HelpTest, ClosingPopsTheOverlaysOwnEntryEvenWhenTheActionPushesOne) {
  auto* other = engine::GameObject::Create("Other")->AddComponent<PlaceholderScreen>();
  Help().ShowHelp(HelpType::PLAY_DESC, [other] { other->OpenLayer(); });
  FinishAnimation();
  // The entries beneath the overlay. If three are open with it, this is 2; closing removes one and
  // the action adds one, so 3 are expected at the end.
  std::size_t below = Layers() - 1;
  Help().CloseHelp();
  FinishAnimation();
  // The entry the action pushed stays on top, and the overlay's own entry is gone.
  EXPECT_EQ(Layers(), below + 1);
  // The count alone would be the same if the wrong entry had been popped, so the other screen's
  // state is checked too.
  EXPECT_TRUE(other->IsActive());
}

TEST_F(Scene_HelpTest, ScreenChangeWhileOpenClosesTheOverlayAndRunsTheActionOnce) {
  int ran = 0;
  Help().ShowHelp(HelpType::SCHOOL_EDIT_MODE, [&] { ++ran; });
  FinishAnimation();
  Manager().NextScene(Scene::GAME_SETTING);
  FinishChange();
  EXPECT_EQ(ran, 1);
  EXPECT_FALSE(Help().IsOpen());
  // One second is twice the pop-out time, so an animation left running would have run the action
  // again by now.
  Step(60);
  EXPECT_EQ(ran, 1);
  // Closed and unanimated, it opens again.
  Help().ShowHelp(HelpType::PLAY_DESC);
  EXPECT_TRUE(Help().IsOpen());
}

TEST(HelpPageBook, EveryHelpTypeHasPagesAndBadFilesAreRefused) {
  const auto& sets = HelpPageBook::Default();
  ASSERT_EQ(sets.size(), 4u);
  for (const auto& set : sets) EXPECT_FALSE(set.pages.empty()) << set.type;

  // In turn: a root that is no object, an empty page list, a name that is a relative path, a page
  // without text, broken syntax, and two numbers beyond the range of a double.
  const char* bad[] = {"[]", "{\"PLAY_DESC\": []}", "{\"PLAY_DESC\": [{\"name\": \"../x\", \"text\": \"a\"}]}",
                       "{\"PLAY_DESC\": [{\"name\": \"p01\"}]}", "{not json", "1e400",
                       "{\"PLAY_DESC\": [{\"name\": \"p01\", \"text\": \"a\", \"page\": -1e400}]}"};
  for (const char* json : bad) {
    engine::Log::Capture log;
    EXPECT_FALSE(HelpPageBook::Parse(json, "test")) << json;
    // A refusal must also leave a log line, so that a bad file does not fail silently.
    EXPECT_FALSE(log.Lines().empty()) << json;
  }
}

}  // namespace
