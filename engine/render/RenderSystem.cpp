#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ThreadPool.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/FrameCanvas.h"
#include "engine/render/FramePreparer.h"
#include "engine/render/InterfaceCover.h"
#include "engine/render/MeshPass.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

template <class T>
std::vector<T*>& Registry() {
  static std::vector<T*> items;
  return items;
}

template <class T>
void Add(T& item) {
  auto& all = Registry<T>();
  if (std::find(all.begin(), all.end(), &item) == all.end()) all.push_back(&item);
}

template <class T>
void Remove(T& item) {
  auto& all = Registry<T>();
  all.erase(std::remove(all.begin(), all.end(), &item), all.end());
}

// The camera's rectangle in image pixels (rows from the top), end exclusive.
struct PixelBox {
  int x0, y0, x1, y1;
};

PixelBox ImageBox(const Camera& camera, int imageHeight) {
  Rect r = camera.pixelRect();
  int x0 = static_cast<int>(std::lround(r.x)), x1 = static_cast<int>(std::lround(r.xMax()));
  int y0 = imageHeight - static_cast<int>(std::lround(r.yMax()));
  int y1 = imageHeight - static_cast<int>(std::lround(r.y));
  return {x0, y0, x1, y1};
}

// Black over the image but for `keep` (empty when nothing is kept), in up to four rectangles
// around it, with the scissor left over the whole image.
void ClearBlackAround(Rasterizer& rasterizer, PixelBox keep, int width, int height) {
  keep.x0 = std::clamp(keep.x0, 0, width);
  keep.x1 = std::clamp(keep.x1, keep.x0, width);
  keep.y0 = std::clamp(keep.y0, 0, height);
  keep.y1 = std::clamp(keep.y1, keep.y0, height);
  if (keep.x0 == keep.x1 || keep.y0 == keep.y1) keep = {0, 0, 0, 0};
  const PixelBox around[] = {{0, 0, width, keep.y0},
                             {0, keep.y1, width, height},
                             {0, keep.y0, keep.x0, keep.y1},
                             {keep.x1, keep.y0, width, keep.y1}};
  for (const PixelBox& box : around) {
    if (box.x0 >= box.x1 || box.y0 >= box.y1) continue;
    rasterizer.SetScissor(box.x0, box.y0, box.x1, box.y1);
    rasterizer.ClearColor(Color::black());
  }
  rasterizer.SetScissor(0, 0, width, height);
}

}  // namespace

RenderSystem::RenderSystem(Engine& engine, std::unique_ptr<RenderBackend> backend)
    : engine_(engine),
      backend_(std::move(backend)),
      threads_(ThreadPool::DefaultThreadCount()),
      lightDirection_(Vector3(-0.4f, -1.0f, 0.5f).Normalized()) {}

RenderSystem::~RenderSystem() = default;

void RenderSystem::Register(Drawable& drawable) { Add(drawable); }
void RenderSystem::Unregister(Drawable& drawable) { Remove(drawable); }
void RenderSystem::Register(MeshRenderer& renderer) { Add(renderer); }
void RenderSystem::Unregister(MeshRenderer& renderer) { Remove(renderer); }
void RenderSystem::Register(FramePreparer& preparer) { Add(preparer); }
void RenderSystem::Unregister(FramePreparer& preparer) { Remove(preparer); }

void RenderSystem::SetLight(Vector3 direction, float ambient) {
  lightDirection_ = direction.Normalized();
  ambient_ = Mathf::Clamp01(ambient);
}

void RenderSystem::SetRenderThreads(int threads) {
  threads_ = std::max(1, threads);
  pool_.reset();
}

void RenderSystem::SampleInput() { backend_->PollEvents(engine_); }

void RenderSystem::Render() {
  if (!backend_->wantsFrames()) return;
  RenderInto(frame_);
  backend_->Present(frame_);
}

const Image& RenderSystem::CaptureFrame() {
  RenderInto(capture_);
  return capture_;
}

bool RenderSystem::SaveScreenshot(const std::string& path) { return CaptureFrame().SavePng(path); }

// By index, so a preparer that wakes another (which joins the list) leaves the walk valid.
void RenderSystem::PrepareFrame() {
  auto& all = Registry<FramePreparer>();
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (&all[i]->gameObject().engine() == &engine_) all[i]->PrepareFrame();
  }
}

void RenderSystem::RenderInto(Image& target) {
  PrepareFrame();
  if (target.width != Screen::width() || target.height != Screen::height()) {
    target = Image(Screen::width(), Screen::height());
  }
  const auto pixels = static_cast<std::size_t>(target.width) * target.height;
  if (depth_.size() != pixels || depthWidth_ != target.width) {
    depth_.resize(pixels);
    depthWidth_ = target.width;
    depthWritten_ = {0, 0, target.width, target.height};
  }
  if (!pool_) pool_ = std::make_unique<ThreadPool>(threads_);
  Rasterizer rasterizer(target, depth_, pool_.get(), &blockDepths_, &depthWritten_);
  std::vector<Camera*> cameras = Camera::CamerasOf(engine_);
  // What no camera covers is black; skipped when the first camera clears the whole screen.
  bool firstClearsAll = !cameras.empty() && cameras[0]->rect() == Rect(0, 0, 1, 1) &&
                        (cameras[0]->clearFlags() == CameraClearFlags::SolidColor ||
                         cameras[0]->clearFlags() == CameraClearFlags::Skybox);
  if (!firstClearsAll) {
    // Where the first camera clears colour itself (the game's cameras keep to the design frame,
    // with an advert strip below), only the rest is cleared here.
    const bool firstClearsColour = !cameras.empty() && (cameras[0]->clearFlags() == CameraClearFlags::SolidColor ||
                                                        cameras[0]->clearFlags() == CameraClearFlags::Skybox);
    ClearBlackAround(rasterizer, firstClearsColour ? ImageBox(*cameras[0], Screen::height()) : PixelBox{0, 0, 0, 0},
                     target.width, target.height);
    rasterizer.ClearDepth();
  }
  const InterfaceCover cover(cameras, Registry<Drawable>(), engine_, target.width, target.height);
  for (std::size_t i = 0; i < cameras.size(); ++i) DrawCamera(rasterizer, *cameras[i], cover.Under(i));
}

void RenderSystem::DrawCamera(Rasterizer& rasterizer, const Camera& camera, const std::vector<DepthBox>& covered) {
  PixelBox box = ImageBox(camera, Screen::height());
  rasterizer.SetScissor(box.x0, box.y0, box.x1, box.y1);
  rasterizer.SetView(camera.view());
  switch (camera.clearFlags()) {
    case CameraClearFlags::Skybox:
    case CameraClearFlags::SolidColor:
      rasterizer.ClearColor(camera.backgroundColor());
      rasterizer.ClearDepth();
      break;
    case CameraClearFlags::Depth:
      rasterizer.ClearDepth();
      break;
    case CameraClearFlags::Nothing:
      break;
  }
  for (const DepthBox& box : covered) rasterizer.Hide(box);
  if (camera.orthographic()) {
    DrawLayered(rasterizer, camera);
    return;
  }
  DrawMeshes(rasterizer, camera, covered);
  DrawDrawables(rasterizer, camera);
}

void RenderSystem::DrawMeshes(Rasterizer& rasterizer, const Camera& camera, const std::vector<DepthBox>& hidden) {
  std::vector<MeshRenderer*> seen;
  for (MeshRenderer* r : Registry<MeshRenderer>()) {
    GameObject& object = r->gameObject();
    if (&object.engine() == &engine_ && camera.SeesLayer(object.layer())) seen.push_back(r);
  }
  MeshPass(rasterizer, lightDirection_, ambient_, *pool_, segments_).Draw(seen, hidden);
}

void RenderSystem::DrawDrawables(Rasterizer& rasterizer, const Camera& camera) {
  struct Entry {
    Drawable* drawable;
    float depth;
    int order;
  };
  // Depth on a fine grid, so objects on one plane tie exactly despite rounding and their
  // sorting order decides.
  auto depthKey = [](float z) { return std::round(z * 1e4f); };
  CameraView view = rasterizer.view();
  std::vector<Entry> entries;
  for (Drawable* d : Registry<Drawable>()) {
    GameObject& object = d->drawableObject();
    if (&object.engine() != &engine_ || !camera.SeesLayer(object.layer())) continue;
    entries.push_back({d, depthKey(view.ToCameraSpace(object.transform().position()).z), d->sortingOrder()});
  }
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.order < b.order;
  });
  FrameCanvas canvas(rasterizer, camera);
  for (const Entry& e : entries) e.drawable->Draw(canvas);
}

namespace {

// Depth on a fine grid, so objects on one plane tie exactly despite rounding and their sorting
// order decides.
float DepthKey(const CameraView& view, const GameObject& object) {
  return std::round(view.ToCameraSpace(object.transform().position()).z * 1e4f);
}

struct ModelBase {
  const GameObject* object;
  int order;
};

// Where a model stands among the pictures: on the nearest ancestor carrying a drawable (its card
// or panel); failing that, above the highest of the pictures beside it under the nearest ancestor
// that holds any (the buttons and panels of the form it belongs to).
ModelBase BaseOf(const GameObject& object) {
  for (const Transform* t = object.transform().parent(); t; t = t->parent()) {
    const GameObject& level = t->gameObject();
    if (const Drawable* own = level.GetComponent<Drawable>()) return {&level, own->sortingOrder()};
    const Drawable* highest = nullptr;
    for (const auto& child : level.children()) {
      const Drawable* d = child->activeSelf() ? child->GetComponent<Drawable>() : nullptr;
      if (d && (!highest || d->sortingOrder() > highest->sortingOrder())) highest = d;
    }
    if (highest) return {&highest->drawableObject(), highest->sortingOrder()};
  }
  return {&object, 0};
}

}  // namespace

void RenderSystem::DrawLayered(Rasterizer& rasterizer, const Camera& camera) {
  struct Entry {
    Drawable* drawable;
    MeshRenderer* mesh;
    float depth;
    int order;
  };
  CameraView view = rasterizer.view();
  std::vector<Entry> entries;
  for (Drawable* d : Registry<Drawable>()) {
    GameObject& object = d->drawableObject();
    if (&object.engine() != &engine_ || !camera.SeesLayer(object.layer())) continue;
    entries.push_back({d, nullptr, DepthKey(view, object), d->sortingOrder()});
  }
  for (MeshRenderer* r : Registry<MeshRenderer>()) {
    GameObject& object = r->gameObject();
    if (&object.engine() != &engine_ || !camera.SeesLayer(object.layer())) continue;
    const ModelBase base = BaseOf(object);
    entries.push_back({nullptr, r, DepthKey(view, *base.object), base.order});
  }
  // By sorting order, then far to near; a model after the pictures it ties with.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.order != b.order) return a.order < b.order;
    if (a.depth != b.depth) return a.depth > b.depth;
    return !a.mesh && b.mesh;
  });
  FrameCanvas canvas(rasterizer, camera);
  std::vector<MeshRenderer*> batch;
  auto flush = [&] {
    if (batch.empty()) return;
    MeshPass(rasterizer, lightDirection_, ambient_, *pool_, segments_).Draw(batch, {});
    batch.clear();
    // What is sorted after the models draws over them, nearer or not.
    rasterizer.ClearDepth();
  };
  for (const Entry& e : entries) {
    if (e.mesh) {
      batch.push_back(e.mesh);
      continue;
    }
    flush();
    e.drawable->Draw(canvas);
  }
  flush();
}

}  // namespace engine
