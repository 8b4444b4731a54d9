#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/screens/FadeImage.h"

// The splash: fades its cover out by 0.025 a frame, waits for the sound catalogue, then loads
// the resident scene "Scene_Main".
class Scene_Blank : public engine::Component {
 public:
  static constexpr const char* kMainSceneName = "Scene_Main";
  static constexpr float kFadeStep = 0.025f;

  void Start() override;

  engine::Ref<FadeImage> spFade;

 private:
  engine::Routine FadeThenLoad();
  void SetFadeAlpha(float alpha);
};
