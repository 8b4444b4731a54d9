/*
 * Moves a layer's panels in and out and switches its frame with them. Hiding ends in a delayed
 * HideInvoke, which Show has to cancel when the layer returns early.
 */
#include "online/OnlineLayer.h"

#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

// The current local position becomes the panel's home, so place the panel before adding it.
void OnlineLayer::AddSlidePanel(engine::GameObject& panel) {
  slidePanels_.push_back({engine::Ref<engine::GameObject>(&panel), panel.transform().localPosition()});
}

void OnlineLayer::Show() {
  // A hide still pending from an earlier switch would turn the layer off under the player.
  CancelInvoke("HideInvoke");
  for (SlidePanel& slide : slidePanels_) {
    if (!slide.panel) continue;
    // A slide still running would carry the panel away again after it is put home.
    engine::TweenSystem::Of(gameObject().engine()).Stop(*slide.panel);
    slide.panel->transform().SetLocalPosition(slide.home);
  }
  if (Frame) Frame->SetActive(true);
  if (sceneOnline) {
    sceneOnline->StateTypeBefore = sceneOnline->StateType;
    sceneOnline->StateType = layerType_;
  }
}

void OnlineLayer::Hide(float time) {
  for (SlidePanel& slide : slidePanels_) {
    if (!slide.panel) continue;
    // Measured from home, so hiding twice does not push the panel further out.
    engine::Vector3 away = slide.home + engine::Vector3{SLIDE_DISTANCE, 0, 0};
    engine::Tween::MoveTo(*slide.panel, away).Local().Time(SLIDE_TIME).Ease(engine::EaseType::easeOutQuad);
  }
  Invoke("HideInvoke", time, [this] { HideInvoke(); });
}

void OnlineLayer::HideInvoke() {
  if (Frame) Frame->SetActive(false);
}

bool OnlineLayer::IsActive() const { return Frame && Frame->activeSelf(); }
