/*
 * Holds the interface's native size and viewport and pushes them to a Camera on the same object.
 * Each setter stores its value and calls Apply, which does nothing until Awake has found or added
 * that camera, so values set earlier are kept and take effect then.
 */
#include "engine/render/InterfaceCamera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

InterfaceCamera::CreationHook& Hook() {
  static InterfaceCamera::CreationHook hook;
  return hook;
}

}  // namespace

void InterfaceCamera::SetCreationHook(CreationHook hook) { Hook() = std::move(hook); }

void InterfaceCamera::Awake() {
  // Runs while camera_ is still null on first waking, so what the hook sets is only stored; the
  // Apply at the end of Awake passes it on.
  if (Hook()) Hook()(Screen::width(), Screen::height(), *this);
  camera_ = gameObject().GetComponent<Camera>();
  if (!camera_) camera_ = gameObject().AddComponent<Camera>();
  camera_->SetOrthographic(true);
  camera_->SetClearFlags(CameraClearFlags::Depth);
  Apply();
}

void InterfaceCamera::SetNativeWidth(int width) {
  // At least 1, as is the height, so the aspect is never a division by zero.
  nativeWidth_ = std::max(1, width);
  Apply();
}

void InterfaceCamera::SetNativeHeight(int height) {
  nativeHeight_ = std::max(1, height);
  Apply();
}

void InterfaceCamera::SetViewportRect(Rect rect) {
  viewport_ = rect;
  Apply();
}

void InterfaceCamera::Apply() {
  if (!camera_) return;
  camera_->SetRect(viewport_);
  // Orthographic size is half the visible height: 1334 native pixels give 667, and a width of 750
  // gives an aspect of about 0.562.
  camera_->SetOrthographicSize(static_cast<float>(nativeHeight_) * 0.5f);
  camera_->SetAspect(static_cast<float>(nativeWidth_) / static_cast<float>(nativeHeight_));
}

}  // namespace engine
