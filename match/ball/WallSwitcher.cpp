#include "match/ball/WallSwitcher.h"

namespace {
constexpr const char* kSwitchCall = "Switch";
}  // namespace

void WallSwitcher::OnEnable() { camera_ = engine::Camera::main(); }

void WallSwitcher::Start() { InvokeRepeating(kSwitchCall, WAIT_TIME, WAIT_TIME, [this] { Switch(); }); }

// Once stopped, the switching stays stopped: it is only ever started from Start.
void WallSwitcher::OnDisable() { CancelInvoke(kSwitchCall); }

void WallSwitcher::Switch() {
  if (!camera_) return;
  bool forward = camera_->transform().forward().z > 0.0f;
  if (forwardWall) forwardWall->SetActive(forward);
  if (backWall) backWall->SetActive(!forward);
}
