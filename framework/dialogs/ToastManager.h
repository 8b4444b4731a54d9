#pragma once

#include <deque>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sprite/TextMesh.h"
#include "framework/core/SingletonCustom.h"

// Short texts shown one after another on a strip that fades in, holds and fades out.
class ToastManager : public SingletonCustom<ToastManager> {
 public:
  enum class FADE_STATE { IN = 0, OUT = 1 };

  // The game's toast strip, in front of every dialog, as a child of `parent`.
  static ToastManager* Create(engine::GameObject* parent = nullptr);

  void ShowToast(std::string _text);

  void Awake() override;
  void Update() override;

  engine::Ref<engine::SpriteRenderer> mBackFade;
  engine::Ref<engine::TextMesh> mToastText;
  float FADE_TIME = 0.3f;
  float FADE_ALPHA = 0.7f;
  float FADE_INTERVAL = 1.5f;

  const std::deque<std::string>& TextList() const { return mTextList; }
  FADE_STATE FadeState() const { return mFadeState; }

 private:
  void Paint(float alpha);

  engine::Color mColor = engine::Color::black();
  // The text keeps its own colour: the strip's would make it unreadable on the strip.
  engine::Color mTextColor = engine::Color::white();
  std::deque<std::string> mTextList;
  FADE_STATE mFadeState = FADE_STATE::IN;
  float mFadeTime = 0.0f;
  float mIntervalTime = 0.0f;
};
