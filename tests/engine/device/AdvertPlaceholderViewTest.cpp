/*
 * Runs the placeholder advert and offerwall SDKs in a headless engine and checks what their view
 * draws and which taps it takes. A typical test asks an SDK for something, steps frames until its
 * simulated delay has passed, then taps the view, reads pixels of the last frame or counts the
 * events received. Two coordinate systems meet here: layout rectangles and pixels count y down
 * from the top, whereas taps count y up from the bottom.
 */
#include "engine/device/AdvertPlaceholderView.h"
#include "engine/core/BuildPaths.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/device/FilePicturesFolder.h"
#include "engine/device/PlaceholderAdvertSdk.h"
#include "engine/device/PlaceholderOfferwallSdk.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {

constexpr int kWidth = 150;
constexpr int kHeight = 266;

// A headless engine with an interface camera (one unit a pixel), the placeholder SDKs and
// their view.
class AdvertPlaceholderViewTest : public ::testing::Test {
 protected:
  // engine must stay declared before render: members are initialised in declaration order, and the
  // initialiser of render already uses engine.
  AdvertPlaceholderViewTest()
      : render(engine.AddSystem(
            std::make_unique<RenderSystem>(engine, std::make_unique<OffscreenBackend>(kWidth, kHeight)))) {
    GameObject* cam = GameObject::Create("ui camera");
    cam->transform().SetPosition({0, 0, -10});
    Camera* camera = cam->AddComponent<Camera>();
    camera->SetOrthographic(true);
    // The size is half the visible height: 133 units each way cover 266 pixels, so one unit is one
    // pixel.
    camera->SetOrthographicSize(kHeight * 0.5f);
    camera->SetBackgroundColor(Color::white());
    view = AdvertPlaceholderView::Create(&adverts, &offerwall);
    // Subscribed before Initialise so that no event from the start-up is missed.
    adverts.Subscribe([this](const AdvertEvent& e) { events.push_back(e); });
    adverts.Initialise({});
  }

  // Steps whole frames of 1/60 s until `seconds` have passed.
  void Run(double seconds) { engine.StepFrames(static_cast<int>(seconds * 60.0 + 0.5)); }
  int Count(AdvertEventType type) const {
    return static_cast<int>(std::count_if(events.begin(), events.end(), [type](const auto& e) { return e.type == type; }));
  }
  Color PixelAt(Vector2 topLeftPixel) const {
    return render->lastFrame().At(static_cast<int>(topLeftPixel.x), static_cast<int>(topLeftPixel.y));
  }
  // The close area is already in tap coordinates, so its centre goes to HandleTap without turning
  // y over.
  Vector2 CloseTap() const { return view->closeArea().center(); }

  Engine engine;
  RenderSystem* render;
  PlaceholderAdvertSdk adverts;
  PlaceholderOfferwallSdk offerwall;
  AdvertPlaceholderView* view = nullptr;
  std::vector<AdvertEvent> events;
};

TEST_F(AdvertPlaceholderViewTest, ARewardedVideoShowsClosesByItsButtonAndPaysOnce) {
  Run(adverts.timing().initialise);
  adverts.Load(AdvertKind::Rewarded, "r1");
  Run(adverts.timing().load);
  ASSERT_TRUE(adverts.IsReady(AdvertKind::Rewarded, "r1"));
  EXPECT_FALSE(view->IsBlocking());
  EXPECT_FALSE(view->HandleTap(CloseTap()));

  adverts.Show(AdvertKind::Rewarded, "r1");
  // The extra 0.1 s goes past the end of the video, so Completed has been sent before the panel is
  // closed.
  Run(adverts.timing().show + adverts.timing().videoLength + 0.1);
  EXPECT_TRUE(view->IsBlocking());
  EXPECT_EQ(Count(AdvertEventType::Completed), 1);

  EXPECT_TRUE(view->HandleTap(CloseTap()));
  // The panel is gone at once: a second tap reaches the game, and closing again does nothing.
  EXPECT_FALSE(view->HandleTap(CloseTap()));
  EXPECT_FALSE(adverts.Close());
  // A further second gives a late or repeated event time to arrive before the counts are checked.
  Run(1.0);
  EXPECT_FALSE(view->IsBlocking());
  EXPECT_FALSE(view->HandleTap(CloseTap()));
  EXPECT_EQ(Count(AdvertEventType::Completed), 1);
  EXPECT_EQ(Count(AdvertEventType::Closed), 1);
}

TEST_F(AdvertPlaceholderViewTest, AdvertsKeepTheirPaceWhileTheGameIsPaused) {
  // With a scale of 0 game time stands still, so initialising can finish only if the SDK runs on
  // unscaled time.
  Time::SetTimeScale(0.0f);
  Run(adverts.timing().initialise);
  EXPECT_TRUE(adverts.IsInitialised());
  // The scale is static state, not part of the fixture, so the test puts it back itself.
  Time::SetTimeScale(1.0f);
}

TEST_F(AdvertPlaceholderViewTest, TheOpenPanelDimsTheScreenAndDrawsItsCloseButton) {
  Run(adverts.timing().initialise);
  adverts.Load(AdvertKind::Interstitial, "i1");
  adverts.ShowBanner("b1", AdvertPosition::Bottom);
  Run(adverts.timing().load);
  AdvertPlaceholderLayout layout = view->layout();
  Vector2 bannerCentre = layout.Banner(AdvertPosition::Bottom).center();
  EXPECT_LT(PixelAt(bannerCentre).r, 0.95f);  // the banner strip is drawn
  EXPECT_EQ(PixelAt({2, 2}).ToRGBA32(), Color::white().ToRGBA32());

  adverts.Show(AdvertKind::Interstitial, "i1");
  Run(0.1);
  Rect close = layout.CloseButton();
  Color backdrop = PixelAt({2, 2});
  Color panel = PixelAt(layout.Panel().center());
  Color closeCorner = PixelAt({close.x + 2, close.y + close.height * 0.5f});
  // The white background is darkened to about 0.4 behind the panel, while the panel itself stays
  // nearly white.
  EXPECT_NEAR(backdrop.r, 0.4f, 0.02f);
  EXPECT_GT(panel.r, 0.9f);
  EXPECT_LT(closeCorner.r, 0.3f);

  // The frame with the panel is kept as a test artifact through the pictures folder.
  FilePicturesFolder pictures((std::filesystem::path(engine::BuildPaths::TestOutputDir()) / "device").string());
  ASSERT_TRUE(pictures.EnsureExists());
  auto saved = pictures.Save(render->lastFrame(), "advert_placeholder.png");
  ASSERT_TRUE(saved.has_value());
  EXPECT_TRUE(Image::LoadPng(*saved).has_value());

  view->HandleTap(CloseTap());
  Run(0.1);
  EXPECT_EQ(PixelAt({2, 2}).ToRGBA32(), Color::white().ToRGBA32());
}

// A medium rectangle is a framed card with the advert's word in its middle, not a bare block.
TEST_F(AdvertPlaceholderViewTest, AMediumRectangleIsAFramedCardWithItsLabel) {
  view->SetLabelImage(std::make_shared<const Image>(40, 20, Color::black()));
  Run(adverts.timing().initialise);
  adverts.ShowMediumRectangle("m1", AdvertPosition::Top);
  Run(0.1);
  Rect r = view->layout().MediumRectangle(AdvertPosition::Top);
  Color edge = PixelAt({r.center().x, r.y + 0.5f});
  // Taken off centre to read the card's own fill; the black label image covers the centre.
  Color inside = PixelAt({r.x + r.width * 0.1f, r.y + r.height * 0.2f});
  Color label = PixelAt(r.center());
  EXPECT_LT(edge.r, 0.7f);
  EXPECT_GT(inside.r, 0.9f);
  EXPECT_LT(label.r, 0.1f);
  EXPECT_EQ(PixelAt({r.center().x, r.yMax() + 2}).ToRGBA32(), Color::white().ToRGBA32()) << "nothing below its box";
}

TEST_F(AdvertPlaceholderViewTest, TapsOnTheOfferwallPanelEarnAndItsCloseButtonDismisses) {
  offerwall.Connect({});
  // Waits only if Connect did not finish at once; Run(0.0) steps no frames.
  Run(offerwall.IsConnected() ? 0.0 : 0.5);
  offerwall.RequestContent("wall");
  Run(0.5);
  offerwall.ShowContent("wall");
  Run(0.2);
  AdvertPlaceholderLayout layout = view->layout();
  Vector2 panelCentre = layout.Panel().center();
  // y is turned over from layout to tap coordinates. This one tap earns the whole balance of 10
  // checked below.
  EXPECT_TRUE(view->HandleTap({panelCentre.x, kHeight - panelCentre.y}));
  EXPECT_TRUE(view->HandleTap({1, 1}));  // outside the panel: taken, no effect
  EXPECT_EQ(offerwall.balance(), 10);
  view->HandleTap(CloseTap());
  Run(0.2);
  EXPECT_FALSE(offerwall.IsShowing());
}

TEST_F(AdvertPlaceholderViewTest, TheViewSurvivesASceneLoad) {
  // The next scene creates nothing, so a view found after the load is the one the fixture made.
  engine.RegisterScene("next", [] {});
  engine.LoadSceneNow("next");
  EXPECT_NE(engine.FindObjectOfType<AdvertPlaceholderView>(), nullptr);
}

}  // namespace
}  // namespace engine
