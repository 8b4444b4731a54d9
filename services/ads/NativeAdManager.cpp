/*
 * Runs a timed load on a gauge and shows a house advert whose clicks open a link. LoadStart sets
 * the time and the grey start button, Update moves the gauge, and EndLoad lights the button and
 * switches the captions, which is also what lets ClickStart run the callback. OpenLayer puts the
 * panel's handler on the scene manager's stack; ClickStart and ClickCheck answer only while it is
 * on top, so a panel shown without a layer ignores them.
 */
#include "services/ads/NativeAdManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/device/DeviceServices.h"
#include "engine/tween/TweenSystem.h"
#include "framework/core/FrameworkHooks.h"
#include "framework/debug/DebugManager.h"
#include "framework/widgets/ColorPalet.h"
#include "services/ads/AdManager.h"
#include "services/ads/LoadingRoulette.h"

namespace {

constexpr const char* kTag = "NativeAdManager";

void PlayButtonSound() { CallHook(FrameworkHooks::Get().playButtonSound); }

void SetActiveIfPresent(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

void NativeAdManager::LoadStart(Action _callBack) {
  callBack = std::move(_callBack);
  loadTime = 0.0f;
  isLoad = true;
  LOAD_TIME = DebugManager::IsDebugOn() ? kDebugLoadTime : engine::Random::Range(kMinLoadTime, kMaxLoadTime);
  animetionCarveNo = engine::Random::Range(0, static_cast<int>(animetionCarve.size()));
  if (startButton) {
    // The pulse from an earlier load is stopped before the scale is reset, or it would go on
    // changing the scale during this load.
    engine::TweenSystem::Of(gameObject().engine()).Stop(startButton->gameObject(), engine::TweenKind::Scale);
    startButton->transform().SetLocalScale({1, 1, 1});
  }
  SetStartLook(0, ColorPalet::gray);
  SetCaptions(false);
  if (!rouletteManager) return;
  if (auto* roulette = rouletteManager->GetComponent<LoadingRoulette>()) roulette->StartRoulette(LOAD_TIME);
}

// The end is tested before the gauge is set, so the curve is evaluated below 1 only: 1.5 s into a
// 6 s load gives 0.25. EndLoad then sets the full gauge itself.
void NativeAdManager::Update() {
  if (!isLoad) return;
  loadTime += engine::Time::DeltaTime();
  if (loadTime >= LOAD_TIME) {
    EndLoad();
    return;
  }
  // A panel without curves fills evenly.
  float progress = LOAD_TIME > 0.0f ? loadTime / LOAD_TIME : 1.0f;
  float fill = animetionCarve.empty() ? progress
                                      : animetionCarve[static_cast<std::size_t>(animetionCarveNo)].Evaluate(progress);
  if (gaugeTex) gaugeTex->SetFillAmount(fill);
}

void NativeAdManager::EndLoad() {
  loadTime = LOAD_TIME;
  isLoad = false;
  if (startButton) {
    SetStartLook(1, ColorPalet::white);
    engine::TweenSystem::Of(gameObject().engine())
        .ScaleTo(startButton->gameObject(), {kPulseScale, kPulseScale, 1}, engine::Axes::XY)
        .Time(kPulseTime)
        .Ease(engine::EaseType::linear)
        .Loop(engine::LoopType::PingPong);
  }
  SetCaptions(true);
  if (gaugeTex) gaugeTex->SetFillAmount(1.0f);
}

// Look 0 is the waiting state and look 1 the ready one; the value indexes both startTex and
// startText.
void NativeAdManager::SetStartLook(int look, engine::Color color) {
  if (startButton) {
    startButton->SetColor(color);
    startButton->SetTextureName(startTex[static_cast<std::size_t>(look)]);
  }
  if (startButtonText) {
    startButtonText->SetColor(color);
    startButtonText->SetTextureName(startText[static_cast<std::size_t>(look)]);
  }
}

// A headline is switched only together with its loading text, so it stays as it is on a panel
// without that text.
void NativeAdManager::SetCaptions(bool ended) {
  if (loadingTextNow) {
    loadingTextNow->SetActive(!ended);
    SetActiveIfPresent(headLineNow, !ended);
  }
  if (loadingTextEnd) {
    loadingTextEnd->SetActive(ended);
    SetActiveIfPresent(headLineEnd, ended);
  }
}

// The end caption doubles as the ready flag, so a panel needs loadingTextEnd for its start button
// to answer.
bool NativeAdManager::IsLoadEnd() const { return loadingTextEnd && loadingTextEnd->activeSelf(); }

void NativeAdManager::ClickStart() {
  if (!IsHandlerOnTop() || !IsLoadEnd()) return;
  PlayButtonSound();
  StartRoutine(StartAfterDelay());
}

// The callback is read after the wait, so it is the one from the latest LoadStart.
engine::Routine NativeAdManager::StartAfterDelay() {
  co_await engine::Wait(kStartDelay);
  if (callBack) callBack();
}

// Resetting the captions also makes IsLoadEnd false, so after Show the start button waits for the
// next EndLoad. A running load is not stopped here.
void NativeAdManager::Show(bool _flg, bool _openLayer) {
  if (gaugeTex) gaugeTex->SetFillAmount(0.0f);
  SetCaptions(false);
  gameObject().SetActive(_flg);
  if (_openLayer) OpenLayer();
  SetNativeObjActive(true);
  // The bottom banner is the opposite of the panel: hidden while it is shown and back when it
  // closes.
  if (AdManager::instance) AdManager::instance->ShowBanner(AdManager::BANNER_POS::BOTTOM, !_flg);
}

void NativeAdManager::SetNativeObjActive(bool _isActive) { SetActiveIfPresent(nativeObj, _isActive); }

bool NativeAdManager::IsShow() const { return gameObject().activeSelf(); }

// Old click events are removed first, as the panel is refilled with new adverts and they would
// pile up. The link is worked out from clickData at the click, not when the listener is set. The
// picture opens it at once, the button goes through ClickCheck.
void NativeAdManager::SetHouseAdClickListener(const HouseAdManager::AppData& _data) {
  clickData = _data;
  engine::Log::Write(kTag, "SetHouseAdClickListener " + _data.appName);
  engine::Ref<NativeAdManager> self(this);
  if (adTex) {
    adTex->RemoveClickEvent();
    adTex->AddClickEvent([self] {
      if (self) self->OpenClickedUrl(self->clickData.GetUrl());
    });
  }
  if (adButton) {
    adButton->RemoveClickEvent();
    adButton->AddClickEvent([self] {
      if (self) self->ClickCheck(self->clickData.GetUrl());
    });
  }
}

void NativeAdManager::ClickCheck(const std::string& _url) {
  if (!IsHandlerOnTop()) return;
  PlayButtonSound();
  engine::Ref<NativeAdManager> self(this);
  // The link opens 0.4 s later; OnDisable cancels the wait, so hiding the panel in that time opens
  // nothing.
  Invoke("OpenClickedUrl", kClickDelay, [self, _url] {
    if (self) self->OpenClickedUrl(_url);
  });
}

void NativeAdManager::OpenClickedUrl(const std::string& url) {
  engine::DeviceServices::Current().urlOpener().Open(url);
  if (auto house = HouseAdManager::Instance()) house->CheckShowLineFriendRegister(url);
}

// The panel's own entries go with it, so the screen beneath answers again.
void NativeAdManager::ClickClose() {
  // Show does not take the handler off the stack, so the loop below does, once for each
  // consecutive entry if OpenLayer ran several times.
  Show(false, false);
  auto manager = SceneManager::Instance();
  while (manager && IsHandlerOnTop()) manager->CloseComplete();
  PlayButtonSound();
}

void NativeAdManager::OpenLayer() {
  if (auto manager = SceneManager::Instance()) manager->AddNowLayerCloseCallBack(Handler());
}

bool NativeAdManager::IsActive() const { return IsHandlerOnTop(); }

bool NativeAdManager::IsHandlerOnTop() const {
  auto manager = SceneManager::Instance();
  return manager && manager->GetNowLayerCloseCallBack() == const_cast<NativeAdManager*>(this)->Handler();
}

// Empty because the handler serves as a mark: IsHandlerOnTop compares it with the top entry.
void NativeAdManager::LayerEnd(SceneManager::LayerCloseType) {}

void NativeAdManager::OnDisable() { CancelInvoke(); }

// An empty name leaves the previous picture in place.
void NativeAdManager::SetPicture(const std::string& spriteName) {
  if (adTex && !spriteName.empty()) adTex->SetTextureName(spriteName);
}

void NativeAdManager::SetTitle(const std::string& text) {
  if (adTitle) adTitle->SetText(text);
}

void NativeAdManager::SetDescription(const std::string& text) {
  if (adDescription) adDescription->SetText(text);
}
