#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Image.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class Camera;
class Drawable;
class Engine;
class FramePreparer;
class MeshRenderer;
class ThreadPool;

// Draws the frame: every live camera in ascending depth, each clearing as its flags say. A
// perspective camera draws the meshes its culling mask sees (z-buffered, opaque queues first,
// transparent ones far to near), then the drawables it sees (far to near by camera depth, then
// sorting order).
// Cameras drawn later paint over earlier ones, so an interface camera of higher depth that
// clears only depth lies over the 3D view.
// An orthographic camera (the interface) draws by sorting order first and depth only among equal
// orders, as a 2D toolkit layers its pictures, and draws its meshes in that same order: a model
// stands just above the nearest picture it hangs under (its card or panel) and below anything
// sorted after that picture, so a dimmer or pop-up covers it whatever its depth.
class RenderSystem : public EngineSystem {
 public:
  RenderSystem(Engine& engine, std::unique_ptr<RenderBackend> backend);
  ~RenderSystem() override;

  // Drawables and mesh renderers join while they are live (OnEnable) and leave when they stop
  // (OnDisable and their destructor). They work with or without a render system present.
  static void Register(Drawable& drawable);
  static void Unregister(Drawable& drawable);
  static void Register(MeshRenderer& renderer);
  static void Unregister(MeshRenderer& renderer);
  static void Register(FramePreparer& preparer);
  static void Unregister(FramePreparer& preparer);

  void SampleInput() override;
  void Render() override;

  // Draws the scene as it stands now into an image of the screen size. The image is the render
  // system's own, drawn over by the next capture: copy it to keep it.
  const Image& CaptureFrame();
  bool SaveScreenshot(const std::string& path);
  // The frame the last Render() drew (empty with a backend that wants no frames).
  const Image& lastFrame() const { return frame_; }

  RenderBackend& backend() { return *backend_; }
  Engine& engine() { return engine_; }

  // One directional light for lambert shading; `ambient` lights the side facing away.
  void SetLight(Vector3 direction, float ambient);

  // How many threads fill the meshes (ThreadPool::DefaultThreadCount() unless set; at least
  // one). The picture is the same for any number.
  void SetRenderThreads(int threads);
  int renderThreads() const { return threads_; }

 private:
  void PrepareFrame();
  void RenderInto(Image& target);
  // `covered`: what a later interface camera paints over, left undrawn here.
  void DrawCamera(Rasterizer& rasterizer, const Camera& camera, const std::vector<DepthBox>& covered);
  void DrawMeshes(Rasterizer& rasterizer, const Camera& camera, const std::vector<DepthBox>& hidden);
  void DrawDrawables(Rasterizer& rasterizer, const Camera& camera);
  void DrawLayered(Rasterizer& rasterizer, const Camera& camera);

  Engine& engine_;
  std::unique_ptr<RenderBackend> backend_;
  Image frame_;
  // Captures draw into this one, kept so a capture neither allocates nor clears 4 MB.
  Image capture_;
  std::vector<float> depth_;
  std::vector<float> blockDepths_;  // the rasterizer's per-block depths, kept between frames
  DepthBox depthWritten_;           // where depth_ may hold depth the last frame left
  int depthWidth_ = 0;              // the row length depth_ was last drawn with
  int threads_;
  // Started on the first frame drawn, so headless runs that draw nothing start no threads.
  std::unique_ptr<ThreadPool> pool_;
  std::vector<RasterSegment> segments_;
  Vector3 lightDirection_;
  float ambient_ = 0.6f;
};

}  // namespace engine
