#pragma once
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/store/PreferenceKeys.h"

namespace engine {
class RichLabel;
}
class CharaUniform;
class Scene_Online;

// The uniforms won by the registered team's total online wins. A check grants the first
// reward that is due and not yet received, saved before its pop-up is seen; closing the pop-up
// checks again, so rewards due together are shown one after another.
class OnlineRewardManager : public engine::Component {
 public:
  // Followed by the reward's index; 1 once received.
  static constexpr const char* PREF_REWARD_GET = PreferenceKeys::PREF_REWARD_GET;
  static constexpr float DIALOG_SCALE_TIME = 0.2f;
  static constexpr float DIALOG_MIN_SCALE = 0.01f;

  static std::string RewardKey(int no) { return PREF_REWARD_GET + std::to_string(no); }
  static bool IsAlreadyGetReward(int no);
  static void GetRewardFlg(int no);
  // The gender of the first own team registered for the expedition; none when no team is.
  static std::optional<bool> IsRegisteredTeamFemale();

  // Set by the screen's builder.
  engine::Ref<Scene_Online> mSceneOnline;
  engine::Ref<engine::GameObject> mRewardDialog;
  engine::Ref<engine::GameObject> mEraserCreateAnchor;
  engine::Ref<engine::RichLabel> mHeadingText;
  engine::Ref<engine::GameObject> mEraserEffect;
  engine::Ref<engine::GameObject> mBackBlock;

  bool mGetRewardFlg = false;
  int mGetRewardEraserNo = 0;
  engine::Ref<CharaUniform> charaObj;

  void ShowRewardDialog();
  bool CheckReward();
  void CloseDialog();
  void ChangeCharaMaterial(int uniformNo, bool isFemale);
  bool IsGetRewardFlg() const { return mGetRewardFlg; }
  bool IsShowDialog() const { return mBackBlock && mBackBlock->activeSelf(); }

  void OnDestroy() override;

 private:
  engine::Routine CloseRoutine();
};
