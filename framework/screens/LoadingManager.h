#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "framework/screens/FadeImage.h"
#include "framework/screens/SceneManager.h"

// The full-screen fade behind which every screen change happens, on unscaled time: cover,
// loading picture, take the old screen away, build the new one, clear the pause, uncover.
// While it runs it holds its own layer, whose handler does nothing.
class LoadingManager : public engine::Component {
 public:
  using FADE_TYPE = SceneManager::FadeType;

  void Awake() override;
  void Update() override;

  void STATE_FADE(FADE_TYPE _type, bool _loadingflg = false, float _loadingTime = 0.0f, float _loadingDelay = 0.0f);
  bool GetFadeFlg() const { return mFadeFlg; }
  void HideLoadingText() { isHideLoadingText = true; }
  // Drops a pending request to hide the picture (a refused change must not hide a later one).
  void ClearHideLoadingText() { isHideLoadingText = false; }
  bool IsHideLoadingText() const { return isHideLoadingText; }
  void STATE_PAUSE();

  void OpenLayer();
  bool IsActive() const;
  void LayerEnd(SceneManager::LayerCloseType _closeType);

  FADE_TYPE GetFadeType() const { return mFadeType; }
  float GetCoverAlpha() const { return mCalcColor.a; }
  bool IsLoadingPictureShown() const;

  // Scene data.
  float FADE_TIME = 0.3f;
  engine::Ref<FadeImage> mFade;
  engine::Ref<engine::GameObject> mLoading;

 private:
  void StepOut(float dt);
  void StepIn(float dt);
  void AtFullCover();
  void StartUncover(float startTime, float alpha);
  void ApplyColor();
  void ShowFade(bool show);
  void ShowLoading(bool show);

  float LOADING_TIME = 0.0f;
  FADE_TYPE mFadeType = FADE_TYPE::NONE;
  engine::Color mCalcColor = engine::Color::black();
  bool mLoadingFlg = false;
  bool mFadeFlg = false;
  float mIntervalTime = 0.0f;
  float mLoadingTime = 0.0f;
  bool isHideLoadingText = false;
};
