/*
 * Takes a window backend through an ordinary frame and then a quit event, which travels from SDL's
 * queue through the backend to the engine's quit flag.
 */
#include "engine/render/SdlWindowBackend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "RenderTestScene.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

// Selects SDL's dummy video driver while it lives, so no display is needed.
class DummyVideo {
 public:
  DummyVideo() {
    // Copied into a string, because the setenv below may invalidate the pointer getenv returned.
    if (const char* old = std::getenv("SDL_VIDEODRIVER")) previous_ = old;
    setenv("SDL_VIDEODRIVER", "dummy", 1);
  }
  ~DummyVideo() {
    if (previous_.empty()) unsetenv("SDL_VIDEODRIVER");
    else setenv("SDL_VIDEODRIVER", previous_.c_str(), 1);
  }

 private:
  std::string previous_;
};

TEST(SdlWindowBackendTest, PresentsFramesAndTurnsAQuitEventIntoAQuitRequest) {
  // Declared first: SDL reads the variable when its video starts, and locals die in reverse order,
  // so it is restored last.
  DummyVideo video;
  SdlWindowBackend::Options options;
  options.screenWidth = 90;
  options.screenHeight = 160;
  options.windowWidth = 45;
  options.windowHeight = 80;
  options.vsync = false;
  auto backend = SdlWindowBackend::Create(options);
  if (!backend) GTEST_SKIP() << "no SDL video driver here";
  // The screen reports the 90 × 160 drawing size, not the 45 × 80 window.
  EXPECT_EQ(Screen::width(), 90);
  EXPECT_EQ(Screen::height(), 160);

  Engine engine;
  // Taken before the move below, which empties backend; the engine's render system owns the object
  // from then on.
  auto* raw = backend.get();
  auto* render = engine.AddSystem(std::make_unique<RenderSystem>(engine, std::move(backend)));
  GameObject::Create("cam")->AddComponent<Camera>();
  engine.Step(1.0f / 60.0f);
  EXPECT_EQ(render->lastFrame().width, 90);
  EXPECT_FALSE(engine.quitRequested());

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  // Asking must not use up the request, since the next step still has to pass it on.
  EXPECT_TRUE(raw->closeRequested());
  engine.Step(1.0f / 60.0f);
  EXPECT_TRUE(engine.quitRequested());
  SDL_FlushEvent(SDL_QUIT);  // leave the queue as we found it
}

}  // namespace
}  // namespace engine
