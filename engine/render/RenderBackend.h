#pragma once

namespace engine {

class Engine;
struct Image;

// Where finished frames go. The render system draws each frame into an image of the screen
// size (Screen::width() × Screen::height()) and hands it to the backend.
class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  // False when frames are never shown: the render system then skips drawing altogether.
  virtual bool wantsFrames() const { return true; }
  virtual void Present(const Image& /*frame*/) {}
  // Called once a frame while input is sampled: window events that concern the renderer.
  virtual void PollEvents(Engine& /*engine*/) {}

  // Whether presenting waits for the display's refresh. A backend that shows nothing only keeps
  // the setting.
  void SetVSync(bool on) {
    vsync_ = on;
    ApplyVSync(on);
  }
  bool vsync() const { return vsync_; }

 protected:
  virtual void ApplyVSync(bool /*on*/) {}

 private:
  bool vsync_ = true;
};

}  // namespace engine
