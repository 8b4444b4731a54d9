/*
 * Shows queued texts one at a time on a fading strip. ShowToast appends to the queue and starts
 * the fade only when it was empty; Update drives the fade in, the hold and the fade out, then
 * drops the front text and starts the next. Paint applies the resulting alpha to strip and text.
 */
#include "framework/dialogs/ToastManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/sprite/ArtLibrary.h"

namespace {
// In front of the message dialog (1000) and its buttons.
constexpr int kToastOrder = 1200;
}  // namespace

ToastManager* ToastManager::Create(engine::GameObject* parent) {
  auto* root = engine::GameObject::Create("ToastManager", parent);
  root->transform().SetLocalPosition({0, 420, 0});
  auto white = engine::ArtLibrary::Default().Picture("white");
  auto* strip = engine::GameObject::Create("BackFade", root)->AddComponent<engine::SpriteRenderer>(white);
  // Makes the picture one unit wide, so the x scale of 700 is the strip's width in units.
  strip->SetPixelsPerUnit(static_cast<float>(white->width));
  strip->gameObject().transform().SetLocalScale({700.0f, 90.0f, 1.0f});
  strip->SetColor(engine::Color(0.1f, 0.1f, 0.1f, 0.0f));
  strip->SetSortingOrder(kToastOrder);
  auto* text = engine::GameObject::Create("ToastText", root)->AddComponent<engine::TextMesh>();
  text->SetFontSize(30);
  // One interface unit per font pixel.
  text->SetCharacterSize(10.0f);
  text->SetAnchor(engine::TextAnchor::MiddleCenter);
  text->SetColor(engine::Color::white().WithAlpha(0.0f));
  text->SetSortingOrder(kToastOrder + 1);
  auto* toast = root->AddComponent<ToastManager>();
  toast->mBackFade = strip;
  toast->mToastText = text;
  toast->mColor = strip->color();
  toast->mTextColor = engine::Color::white();
  return toast;
}

// Takes the colours of references that are already assigned; Create assigns its references after
// adding the component and sets both colours itself.
void ToastManager::Awake() {
  if (mBackFade) mColor = mBackFade->color();
  if (mToastText) mTextColor = mToastText->color();
}

void ToastManager::ShowToast(std::string _text) {
  mTextList.push_back(std::move(_text));
  // An earlier text is still showing; Update reaches the new one when those before it are done.
  if (mTextList.size() > 1) return;
  mFadeState = FADE_STATE::IN;
  mFadeTime = 0.0f;
  if (mToastText) mToastText->SetText(mTextList.front());
}

void ToastManager::Update() {
  const float dt = engine::Time::DeltaTime();
  mIntervalTime -= dt;
  // During the hold this return also stops mFadeTime and Paint, so the strip stays at full
  // strength for FADE_INTERVAL.
  if (mIntervalTime > 0.0f || mTextList.empty()) return;
  mFadeTime += dt;
  float alpha = 0.0f;
  if (mFadeState == FADE_STATE::IN) {
    // Rises in a straight line: 0.15 s of 0.3 gives 0.5 * 0.7 = 0.35.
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
      // A frame that overshoots FADE_TIME would give a negative alpha, so it is set to zero.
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
  // Stretches the strip's range to the text's 0 to 1: 0.35 / 0.7 = 0.5, and full strip strength
  // makes the text opaque. The test avoids dividing by zero.
  const float textAlpha = FADE_ALPHA > 0.0f ? alpha / FADE_ALPHA : 0.0f;
  if (mToastText) mToastText->SetColor(mTextColor.WithAlpha(textAlpha));
}
