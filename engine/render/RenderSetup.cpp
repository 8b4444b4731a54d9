/*
 * Turns a setup into a working render system: the backend is built first, since the system's
 * constructor takes ownership of it, and the engine is then given the system.
 */
#include "engine/render/RenderSetup.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/NullBackend.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlWindowBackend.h"

namespace engine {
namespace {

std::unique_ptr<RenderBackend> MakeBackend(const RenderSetup& setup) {
  switch (setup.backend) {
    case RenderBackendKind::None:
      return std::make_unique<NullBackend>(setup.screenWidth, setup.screenHeight);
    case RenderBackendKind::Window: {
      SdlWindowBackend::Options options;
      options.title = setup.windowTitle;
      options.screenWidth = setup.screenWidth;
      options.screenHeight = setup.screenHeight;
      // An empty result falls through to the break, not to an error, so a windowless machine still
      // gets frames of the same size.
      if (auto window = SdlWindowBackend::Create(options)) return window;
      Log::Write("RenderSystem", "no window could be opened: rendering offscreen");
      break;
    }
    case RenderBackendKind::Offscreen:
      break;
  }
  // Shared by the offscreen choice and a failed window, so the system gets a backend either way.
  return std::make_unique<OffscreenBackend>(setup.screenWidth, setup.screenHeight);
}

}  // namespace

RenderSystem& InstallRenderSystem(Engine& engine, const RenderSetup& setup) {
  return *engine.AddSystem(std::make_unique<RenderSystem>(engine, MakeBackend(setup)));
}

}  // namespace engine
