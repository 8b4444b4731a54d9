#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/UiImage.h"
#include "engine/sprite/TextRenderer.h"
#include "framework/screens/SceneManager.h"
#include "framework/widgets/ButtonController.h"
#include "framework/widgets/SpriteController.h"
#include "services/ads/GaugeCurve.h"
#include "services/ads/HouseAdManager.h"

// One native advert panel. Slot 0 of the advert manager is the pre-match loading panel: a fake
// load of 5 to 7 s fills its gauge along a curve while the turn-order roulette decides who
// serves, then its start button lights and pulses and runs the caller's callback. Every panel
// can show a house advert whose picture and button open the advert's link.
//
// The roulette is built by name: `rouletteManager`, when the panel's template found a
// "TurnOrderRouletteManager" template to build, holds it, and its `LoadingRoulette` component
// is started with the load time (seconds) at each load start.
class NativeAdManager : public engine::Component {
 public:
  using Action = std::function<void()>;

  static constexpr const char* kRouletteTemplate = "TurnOrderRouletteManager";
  static constexpr float kDebugLoadTime = 0.1f;
  static constexpr float kMinLoadTime = 5.0f;
  static constexpr float kMaxLoadTime = 7.0f;
  static constexpr float kStartDelay = 0.15f;
  static constexpr float kClickDelay = 0.4f;
  static constexpr float kPulseScale = 1.1f;
  static constexpr float kPulseTime = 0.5f;

  void LoadStart(Action _callBack = nullptr);
  void Show(bool _flg = true, bool _openLayer = false);
  void SetNativeObjActive(bool _isActive);
  bool IsShow() const;
  void SetHouseAdClickListener(const HouseAdManager::AppData& _data);
  void ClickCheck(const std::string& _url);
  void ClickStart();
  void ClickClose();
  void OpenLayer();
  bool IsActive() const;
  void LayerEnd(SceneManager::LayerCloseType _closeType);

  // The house advert's picture, name and description, each where the panel has one.
  void SetPicture(const std::string& spriteName);
  void SetTitle(const std::string& text);
  void SetDescription(const std::string& text);
  bool IsLoading() const { return isLoad; }
  bool IsLoadEnd() const;
  float GaugeFill() const { return gaugeTex ? gaugeTex->fillAmount() : 0.0f; }
  const HouseAdManager::AppData& ClickData() const { return clickData; }

  // Scene data; each may be absent unless said.
  engine::Ref<engine::TextRenderer> adTitle;
  engine::Ref<engine::TextRenderer> adDescription;
  engine::Ref<ButtonController> adTex;
  engine::Ref<ButtonController> adButton;
  engine::Ref<engine::GameObject> nativeObj;
  engine::Ref<engine::UiImage> gaugeTex;
  std::vector<GaugeCurve> animetionCarve;
  engine::Ref<SpriteController> startButton;
  engine::Ref<SpriteController> startButtonText;
  std::array<std::string, 2> startTex;
  std::array<std::string, 2> startText;
  engine::Ref<engine::GameObject> loadingTextNow;
  engine::Ref<engine::GameObject> headLineNow;
  engine::Ref<engine::GameObject> loadingTextEnd;
  engine::Ref<engine::GameObject> headLineEnd;
  engine::Ref<engine::GameObject> rouletteManager;

  float LOAD_TIME = 0.0f;
  float loadTime = 0.0f;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  SceneManager::LayerClose Handler() { return SceneManager::LayerClose(this, &NativeAdManager::LayerEnd); }
  bool IsHandlerOnTop() const;
  void SetStartLook(int look, engine::Color color);
  void SetCaptions(bool ended);
  void EndLoad();
  engine::Routine StartAfterDelay();
  void OpenClickedUrl(const std::string& url);

  bool isLoad = false;
  Action callBack;
  int animetionCarveNo = 0;
  HouseAdManager::AppData clickData;
};
