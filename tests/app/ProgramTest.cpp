/*
 * Drives the whole program through its fixture and checks what a player would meet: resident
 * services, text, touch, dialogs, adverts and the banner. Tests call Launch before they reach the
 * engine or its singletons. Touches go in through the program's input and are seen by the frame
 * stepped after them, so a test puts a finger down, steps, and only then looks at the state. Where
 * only the picture can prove the result, a screenshot is saved, loaded again and sampled by pixel.
 */
#include "app/Program.h"

#include <gtest/gtest.h>

#include "tests/app/ProgramFixture.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "backend/CloudNetwork.h"
#include "data/catalogue/UniformListManager.h"
#include "data/save/GameSaveData.h"
#include "data/school/SchoolData.h"
#include "data/tables/GameDataParams.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/AdvertPlaceholderLayout.h"
#include "engine/device/AdvertPlaceholderView.h"
#include "engine/device/DeviceServices.h"
#include "engine/device/PlaceholderAdvertSdk.h"
#include "engine/input/Input.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/sprite/Font.h"
#include "engine/sprite/TextMesh.h"
#include "engine/text/Utf16.h"
#include "framework/dialogs/ToastManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/CAC.h"
#include "framework/core/FrameworkHooks.h"
#include "framework/core/StateBaseClass.h"
#include "framework/debug/DebugManager.h"
#include "framework/dialogs/DM.h"
#include "framework/input/CutomCharacterList.h"
#include "framework/input/InputFieldCustom.h"
#include "framework/input/TouchManager.h"
#include "framework/screens/GlobalCameraManager.h"
#include "framework/screens/SceneManager.h"
#include "services/ads/AdManager.h"

namespace {

namespace fs = std::filesystem;

using program_testing::ProgramFixture;
using program_testing::ScreenPoint;
using Scene = SceneManager::SceneType;
using ProgramTest = ProgramFixture;
using quorvel::CommandLine;

// The exact count of one matters in both directions: zero means a service was never built or went
// away with the splash scene, two means a scene built a second one beside it.
TEST_F(ProgramTest, EveryResidentIsPresentOnceAndTheAllowedSetIsLoaded) {
  Launch();
  engine::Engine& engine = program->engine();
  EXPECT_EQ(engine.FindObjectsOfType<AudioManager>().size(), 1u);
  EXPECT_EQ(engine.FindObjectsOfType<AdManager>().size(), 1u);
  EXPECT_EQ(engine.FindObjectsOfType<CloudNetwork>().size(), 1u);
  EXPECT_EQ(engine.FindObjectsOfType<DebugManager>().size(), 1u);
  EXPECT_EQ(engine.FindObjectsOfType<TouchManager>().size(), 1u);
  EXPECT_EQ(engine.FindObjectsOfType<CutomCharacterList>().size(), 1u);
  EXPECT_EQ(engine.FindObjectsOfType<UniformListManager>().size(), 1u);
  EXPECT_EQ(engine.FindObjectsOfType<engine::AdvertPlaceholderView>().size(), 1u);
  EXPECT_NE(engine.GetSystem<engine::PhysicsWorld>(), nullptr);
  EXPECT_EQ(CutomCharacterList::Instance()->GetCustomFont(), CutomCharacterList::DefaultCustomFont());
  EXPECT_TRUE(CAC::ULM());
  // The splash's residents survived its scene; nothing of the splash itself did.
  EXPECT_EQ(engine::GameObject::Find("Scene_Blank"), nullptr);
  EXPECT_FALSE(DebugManager::IsDebugOn());
}

TEST_F(ProgramTest, ALinkThatCannotBeOpenedSaysSoOnScreen) {
  Launch();
  auto toast = ToastManager::Instance();
  ASSERT_TRUE(toast) << "the toast service is a resident";
  // The refused link queues its toast before Open returns, so the text can be read without
  // stepping a frame. The size is asserted first because front() on an empty list is undefined.
  EXPECT_FALSE(program->devices().urlOpener().Open("javascript:alert(1)"));
  ASSERT_EQ(toast->TextList().size(), 1u);
  EXPECT_EQ(toast->TextList().front(), "リンクを開けませんでした");
  Step(30);
  EXPECT_GT(toast->mToastText->color().a, 0.0f) << "the strip fades in";
}

// The window draws every frame; a long play keeps meeting new names at many sizes. Drawn the
// same way without a window, the text caches level off at their budget.
TEST_F(ProgramTest, DrawingEveryFrameWhileNewNamesComeKeepsTheTextCachesLevel) {
  Launch();
  auto* render = program->engine().GetSystem<engine::RenderSystem>();
  auto* label = engine::GameObject::Create("Names", &CurrentScreen())->AddComponent<engine::TextMesh>();
  label->SetSortingOrder(5000);
  const engine::Font& font = engine::Font::Default();
  std::size_t mostBytes = 0;
  std::size_t mostSizes = 0;
  // A fixed seed gives the same names on every run, so a failure can be repeated.
  uint32_t draw = 12345;
  for (int round = 0; round < 300; ++round) {
    std::u16string name;
    for (int i = 0; i < 12; ++i) {
      // One step of a linear congruential generator. The arithmetic is unsigned and wraps at 32
      // bits by definition. The low bits of such a generator repeat after short periods, so the
      // next line drops eight of them.
      draw = draw * 1103515245u + 12345u;
      // The result lies between 0x4E00 and 0x656F (0x4E00 + 5999), all CJK ideographs and clear of
      // the surrogate range, so each char16_t is a whole character.
      name += static_cast<char16_t>(0x4E00 + (draw >> 8) % 6000);
    }
    // Runs through 40 sizes, from 60 at round 0 to 138 at round 39, then starts again at 60. In
    // 300 rounds each size comes back at least seven times, with new characters each time.
    label->SetFontSize(60 + (round % 40) * 2);
    label->SetText(engine::ToUtf8(name));
    Step();
    render->CaptureFrame();
    // The peak over all rounds is kept, since a cache that overshoots and then shrinks would look
    // fine if it were read only at the end.
    mostBytes = std::max(mostBytes, font.cachedGlyphBytes());
    mostSizes = std::max(mostSizes, font.openSizes());
  }
  // The slack above the budget is 160 x 160 = 25,600 bytes plus one bitmap record. That is room
  // for a single glyph at one byte a pixel, somewhat larger than the biggest size drawn here, 138.
  EXPECT_LE(mostBytes, engine::Font::kGlyphBudgetBytes + 160u * 160u + sizeof(engine::Font::GlyphBitmap));
  EXPECT_LE(mostSizes, engine::Font::kOpenSizesMax);
  // Guards against an empty pass: a cache that stored nothing would also meet both limits.
  EXPECT_GT(font.cachedGlyphs(), 0u);
}

TEST_F(ProgramTest, TheDebugSwitchTurnsOnOnlyInTheToolsBuild) {
  CommandLine options = CommandLine::Parse({"--debug"});
  // Without the tools, parsing the switch gives an error and the test ends here, before anything
  // is launched with it.
  if (!DebugManager::kToolsBuilt) {
    EXPECT_NE(options.error.find("developer tools"), std::string::npos);
    return;
  }
  Launch({"--debug"});
  EXPECT_TRUE(DebugManager::IsDebugOn());
  // One call flips the flag, so it goes from on to off.
  DebugManager::Instance()->ReverseDebugFlg();
  EXPECT_FALSE(DebugManager::IsDebugOn());
}

TEST_F(ProgramTest, ATapsRayHitsTheOpenDialogsCollider) {
  Launch();
  TouchManager& touch = *TouchManager::Instance();
  DM::Instance()->OpenDialog({DM::PARAM_LIST::DIALOG_TEXT, "確認", DM::PARAM_LIST::CALL_BACK, DMValue([] {})});
  // Gives the opening dialog time to settle before its collider is fetched and touched.
  Step(40);
  engine::GameObject& collider = DM::Instance()->GetDialogCollider()->gameObject();
  program->input().FingerDown(0, ScreenPoint(100, -200));
  // The finger is only queued until a frame runs, so the hit check has to come after this step.
  Step();
  EXPECT_TRUE(touch.CheckHitObject(&collider));
  program->input().FingerUp(0, ScreenPoint(100, -200));
  // Lifting the finger completes the tap, and these frames let the dialog finish closing before
  // its state is read.
  Step(40);
  EXPECT_EQ(DM::Instance()->GetDialogState(), DM::DIALOG_STATE::CLOSE);
}

TEST_F(ProgramTest, ANameFieldOpensItsKeyboardOnATapAndKeepsAllowedCharacters) {
  Launch();
  engine::GameObject* o = engine::GameObject::Create("NameField", &CurrentScreen());
  // The object stays inactive while its touch area, label and delegate are set, so the field first
  // becomes active with all of them in place.
  o->SetActive(false);
  o->transform().SetLocalPosition({0, 200, 0});
  auto* field = o->AddComponent<InputFieldCustom>();
  field->touchArea = {300, 80, 10};
  field->inputText.Reset(engine::GameObject::Create("Label", o)->AddComponent<engine::TextMesh>());
  std::string done;
  field->OnInputDone = [&done](const std::string& text) { done = text; };
  o->SetActive(true);
  Step();

  // The field sits at (0, 200) with a touch area 300 wide. A tap at x = 300 misses it and must
  // open nothing, while the next one, at x = 0, hits its middle.
  Tap(ScreenPoint(300, 200));  // beside the field
  EXPECT_FALSE(engine::TouchScreenKeyboard::Visible());
  Tap(ScreenPoint(0, 200));
  auto keyboard = engine::TouchScreenKeyboard::Visible();
  ASSERT_TRUE(keyboard);
  keyboard->Type("はな");
  Step();
  EXPECT_EQ(field->inputText->text(), "はな|") << "what is typed shows at once, with a caret";
  // The emoji is typed only to be removed: the field holds "はなこ😀" when it is confirmed, and both
  // the delegate and the label must end with "はなこ".
  keyboard->Type("こ😀");
  keyboard->Confirm();
  Step(2);
  EXPECT_EQ(done, "はなこ");
  EXPECT_EQ(field->inputText->text(), "はなこ") << "the cleaned name replaces it, without the caret";
}

TEST_F(ProgramTest, ATournamentWithBothSidesInOneUniformChangesTheOpponents) {
  Launch();
  using Type = SchoolTeamStore::DataType;
  GameSaveData::selectMainGameMode = GameSaveData::MainGameMode::TOURNAMENT;
  SchoolData::SetGenderNo(0, 0, Type::TOURNAMENT_OWN);
  SchoolData::SetGenderNo(0, 0, Type::BATTLE_OPPONENT);
  SchoolData::SetUniformNo(0, 12, Type::TOURNAMENT_OWN);
  SchoolData::SetUniformNo(0, 22, Type::BATTLE_OPPONENT);  // both red for boys
  UniformListManager& uniforms = *CAC::ULM();
  // The premise of the test: numbers 12 and 22 share a colour type for gender 0. If the uniform
  // table changed so that they no longer clashed, the checks below would prove nothing, so the
  // test stops here.
  ASSERT_EQ(uniforms.GetColorTypeNo(12, 0), uniforms.GetColorTypeNo(22, 0));

  uniforms.ChangeEnemyUniformTournament();
  int changed = SchoolData::GetCommonUniformNo(1);
  // A valid replacement differs from both clashing numbers, has another colour type than the
  // player's 12, and is not a uniform that can only be had as a reward.
  EXPECT_NE(changed, 22);
  EXPECT_NE(changed, 12);
  EXPECT_NE(uniforms.GetColorTypeNo(changed, 0), uniforms.GetColorTypeNo(12, 0));
  EXPECT_FALSE(UniformListManager::IsRewardOnlyUniform(changed));
}

TEST_F(ProgramTest, EveryScreenBuildRestoresGravityAndScreenSleepWithVsyncOff) {
  Launch();
  auto* physics = program->engine().GetSystem<engine::PhysicsWorld>();
  auto& sleep = program->devices().screenSleep();
  EXPECT_FALSE(program->engine().GetSystem<engine::RenderSystem>()->backend().vsync());
  // Gravity and screen sleep are first moved away from their normal values. Otherwise the checks
  // after the screen change would pass even if the change restored nothing.
  physics->SetGravity({0, 0, 0});
  sleep.Set(engine::ScreenSleepSetting::NeverSleep);
  ChangeTo(Scene::GAME_SETTING);
  EXPECT_EQ(physics->gravity(), GameDataParams::DEF_GRAVITY);
  EXPECT_EQ(sleep.current(), engine::ScreenSleepSetting::SystemSetting);
}

TEST_F(ProgramTest, AnAdvertIsClosedByATapOnItsCloseButtonAndTheGameDoesNotSeeTheTap) {
  Launch();
  AdManager& ads = *AdManager::instance;
  // Playing is only tried once a video is reported ready; a wait that runs out fails the test here
  // instead of further down.
  ASSERT_TRUE(StepUntil([&ads] { return ads.IsCanPlayVideoAds(true); }));
  bool closed = false;
  ads.PlayVideoAds([&closed](bool) { closed = true; }, true);
  auto* view = program->engine().FindObjectOfType<engine::AdvertPlaceholderView>();
  ASSERT_TRUE(StepUntil([view] { return view->IsBlocking(); }));
  Step(30);
  ASSERT_TRUE(program->SaveScreenshot((dir / "advert-open.png").string()));

  engine::Rect close = view->closeArea();
  // The centre of the close area: with x = 20 and width = 40 the tap lands at x = 40.
  engine::Vector2 tap{close.x + close.width * 0.5f, close.y + close.height * 0.5f};
  program->input().FingerDown(0, tap);
  Step();
  EXPECT_FALSE(TouchManager::Instance()->TouchFlg());  // the advert took the finger
  program->input().FingerUp(0, tap);
  Step();
  EXPECT_FALSE(TouchManager::Instance()->TouchFlg());
  ASSERT_TRUE(StepUntil([view] { return !view->IsBlocking(); }));
  // The delegate must still be silent once the view stops blocking, because the game would take a
  // call as a finished video.
  EXPECT_FALSE(closed) << "a video closed before its reward completes nothing";
  // One more frame is stepped so that the second screenshot is taken after the panel has gone.
  Step();
  ASSERT_TRUE(program->SaveScreenshot((dir / "advert-closed.png").string()));

  auto open = engine::Image::LoadPng((dir / "advert-open.png").string());
  auto after = engine::Image::LoadPng((dir / "advert-closed.png").string());
  ASSERT_TRUE(open && after);
  // The light panel filled the middle of the screen; after the close the title shows there
  // again, so the middle changes.
  EXPECT_GT(open->At(375, 700).r, 0.9f);
  int changed = 0;
  int samples = 0;
  // The grid has 40 rows (300 to 1080) and 28 columns (100 to 640), so 1,120 samples, of which
  // more than 112 must have changed.
  for (int y = 300; y < 1100; y += 20) {
    for (int x = 100; x < 650; x += 20) {
      engine::Color a = open->At(x, y);
      engine::Color b = after->At(x, y);
      // The comparison binds more loosely than the sums, so each sample adds 0 or 1. Channel
      // differences of 0.1, 0.1 and 0.15 add up to 0.35 and count; three of 0.05 give 0.15 and do
      // not.
      changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.3f;
      ++samples;
    }
  }
  EXPECT_GT(changed, samples / 10);
}

}  // namespace

namespace {

// The bottom banner and the game share the screen: the interface camera (and with it every
// screen, dialog and guide bubble) keeps to the design frame above the banner's strip, and
// the banner fills that strip alone.
TEST_F(ProgramTest, TheBottomBannerHasTheStripBelowTheGameToItself) {
  Launch();
  ASSERT_TRUE(StepUntil([this] {
    auto* adverts = program->devices().placeholderAdverts();
    // The advert double can be null, so it is checked before its banner list is read.
    return adverts && !adverts->banners().empty();
  }, 1200)) << "the title shows the bottom banner";
  const float strip = static_cast<float>(quorvel::Program::BannerStrip());
  ASSERT_GT(strip, 80.0f);
  engine::Camera* ui = GlobalCameraManager::Instance()->GetMainCamera<engine::Camera>();
  ASSERT_NE(ui, nullptr);
  engine::Rect game = ui->pixelRect();
  EXPECT_NEAR(game.y, strip, 0.5f) << "the design frame starts where the strip ends";
  EXPECT_NEAR(game.height, 1334.0f, 0.5f) << "at its full size";
  EXPECT_NEAR(game.width, 750.0f, 0.5f);
  // The lowest design row and the banner's top row, as pixels from the top of the screen.
  engine::AdvertPlaceholderLayout layout;
  layout.screen = {750.0f, static_cast<float>(quorvel::Program::ScreenHeight())};
  engine::Rect banner = layout.Banner(engine::AdvertPosition::Bottom);
  // The camera rectangle counts y from the bottom and the layout from the top, hence the
  // subtraction. On a screen 1434 high with a strip of 100, the game would end at row 1334, and
  // the banner could start no higher than 1333.5.
  EXPECT_GE(banner.y + 0.5f, layout.screen.y - game.y);
  Step(30);
  ASSERT_TRUE(program->SaveScreenshot((dir / "banner-strip.png").string()));
  auto frame = engine::Image::LoadPng((dir / "banner-strip.png").string());
  ASSERT_TRUE(frame);
  // Image rows count from the top. With those same numbers this samples row 1384, halfway down the
  // strip, and the next line row 1332, two pixels above it.
  const engine::Color inStrip = frame->At(20, static_cast<int>(layout.screen.y - strip * 0.5f));
  const engine::Color above = frame->At(20, static_cast<int>(layout.screen.y - strip - 2.0f));
  EXPECT_NE(inStrip.ToRGBA32(), above.ToRGBA32()) << "the banner is drawn in its strip, the game above it";
  EXPECT_GT(inStrip.r, 0.8f) << "the banner's light grey";
}

}  // namespace
