#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/sprite/SlicedSprite.h"

class ButtonController;
class TurnOrderRouletteManager;

// The pre-match loading panel, native advert slot 0 of the advert manager: a load of 5 to 7 s
// (0.1 s under the debug switch) with a filling gauge while the turn-order roulette spins, then
// a start button whose press runs the caller's continuation 0.15 s later. While it shows, its
// layer (the advert panel's, which does nothing) is on top, so the screen below and the back key
// are idle. It hides when the advert manager no longer shows slot 0 (every screen build hides it).
// Built on first use under the screen manager, like the advert manager's own panels would be.
class PreMatchLoadingPanel : public engine::Component {
 public:
  static constexpr const char* TEMPLATE_NAME = "PreMatchLoadingPanel";
  static constexpr float LOAD_TIME_MIN = 5.0f;
  static constexpr float LOAD_TIME_MAX = 7.0f;
  static constexpr float DEBUG_LOAD_TIME = 0.1f;
  static constexpr float START_DELAY = 0.15f;

  static engine::Ref<PreMatchLoadingPanel> Instance();

  void LoadStart(std::function<void()> _callBack);
  void ClickStartBtn();
  void Update() override;
  void LateUpdate() override;

  bool IsShow() const { return panel && panel->activeSelf(); }
  bool IsLoaded() const { return loaded; }
  float LoadTime() const { return loadTime; }
  TurnOrderRouletteManager* Roulette() const { return roulette.get(); }

  // Scene data.
  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::SlicedSprite> gauge;
  float gaugeWidth = 480.0f;
  engine::Ref<ButtonController> startBtn;
  engine::Ref<TurnOrderRouletteManager> roulette;

 private:
  void SetGauge(float _fill);
  void SetStartActive(bool _active);
  void Hide();
  // The items fade out as they leave the roulette's window.
  void FadeRouletteItems();

  std::function<void()> callBack;
  float loadTime = 0.0f;
  float elapsed = 0.0f;
  bool loaded = false;
  bool started = false;
};
