#pragma once
#include <array>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/screens/SceneManager.h"
#include "framework/widgets/SpriteController.h"

// The greeting on the very first start: the guide girl says two lines over a darkened screen,
// and the second tap moves to the tutorial. The title activates it at the end of its title call.
class TutorialStartManager : public engine::Component {
 public:
  static inline const std::array<std::string, 2> arrayText = {
      "初めまして！\nQuorvelを\n遊んでくれて\nありがとう！", "まずはチュートリアルで\n操作を覚えよう！"};
  static constexpr float kFadeAlpha = 166.0f / 255.0f;

  void OnEnable() override;
  void OnDisable() override;

  void ClickTouch();
  void LayerEnd(SceneManager::LayerCloseType _closeType);
  bool IsActive();
  int WordNo() const { return wordNo; }

  // Scene data.
  engine::Ref<SpriteController> charaFadeObj;
  engine::Ref<engine::GameObject> charaAnchor;
  // Called when the back key closes the prompt; the title releases its menu there.
  std::function<void()> onClosedByBackKey;

 private:
  SceneManager::LayerClose Handler() { return SceneManager::LayerClose(this, &TutorialStartManager::LayerEnd); }
  void OpenLayer();
  void ShowText();
  void ReturnScene();
  void HideGuide();

  int wordNo = 0;
};
