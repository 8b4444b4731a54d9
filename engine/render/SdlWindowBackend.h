#pragma once
#include <atomic>
#include <memory>
#include <string>

#include "engine/render/RenderBackend.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;
union SDL_Event;

namespace engine {

// A portrait SDL2 window showing each software-drawn frame as a streaming texture, scaled to
// the window with the screen's aspect kept (bars fill the rest). Because the renderer has a
// logical size equal to the screen, SDL reports mouse positions in screen pixels (top-left
// origin, y down: flip with Screen::height() - y). Closing the window or a quit event asks the
// engine to quit. Events are only watched here, never taken off the queue, so the input module
// still receives all of them.
class SdlWindowBackend : public RenderBackend {
 public:
  struct Options {
    std::string title = "Quorvel";
    int screenWidth = 750;
    int screenHeight = 1334;
    // Window size in desktop pixels; 0 fits the screen's aspect into most of the display height.
    int windowWidth = 0;
    int windowHeight = 0;
    bool vsync = true;
  };

  // Null (with a log line) when no window can be opened, e.g. without a display.
  static std::unique_ptr<SdlWindowBackend> Create(const Options& options);
  ~SdlWindowBackend() override;
  SdlWindowBackend(const SdlWindowBackend&) = delete;
  SdlWindowBackend& operator=(const SdlWindowBackend&) = delete;

  void Present(const Image& frame) override;
  void PollEvents(Engine& engine) override;
  bool closeRequested() const { return closeRequested_; }

 protected:
  void ApplyVSync(bool on) override;

 private:
  SdlWindowBackend() = default;
  static int WatchEvent(void* self, SDL_Event* event);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int textureWidth_ = 0;
  int textureHeight_ = 0;
  bool videoStarted_ = false;
  bool watching_ = false;
  std::atomic<bool> closeRequested_{false};
};

}  // namespace engine
