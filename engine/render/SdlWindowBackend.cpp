/*
 * Shows finished frames in an SDL window and turns a close or quit event into a request for the
 * engine to stop. Create builds the parts in order (video, window, renderer, event watch) and
 * publishes the screen size last, when nothing can fail any more. After that Present copies each
 * frame into one reused texture, while WatchEvent raises a flag that PollEvents passes on.
 */
#include "engine/render/SdlWindowBackend.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

// Needs screenHeight of at least 1, since it divides by it. On a 1080-line display a 750x1334
// screen gets 1080 * 85 / 100 = 918 lines and 918 * 750 / 1334 = 516 columns. Setting only one
// window dimension has no effect: both are then worked out here.
void FitWindow(SdlWindowBackend::Options& o) {
  if (o.windowWidth > 0 && o.windowHeight > 0) return;
  SDL_DisplayMode mode;
  int available = SDL_GetDesktopDisplayMode(0, &mode) == 0 ? mode.h * 85 / 100 : o.screenHeight / 2;
  o.windowHeight = std::max(200, std::min(o.screenHeight, available));
  o.windowWidth = std::max(1, o.windowHeight * o.screenWidth / o.screenHeight);
}

}  // namespace

std::unique_ptr<SdlWindowBackend> SdlWindowBackend::Create(const Options& requested) {
  // Each early return below destroys this half-built object, and the destructor releases just the
  // parts that were made.
  std::unique_ptr<SdlWindowBackend> backend(new SdlWindowBackend());
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Write("SdlWindowBackend", std::string("no video: ") + SDL_GetError());
    return nullptr;
  }
  backend->videoStarted_ = true;
  Options o = requested;
  o.screenWidth = std::max(1, o.screenWidth);
  o.screenHeight = std::max(1, o.screenHeight);
  FitWindow(o);
  backend->window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.windowWidth,
                                      o.windowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!backend->window_) {
    Log::Write("SdlWindowBackend", std::string("no window: ") + SDL_GetError());
    return nullptr;
  }
  Uint32 flags = o.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  backend->renderer_ = SDL_CreateRenderer(backend->window_, -1, flags);
  if (!backend->renderer_) backend->renderer_ = SDL_CreateRenderer(backend->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!backend->renderer_) {
    Log::Write("SdlWindowBackend", std::string("no renderer: ") + SDL_GetError());
    return nullptr;
  }
  backend->SetVSync(o.vsync);
  // SDL reads this hint when a texture is created, so it has to be set before the first Present.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_RenderSetLogicalSize(backend->renderer_, o.screenWidth, o.screenHeight);
  // SDL keeps this raw pointer, so the destructor removes the watch before anything else goes.
  SDL_AddEventWatch(&SdlWindowBackend::WatchEvent, backend.get());
  backend->watching_ = true;
  Screen::SetSize(o.screenWidth, o.screenHeight);
  return backend;
}

SdlWindowBackend::~SdlWindowBackend() {
  if (watching_) SDL_DelEventWatch(&SdlWindowBackend::WatchEvent, this);
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// SDL may call this from whichever thread adds the event, which is why the flag is atomic. SDL
// ignores a watcher's return value.
int SdlWindowBackend::WatchEvent(void* self, SDL_Event* event) {
  auto* backend = static_cast<SdlWindowBackend*>(self);
  bool closing = event->type == SDL_QUIT ||
                 (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_CLOSE &&
                  event->window.windowID == SDL_GetWindowID(backend->window_));
  if (closing) backend->closeRequested_ = true;
  return 0;
}

void SdlWindowBackend::ApplyVSync(bool on) {
  if (renderer_) SDL_RenderSetVSync(renderer_, on ? 1 : 0);
}

void SdlWindowBackend::PollEvents(Engine& engine) {
  SDL_PumpEvents();
  if (closeRequested_) engine.RequestQuit();
}

void SdlWindowBackend::Present(const Image& frame) {
  if (frame.empty()) return;
  if (!texture_ || textureWidth_ != frame.width || textureHeight_ != frame.height) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, frame.width,
                                 frame.height);
    // A failed creation leaves texture_ null, so the next frame tries again.
    if (!texture_) {
      Log::Write("SdlWindowBackend", std::string("no texture: ") + SDL_GetError());
      return;
    }
    textureWidth_ = frame.width;
    textureHeight_ = frame.height;
  }
  SDL_UpdateTexture(texture_, nullptr, frame.rgba.data(), frame.width * 4);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

}  // namespace engine
