#pragma once
#include <functional>

#include "data/points/HavePointDisplay.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/screens/SceneManager.h"
#include "framework/core/SingletonRuntime.h"
#include "framework/widgets/SlicedSpriteController.h"

// The free-points dialog: the balance, a button to the offerwall and a button for a rewarded
// video worth 100 points. Once built it also polls the offerwall once a second (game time)
// for points earned there and credits them.
class PointGetManager : public SingletonRuntime<PointGetManager> {
 public:
  using Action = std::function<void()>;

  static constexpr int VIDEO_REWARD_POINT = 100;
  static constexpr float ANIMATION_TIME = 0.5f;
  static constexpr float POINT_CHECK_INTERVAL = 1.0f;
  static constexpr float VIDEO_BUTTON_DISABLED_ALPHA = 0.6f;
  static constexpr float MUSIC_VOLUME = 0.75f;

  void OpenDialog(Action _updatePoint = nullptr);
  bool IsOpenDialog() const;
  void OpenLayer();
  bool IsActive();
  void LayerEnd(SceneManager::LayerCloseType _closeType);
  void DialogContract();
  void ClickRewardButton();
  void ClickMovieAdButton();
  void CompleteVideoAd(bool _success);
  void UpdatePoint(int _value);
  bool IsDialogShow() const { return mDialogShowFlg; }

  // Template.
  engine::Ref<engine::GameObject> mDialogAnchor;
  engine::Ref<HavePointDisplay> mHavePointText;
  engine::Ref<engine::GameObject> mTouchBlock;
  engine::Ref<SlicedSpriteController> videoAdButton;
  float mPointCheckInterval = 0.0f;

 protected:
  void Update() override;
  // The dialog's buttons send their handler's name.

 private:
  SceneManager::LayerClose Handler() { return SceneManager::LayerClose(this, &PointGetManager::LayerEnd); }
  void TintVideoButton();
  void RequestRewardPoint();
  engine::Routine _OpenDialogFinish();
  engine::Routine DialogClose();

  bool mDialogShowFlg = false;
  Action updatePoint;
};
