/*
 * Turns a screen size into one scale, a native width and a normalised viewport, and hands these to
 * the interface cameras. The creation hook drives it: the first camera created makes SetInit run
 * the fit and store the result, and later cameras only copy what is stored. A banner height
 * therefore has to be set before that first camera exists. The corner anchors are separate from
 * the fit and serve only the window size read-out.
 */
#include "framework/screens/GlobalCameraManager.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/sprite/TextMesh.h"
#include "engine/text/NumberFormat.h"

// Both sizes must be above zero, as they are divided by below.
GlobalCameraManager::Fit GlobalCameraManager::ComputeFit(int _width, int _height) {
  const float w = static_cast<float>(_width);
  const float h = static_cast<float>(_height);
  const float sx = w / 750.0f;
  const float sy = h / 1334.0f;
  Fit fit;
  // The smaller of the two scales wins, so the whole design fits on the screen in both directions.
  fit.isVerticalFull = sx > sy;
  fit.scale = fit.isVerticalFull ? sy : sx;
  // A 2000 × 1334 screen has sy 1, so the width of 2000 is capped at 1000. The viewport then takes
  // half the screen, from x 0.25 to 0.75.
  fit.nativeWidth = fit.isVerticalFull ? std::min(w / sy, kMaxNativeWidth) : 750.0f;
  const float fw = fit.scale * fit.nativeWidth / w;
  const float fh = fit.scale * 1334.0f / h;
  fit.rect = engine::Rect((1.0f - fw) * 0.5f, (1.0f - fh) * 0.5f, fw, fh);
  return fit;
}

GlobalCameraManager::Fit GlobalCameraManager::ComputeFitAboveBanner(int _width, int _height, float _bannerHeight) {
  Fit fit = ComputeFit(_width, _height);
  const float h = static_cast<float>(_height);
  // At least one pixel row stays above the banner, so the second fit never divides by a zero
  // height.
  const float banner = std::clamp(_bannerHeight, 0.0f, h - 1.0f);
  // The half pixel absorbs rounding in the band's height. With no banner the plain fit is returned
  // here.
  if (fit.rect.y * h + 0.5f >= banner) return fit;
  Fit above = ComputeFit(_width, static_cast<int>(h - banner));
  const float share = (h - banner) / h;
  // The second fit is relative to the area above the banner, so y and height are scaled back to
  // the whole screen. For 750 × 1334 with a 100 pixel banner, y becomes 100 / 1334 and the height
  // 1234 / 1334.
  above.rect = engine::Rect(above.rect.x, banner / h + above.rect.y * share, above.rect.width, above.rect.height * share);
  return above;
}

void GlobalCameraManager::InstallCameraHook() {
  engine::InterfaceCamera::SetCreationHook([](int width, int height, engine::InterfaceCamera& camera) {
    auto manager = Instance();
    if (!manager) return;
    manager->SetInit(width, height, camera);
    camera.SetNativeWidth(manager->GetNativeWidth());
    camera.SetViewportRect(manager->GetGlobalRect());
  });
}

GlobalCameraManager* GlobalCameraManager::CreateInScene() {
  auto* object = engine::GameObject::Create("GlobalCameraManager");
  // The manager has to exist before the interface camera is added below, because the hook leaves
  // without a fit when there is no instance.
  auto* manager = object->AddComponent<GlobalCameraManager>();
  auto* leftBottom = engine::GameObject::Create("LeftBottomAnchor", object);
  leftBottom->transform().SetLocalPosition({-375.0f, -667.0f, 0.0f});
  auto* rightTop = engine::GameObject::Create("RightTopAnchor", object);
  rightTop->transform().SetLocalPosition({375.0f, 667.0f, 0.0f});
  manager->mLeftBottomAnchor = leftBottom;
  manager->mRightTopAnchor = rightTop;
  auto* camera = engine::GameObject::Create("InterfaceCamera");
  camera->transform().SetPosition({0.0f, 0.0f, -100.0f});
  auto* view = camera->AddComponent<engine::Camera>();
  view->SetDepth(10.0f);
  // The interface draws the engine's own layers; the game's 3D layers (numbered from 8) belong
  // to the match and preview cameras.
  view->SetCullingMask(0xFFu);
  camera->AddComponent<engine::InterfaceCamera>();
  return manager;
}

void GlobalCameraManager::SetInit(int _width, int _heiht, engine::InterfaceCamera& _camera) {
  if (mSreenInitFlg) return;
  mScreenWidth = _width;
  mScreenHeight = _heiht;
  mMainCameraSprite.Reset(&_camera);
  mSreenInitFlg = true;
  mGlobalRect = engine::Rect(0, 0, 1, 1);
  const Fit fit = ComputeFitAboveBanner(mScreenWidth, mScreenHeight, bannerHeight);
  isVerticalFull = fit.isVerticalFull;
  // The fraction is dropped here: a fitted width of 810.8 reaches the camera as 810.
  _camera.SetNativeWidth(static_cast<int>(fit.nativeWidth));
  mGlobalRect = fit.rect;
}

int GlobalCameraManager::GetNativeWidth() const {
  return mMainCameraSprite ? mMainCameraSprite->nativeWidth() : static_cast<int>(STANDARD_RESOLUTION.x);
}

int GlobalCameraManager::GetNativeHeight() const {
  return mMainCameraSprite ? mMainCameraSprite->nativeHeight() : static_cast<int>(STANDARD_RESOLUTION.y);
}

engine::Camera* GlobalCameraManager::MainEngineCamera() {
  // Only a successful lookup is kept; a failed one is tried again on the next call.
  if (!mMainCamera && mMainCameraSprite) mMainCamera.Reset(mMainCameraSprite->gameObject().GetComponent<engine::Camera>());
  return mMainCamera.get();
}

engine::Vector3 GlobalCameraManager::GetWindowSize() const {
  if (!mLeftBottomAnchor || !mRightTopAnchor) return {};
  return mRightTopAnchor->transform().position() - mLeftBottomAnchor->transform().position();
}

void GlobalCameraManager::Start() {
  if (!SHOW_WINDOW_SIZE) return;
  if (mWindowWidthText) mWindowWidthText->SetText("Width   : " + engine::Format("{0}", {GetWindowWidth()}));
  if (mWindowHeightText) mWindowHeightText->SetText("Height : " + engine::Format("{0}", {GetWindowHeight()}));
}
