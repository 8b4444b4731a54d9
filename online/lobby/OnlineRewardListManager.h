#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class CharaUniform;
class Scene_Online;

// The pop-up listing the six win-count uniforms, each on a model dressed for the registered
// team's gender, with a mark on those already received.
class OnlineRewardListManager : public engine::Component {
 public:
  static constexpr float DIALOG_SCALE_TIME = 0.2f;
  static constexpr int MODEL_DEPTH = 1000;

  // Set by the screen's builder (before the object is first enabled): one mark and one model
  // position per reward.
  engine::Ref<Scene_Online> sceneOnline;
  engine::Ref<engine::GameObject> mRewardDialog;
  engine::Ref<engine::GameObject> mBackBlock;
  std::vector<engine::Ref<engine::GameObject>> mSettledMark;
  std::vector<engine::Ref<engine::GameObject>> charaAnchors;

  std::vector<engine::Ref<CharaUniform>> charaUniforms;
  bool onceCharaMaterialSetting = false;
  bool befIsFemale = false;

  void ClickRewardList();
  void CloseDialog();
  void ChangeCharaMaterial();
  void ChangeCharaMaterial(int no, int uniformNo, bool isFemale);
  bool IsShowDialog() const { return mBackBlock && mBackBlock->activeSelf(); }

  void OnEnable() override { ChangeCharaMaterial(); }
  void OnDestroy() override;

 private:
  engine::Routine CloseRoutine();
};
