/*
 * Draws the placeholder adverts and the offerwall panel as flat quads, steps both SDKs' clocks and
 * turns taps into close or click calls. Draw stores the layout and camera in layout_ and
 * drawingFor_ first, because the drawing helpers read them on the way through ToWorld. Layout
 * rectangles count y down from the top, while taps and closeArea count it up from the bottom, so y
 * is flipped against the screen height wherever the two meet.
 */
#include "engine/device/AdvertPlaceholderView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/device/PlaceholderAdvertSdk.h"
#include "engine/device/PlaceholderOfferwallSdk.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

constexpr Color kBackdrop{0.0f, 0.0f, 0.0f, 0.6f};
constexpr Color kPanel{0.97f, 0.96f, 0.93f, 1.0f};
constexpr Color kHeader{0.93f, 0.51f, 0.16f, 1.0f};
constexpr Color kOfferwallHeader{0.20f, 0.62f, 0.38f, 1.0f};
constexpr Color kCloseButton{0.22f, 0.22f, 0.24f, 1.0f};
constexpr Color kTrack{0.80f, 0.80f, 0.80f, 1.0f};
constexpr Color kBanner{0.86f, 0.86f, 0.88f, 1.0f};
constexpr Color kRectangle{0.93f, 0.94f, 0.96f, 1.0f};
constexpr Color kRectangleEdge{0.55f, 0.58f, 0.64f, 1.0f};
// Share of a banner's height and of a medium rectangle's height that the label may take.
constexpr float kBannerLabel = 0.7f;
constexpr float kRectangleLabel = 0.2f;

}  // namespace

// Both pointers are kept without ownership. Either may be null, but one that is set must outlive
// the view, since Update, Draw and HandleTap call through it.
AdvertPlaceholderView::AdvertPlaceholderView(PlaceholderAdvertSdk* adverts, PlaceholderOfferwallSdk* offerwall)
    : adverts_(adverts), offerwall_(offerwall) {}

AdvertPlaceholderView* AdvertPlaceholderView::Create(PlaceholderAdvertSdk* adverts, PlaceholderOfferwallSdk* offerwall) {
  GameObject* object = GameObject::Create("AdvertPlaceholder");
  object->engine().DontDestroyOnLoad(object);
  return object->AddComponent<AdvertPlaceholderView>(adverts, offerwall);
}

// Covers a view destroyed without OnDisable, so the render system is not left with a dead
// drawable.
AdvertPlaceholderView::~AdvertPlaceholderView() { RenderSystem::Unregister(*this); }

void AdvertPlaceholderView::OnEnable() { RenderSystem::Register(*this); }

void AdvertPlaceholderView::OnDisable() { RenderSystem::Unregister(*this); }

AdvertPlaceholderLayout AdvertPlaceholderView::layout() const {
  AdvertPlaceholderLayout layout;
  layout.screen = {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  return layout;
}

Rect AdvertPlaceholderView::closeArea() const {
  AdvertPlaceholderLayout l = layout();
  Rect r = l.CloseButton();
  // After the flip the button's lower edge becomes the rectangle's y: a button at y 20, 60 high,
  // on a 1334 high screen gives 1334 - 80 = 1254.
  return {r.x, l.screen.y - r.yMax(), r.width, r.height};
}

void AdvertPlaceholderView::Update() {
  double dt = Time::UnscaledDeltaTime();
  if (adverts_) adverts_->Advance(dt);
  if (offerwall_) offerwall_->Advance(dt);
}

bool AdvertPlaceholderView::IsBlocking() const {
  return (adverts_ && adverts_->IsShowingFullScreen()) || (offerwall_ && offerwall_->IsShowing());
}

// The full-screen advert is asked before the offerwall, the same order as in Draw, so the tap
// reaches the panel that is visible. Close is tested before the panel, so a point inside both
// rectangles closes and does not count as a click.
bool AdvertPlaceholderView::HandleTap(Vector2 screenPoint) {
  AdvertPlaceholderLayout l = layout();
  Vector2 pixel{screenPoint.x, l.screen.y - screenPoint.y};
  bool onClose = l.CloseButton().Contains(pixel);
  bool onPanel = l.Panel().Contains(pixel);
  if (adverts_ && adverts_->IsShowingFullScreen()) {
    if (onClose) {
      adverts_->Close();
    } else if (onPanel) {
      adverts_->Click();
    }
    return true;
  }
  if (offerwall_ && offerwall_->IsShowing()) {
    if (onClose) {
      offerwall_->Close();
    } else if (onPanel) {
      offerwall_->Click();
    }
    return true;
  }
  return false;
}

// A canvas without a camera is always drawn to. Otherwise one camera alone qualifies, which keeps
// the translucent backdrop from being laid down twice; if no camera sees the layer, top stays null
// and nothing is drawn.
bool AdvertPlaceholderView::IsDrawingCamera(const Canvas& canvas) const {
  const Camera* camera = canvas.camera();
  if (!camera) return true;
  const Camera* top = nullptr;
  for (const Camera* c : Camera::allCameras()) {
    if (c->SeesLayer(gameObject().layer())) top = c;  // drawing order: the last one is on top
  }
  return camera == top;
}

void AdvertPlaceholderView::Draw(Canvas& canvas) {
  if (!IsDrawingCamera(canvas)) return;
  layout_ = layout();
  drawingFor_ = canvas.camera();
  // Later quads cover earlier ones, so banners and rectangles go first and the panel's backdrop
  // dims them.
  if (adverts_) {
    for (const auto& [unit, position] : adverts_->banners()) {
      Rect r = layout_.Banner(position);
      FillRect(canvas, r, kBanner);
      DrawLabel(canvas, r, kBannerLabel);
    }
    for (const auto& [id, view] : adverts_->rectangles()) {
      if (!view.visible) continue;
      DrawRectangleAdvert(canvas, layout_.MediumRectangle(view.position));
    }
  }
  auto shown = adverts_ ? adverts_->fullScreen() : std::nullopt;
  if (shown) {
    DrawPanel(canvas, kHeader, shown->progress);
  } else if (offerwall_ && offerwall_->IsShowing()) {
    DrawPanel(canvas, kOfferwallHeader, std::nullopt);
  }
}

void AdvertPlaceholderView::DrawPanel(Canvas& canvas, Color header, std::optional<float> progress) const {
  FillRect(canvas, layout_.Backdrop(), kBackdrop);
  FillRect(canvas, layout_.Panel(), kPanel);
  FillRect(canvas, layout_.Header(), header);
  DrawLabel(canvas, layout_.Header(), kBannerLabel);
  FillRect(canvas, layout_.CloseButton(), kCloseButton);
  DrawCross(canvas, layout_.CloseButton(), Color::white());
  if (!progress) return;
  Rect track = layout_.ProgressTrack();
  FillRect(canvas, track, kTrack);
  // The bar grows from the left: progress 0.25 on a 400 pixel track fills 100 pixels. At zero the
  // empty quad is skipped.
  if (*progress > 0.0f) FillRect(canvas, {track.x, track.y, track.width * *progress, track.height}, kHeader);
}

Vector3 AdvertPlaceholderView::ToWorld(Vector2 p) const {
  if (toWorld_) return toWorld_(p);
  // On a 750 x 1334 screen the top-left pixel (0, 0) becomes (-375, 667).
  if (!drawingFor_) return {p.x - layout_.screen.x * 0.5f, layout_.screen.y * 0.5f - p.y, 0.0f};
  const Camera& camera = *drawingFor_;
  // A thousandth of the depth range past the near plane, in front of nearly everything yet not
  // clipped: near 1 and far 1001 give 2.
  float distance = camera.nearClipPlane() + (camera.farClipPlane() - camera.nearClipPlane()) * 0.001f;
  return camera.ScreenToWorldPoint({p.x, layout_.screen.y - p.y, distance});
}

std::array<Vector3, 4> AdvertPlaceholderView::Corners(Vector2 a, Vector2 b, Vector2 c, Vector2 d) const {
  return {ToWorld(a), ToWorld(b), ToWorld(c), ToWorld(d)};
}

void AdvertPlaceholderView::FillRect(Canvas& canvas, Rect r, Color color) const {
  // Corners run from the top-left through the top-right; DrawLabel uses the same order so that its
  // picture stays upright.
  canvas.FillQuad(Corners({r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}), color);
}

void AdvertPlaceholderView::DrawCross(Canvas& canvas, Rect r, Color color) const {
  Vector2 c = r.center();
  float half = r.width * 0.3f;
  // Applied to both sides of the stroke's centre line, as half is to both ends: a 50 pixel button
  // gets strokes 30 long and 6 thick.
  float thick = r.width * 0.06f;
  // Makes each diagonal direction one unit long, so half and thick stay in pixels.
  const float s = std::sqrt(0.5f);
  for (Vector2 d : {Vector2{s, s}, Vector2{s, -s}}) {
    Vector2 n{-d.y, d.x};
    Vector2 a = c - d * half, b = c + d * half;
    canvas.FillQuad(Corners(a - n * thick, b - n * thick, b + n * thick, a + n * thick), color);
  }
}

// A framed card, so that the box reads as an advert's place and not as a missing picture.
void AdvertPlaceholderView::DrawRectangleAdvert(Canvas& canvas, Rect r) const {
  // One percent of the width in whole pixels, but at least 2 so that the frame stays visible: 600
  // wide gives 6, 120 wide gives 2. The frame is what the smaller inner fill leaves uncovered.
  float edge = std::max(2.0f, std::round(r.width * 0.01f));
  FillRect(canvas, r, kRectangleEdge);
  FillRect(canvas, {r.x + edge, r.y + edge, r.width - 2.0f * edge, r.height - 2.0f * edge}, kRectangle);
  DrawLabel(canvas, r, kRectangleLabel);
}

void AdvertPlaceholderView::DrawLabel(Canvas& canvas, Rect area, float heightShare) const {
  if (!label_ || label_->empty()) return;
  // Fit the label inside its share of the area's height, keeping its proportions.
  float scale = std::min(area.height * heightShare / label_->height, area.width * 0.6f / label_->width);
  float w = label_->width * scale, h = label_->height * scale;
  Vector2 c = area.center();
  Rect r{c.x - w * 0.5f, c.y - h * 0.5f, w, h};
  Rect source{0.0f, 0.0f, static_cast<float>(label_->width), static_cast<float>(label_->height)};
  canvas.DrawImage(*label_, source, Corners({r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}),
                   Color::white());
}

}  // namespace engine
