#pragma once
#include <string>
#include <vector>

#include "framework/FrameworkFixture.h"
#include "engine/core/GameObject.h"
#include "framework/dialogs/DM.h"
#include "framework/screens/Scene_Blank.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdvertTemplates.h"

namespace framework_testing {

// The resident scene started and the first screen built, with the message dialog ready and a
// counter on the button sound.
class DMFixture : public FrameworkFixture {
 protected:
  void SetUp() override {
    FrameworkFixture::SetUp();
    FrameworkHooks::Get().playButtonSound = [this] { ++buttonSounds; };
    AdManager::InstallHooks();
    AdvertTemplates::CreateAdManager(engine_);
    engine_.LoadSceneNow(Scene_Blank::kMainSceneName);
    FinishChange();
  }

  DM& Dialog() { return *DM::Instance(); }
  // A tap at a screen point (pixels from the bottom-left), held for one frame.
  void Tap(engine::Vector2 screen) {
    input_->FingerDown(0, screen);
    Step();
    input_->FingerUp(0, screen);
    Step();
  }
  // The screen point of a dialog button's centre (the design frame fills the 750 × 1334 screen).
  engine::Vector2 ScreenPointOf(const engine::GameObject& object) {
    engine::Vector3 p = object.transform().position();
    return {p.x + 375.0f, p.y + 667.0f};
  }
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }
  std::vector<std::string> Labels() {
    std::vector<std::string> labels;
    for (const auto& button : Dialog().GetButtons()) labels.push_back(button->GetText());
    return labels;
  }
  std::size_t StackSize() { return Manager().GetLayerCloseList().size(); }

  int buttonSounds = 0;
};

}  // namespace framework_testing
