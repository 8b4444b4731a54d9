/*
 * Runs a timed loading panel. LoadStart picks a duration and starts the gauge and the roulette
 * with it, Update fills the gauge, and once the time is up a press on the start button runs the
 * stored callback after a short delay. The wait is a plain timer that measures no real loading.
 * `loaded` and `started` let through one press for each LoadStart, and Hide drops whatever is
 * pending.
 */
#include "setup/area/PreMatchLoadingPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/sprite/TextRenderer.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/CAC.h"
#include "framework/core/TemplateInstance.h"
#include "framework/debug/DebugManager.h"
#include "framework/screens/SceneManager.h"
#include "framework/widgets/ButtonController.h"
#include "setup/area/TurnOrderRouletteManager.h"
#include "title/ads/AdManager.h"

namespace {
constexpr float kDimmedAlpha = 0.4f;
}

engine::Ref<PreMatchLoadingPanel> PreMatchLoadingPanel::Instance() {
  return TemplateInstance<PreMatchLoadingPanel>::Get(TEMPLATE_NAME);
}

void PreMatchLoadingPanel::LoadStart(std::function<void()> _callBack) {
  callBack = std::move(_callBack);
  loadTime = DebugManager::IsDebugOn() ? DEBUG_LOAD_TIME : engine::Random::Range(LOAD_TIME_MIN, LOAD_TIME_MAX);
  elapsed = 0.0f;
  loaded = false;
  started = false;
  if (panel) panel->SetActive(true);
  SetGauge(0.0f);
  SetStartActive(false);
  if (auto ads = AdManager::instance; ads && SceneManager::Instance())
    SceneManager::Instance()->AddNowLayerCloseCallBack(SceneManager::LayerClose(ads.get(), &AdManager::NativeAdLayerEnd));
  if (roulette) roulette->StartRoulette(loadTime);
}

void PreMatchLoadingPanel::Update() {
  if (!IsShow()) return;
  auto ads = AdManager::instance;
  if (ads && !ads->IsNativeAdShowing(0)) {
    Hide();
    return;
  }
  if (loaded) return;
  elapsed += engine::Time::DeltaTime();
  // The floor of 1e-3 avoids dividing by zero; 1.5 s of a 3 s load gives 0.5.
  SetGauge(std::min(1.0f, elapsed / std::max(loadTime, 1e-3f)));
  if (elapsed < loadTime) return;
  loaded = true;
  SetStartActive(true);
}

void PreMatchLoadingPanel::LateUpdate() {
  if (IsShow()) FadeRouletteItems();
}

void PreMatchLoadingPanel::ClickStartBtn() {
  if (!IsShow() || !loaded || started) return;
  // Set before the delay, so a second press while waiting cannot queue another callback.
  started = true;
  if (auto audio = CAC::AM()) audio->SePlay(AudioManager::SE_INDEX::BUTTON_COMMON);
  Invoke("StartCallBack", START_DELAY, [this] {
    if (callBack) callBack();
  });
}

void PreMatchLoadingPanel::Hide() {
  // Hiding during START_DELAY cancels the pending start.
  CancelInvoke();
  callBack = nullptr;
  if (panel) panel->SetActive(false);
}

void PreMatchLoadingPanel::SetGauge(float _fill) {
  if (!gauge) return;
  engine::Vector2 size = gauge->dimensions();
  gauge->SetDimensions({std::max(1.0f, gaugeWidth * _fill), size.y});
  engine::Vector3 at = gauge->gameObject().transform().localPosition();
  // Shifts the centre as the width changes, to keep the left edge still: with gaugeWidth 400 and a
  // fill of 0.25 the width is 100 and x is -150, so the edge stays at -200.
  gauge->gameObject().transform().SetLocalPosition({-gaugeWidth * 0.5f * (1.0f - _fill), at.y, at.z});
}

void PreMatchLoadingPanel::SetStartActive(bool _active) {
  // Only the look changes; ClickStartBtn itself refuses early presses.
  if (startBtn) startBtn->SetColorA(_active ? 1.0f : kDimmedAlpha);
}

void PreMatchLoadingPanel::FadeRouletteItems() {
  if (!roulette) return;
  for (const auto& item : roulette->RouletteObj()) {
    if (!item) continue;
    // Opaque at the centre, clear from one ITEM_SPACE away; a quarter of that distance gives 0.75.
    float alpha = std::clamp(1.0f - std::fabs(item->transform().localPosition().y) / roulette->ITEM_SPACE, 0.0f, 1.0f);
    for (auto* sprite : item->GetComponentsInChildren<engine::Sprite>()) {
      engine::Color c = sprite->color();
      c.a = alpha;
      sprite->SetColor(c);
    }
    for (auto* text : item->GetComponentsInChildren<engine::TextRenderer>()) {
      engine::Color c = text->color();
      c.a = alpha;
      text->SetColor(c);
    }
  }
}
