#include "framework/dialogs/ToastManager.h"

#include "engine/core/Time.h"

void ToastManager::Awake() {
  if (mBackFade) mColor = mBackFade->color();
}

void ToastManager::ShowToast(std::string _text) {
  mTextList.push_back(std::move(_text));
  if (mTextList.size() > 1) return;
  mFadeState = FADE_STATE::IN;
  mFadeTime = 0.0f;
  if (mToastText) mToastText->SetText(mTextList.front());
}

void ToastManager::Update() {
  const float dt = engine::Time::DeltaTime();
  mIntervalTime -= dt;
  if (mIntervalTime > 0.0f || mTextList.empty()) return;
  mFadeTime += dt;
  float alpha = 0.0f;
  if (mFadeState == FADE_STATE::IN) {
    alpha = mFadeTime / FADE_TIME * FADE_ALPHA;
    if (mFadeTime >= FADE_TIME) {
      alpha = FADE_ALPHA;
      mFadeState = FADE_STATE::OUT;
      mFadeTime = 0.0f;
      mIntervalTime = FADE_INTERVAL;
    }
  } else {
    alpha = FADE_ALPHA * (1.0f - mFadeTime / FADE_TIME);
    if (mFadeTime >= FADE_TIME) {
      mFadeTime = 0.0f;
      alpha = 0.0f;
      mTextList.pop_front();
      if (!mTextList.empty()) {
        mFadeState = FADE_STATE::IN;
        if (mToastText) mToastText->SetText(mTextList.front());
      }
    }
  }
  Paint(alpha);
}

void ToastManager::Paint(float alpha) {
  if (mBackFade) mBackFade->SetColor(mColor.WithAlpha(alpha));
  const float textAlpha = FADE_ALPHA > 0.0f ? alpha / FADE_ALPHA : 0.0f;
  if (mToastText) mToastText->SetColor(mColor.WithAlpha(textAlpha));
}
