/*
 * Runs the fade as a small state machine that Update advances by one step per frame. STATE_FADE
 * sets the starting state; a full change goes from OUT_INIT through OUT to IN_INIT, IN and NONE.
 * The old screen is removed at the end of OUT, and the new one is built when the uncover starts.
 * One interval timer is shared by the start delay, the loading wait and the short hold after the
 * build, and while it runs no state advances.
 */
#include "framework/screens/LoadingManager.h"

#include "engine/core/Time.h"
#include "framework/core/StateBaseClass.h"

namespace {
constexpr float kHoldAfterBuild = 0.1f;
}

void LoadingManager::Awake() {
  mFadeType = FADE_TYPE::NONE;
  if (mFade) mCalcColor = mFade->GetColor();
  mLoadingFlg = false;
  mFadeFlg = false;
  mIntervalTime = 0.0f;
  mLoadingTime = 0.0f;
}

void LoadingManager::STATE_FADE(FADE_TYPE _type, bool _loadingflg, float _loadingTime, float _loadingDelay) {
  // OUT and IN are the running states, so a request for either is sent through its INIT state,
  // which first resets the timer and alpha.
  if (_type == FADE_TYPE::OUT) _type = FADE_TYPE::OUT_INIT;
  if (_type == FADE_TYPE::IN) _type = FADE_TYPE::IN_INIT;
  mFadeType = _type;
  LOADING_TIME = _loadingTime;
  mFadeFlg = true;
  mLoadingFlg = _loadingflg;
  mIntervalTime = _loadingDelay;
  OpenLayer();
}

void LoadingManager::STATE_PAUSE() {
  // Stops the steps only: the cover, its alpha and the pushed layer stay as they are.
  mFadeType = FADE_TYPE::NONE;
  mFadeFlg = false;
}

void LoadingManager::Update() {
  float dt = engine::Time::UnscaledDeltaTime();
  if (mIntervalTime > 0.0f) {
    mIntervalTime -= dt;
    // The frame that uses up the wait also ends here, so the state moves on one frame later.
    return;
  }
  switch (mFadeType) {
    case FADE_TYPE::OUT_INIT:
    case FADE_TYPE::OUT_IMMEDIATE: {
      bool immediate = mFadeType == FADE_TYPE::OUT_IMMEDIATE;
      // Starting at FADE_TIME leaves OUT a single timed step before it reaches full cover.
      mLoadingTime = immediate ? FADE_TIME : 0.0f;
      mCalcColor.a = immediate ? 1.0f : 0.0f;
      ApplyColor();
      ShowFade(true);
      mFadeType = FADE_TYPE::OUT;
      break;
    }
    case FADE_TYPE::OUT:
      StepOut(dt);
      break;
    case FADE_TYPE::IN_INIT:
      StartUncover(0.0f, 1.0f);
      break;
    case FADE_TYPE::IN_IMMEDIATE:
      StartUncover(FADE_TIME, 0.0f);
      break;
    case FADE_TYPE::IN:
      StepIn(dt);
      break;
    case FADE_TYPE::NONE:
      break;
  }
}

void LoadingManager::StepOut(float dt) {
  // The time is tested before it is advanced, so alpha can pass 1: 0.29 plus a 0.02 frame gives
  // 0.31 / 0.3, about 1.03. Drawing clamps it, and the screen is removed only on the following
  // step, when the cover is already opaque.
  if (mLoadingTime <= FADE_TIME) {
    mLoadingTime += dt;
    mCalcColor.a = mLoadingTime / FADE_TIME;
  } else {
    mCalcColor.a = 1.0f;
    AtFullCover();
    mFadeType = FADE_TYPE::IN_INIT;
  }
  ApplyColor();
}

void LoadingManager::AtFullCover() {
  if (mLoadingFlg) {
    if (LOADING_TIME > 0.0f) {
      // Update now waits this long before it handles the IN_INIT state that StepOut sets next.
      mIntervalTime = LOADING_TIME;
      ShowLoading(!isHideLoadingText);
    }
    if (auto manager = SceneManager::Instance()) manager->DestroyScene(SceneManager::SceneType::MAX);
  }
  // Cleared at every full cover, with or without a loading wait, so a request to hide the
  // picture never carries over to a later, unrelated change.
  isHideLoadingText = false;
}

void LoadingManager::StartUncover(float startTime, float alpha) {
  if (mLoadingFlg) {
    // Building comes before the uncover begins, so the new screen is set up while the cover is
    // still opaque after a normal fade out.
    if (auto manager = SceneManager::Instance()) manager->LoadScene(SceneManager::SceneType::MAX);
    StateBaseClass::SetPauseFlg(StateBaseClass::PAUSE_LEVEL::NONE);
  }
  ShowLoading(false);
  mLoadingTime = startTime;
  mCalcColor.a = alpha;
  ApplyColor();
  ShowFade(true);
  mFadeType = FADE_TYPE::IN;
  mIntervalTime = kHoldAfterBuild;
}

void LoadingManager::StepIn(float dt) {
  if (mLoadingTime <= FADE_TIME) {
    mLoadingTime += dt;
    mCalcColor.a = 1.0f - mLoadingTime / FADE_TIME;
  } else {
    mCalcColor.a = 0.0f;
    mFadeType = FADE_TYPE::NONE;
    mFadeFlg = false;
    ShowFade(false);
    // Building a screen empties the layer stack and the new screen may push its own layer, so the
    // top is popped only if it is still this fade's.
    if (IsActive()) {
      if (auto manager = SceneManager::Instance()) manager->CloseComplete();
    }
  }
  ApplyColor();
}

void LoadingManager::ApplyColor() {
  if (mFade) mFade->SetColor(mCalcColor);
}

void LoadingManager::ShowFade(bool show) {
  if (mFade) mFade->gameObject().SetActive(show);
}

void LoadingManager::ShowLoading(bool show) {
  if (mLoading) mLoading->SetActive(show);
}

bool LoadingManager::IsLoadingPictureShown() const { return mLoading && mLoading->activeInHierarchy(); }

void LoadingManager::OpenLayer() {
  if (auto manager = SceneManager::Instance())
    manager->AddNowLayerCloseCallBack(SceneManager::LayerClose(this, &LoadingManager::LayerEnd));
}

bool LoadingManager::IsActive() const {
  auto manager = SceneManager::Instance();
  // The cast only serves the comparison; nothing is changed through the pointer.
  return manager && manager->GetNowLayerCloseCallBack() ==
                        SceneManager::LayerClose(const_cast<LoadingManager*>(this), &LoadingManager::LayerEnd);
}

void LoadingManager::LayerEnd(SceneManager::LayerCloseType) {}
