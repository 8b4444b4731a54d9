/*
 * Turns the preview roots either by touch movement or by a timed spin, decided anew in each
 * Update. A touch that starts on the hit area switches the spin off, and Restart is what switches
 * it on again.
 */
#include "setup/catalogue/CataloguePreviewRotation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/input/TouchManager.h"

void CataloguePreviewRotation::Restart() {
  rotIntervalTime = 1.0f;
  isAutoRot = true;
}

void CataloguePreviewRotation::TurnRoots(engine::Vector3 _degrees) {
  for (auto& root : roots)
    if (root) root->transform().Rotate(_degrees, engine::Space::World);
}

void CataloguePreviewRotation::Update() {
  auto touch = TouchManager::Instance();
  if (touch && touch->TouchFlg(0)) {
    if (touch->CheckTouchDown(0) && hitCheckArea &&
        touch->CheckTouchInArea(hitCheckArea->transform().position(), {hitCheckSize.x, hitCheckSize.y, 0})) {
      isTouch = true;
      isAutoRot = false;
    }
    // Once begun, the drag goes on outside the hit area until the touch ends. The movement is
    // already per frame, so it isn't scaled by time.
    if (isTouch) {
      engine::Vector3 move = touch->GetMouseDeltaPos();
      TurnRoots({move.y, -move.x, 0});
    }
  } else {
    isTouch = false;
  }
  if (!isAutoRot) return;
  // The frame that takes the timer below zero still returns; turning starts on the next one.
  if (rotIntervalTime >= 0.0f) {
    rotIntervalTime -= engine::Time::DeltaTime();
    return;
  }
  TurnRoots({0, ROT_SPEED * engine::Time::DeltaTime(), 0});
}
