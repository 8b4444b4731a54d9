/*
 * Runs the splash as one coroutine that holds the cover opaque for two frame ends, lowers its
 * alpha step by step, and then waits for sound before changing scene.
 */
#include "framework/screens/Scene_Blank.h"

#include "engine/core/Engine.h"
#include "framework/core/FrameworkHooks.h"

void Scene_Blank::Start() {
  SetFadeAlpha(1.0f);
  StartRoutine(FadeThenLoad());
}

engine::Routine Scene_Blank::FadeThenLoad() {
  co_await engine::EndOfFrame();
  SetFadeAlpha(1.0f);
  co_await engine::EndOfFrame();
  float alpha = 1.0f;
  while (true) {
    alpha -= kFadeStep;
    if (alpha <= 0.0f) break;
    SetFadeAlpha(alpha);
    co_await engine::EndOfFrame();
  }
  // An unset hook counts as loaded, so the splash cannot wait forever for it.
  const auto& loaded = FrameworkHooks::Get().isSoundLoaded;
  while (loaded && !loaded()) co_await engine::EndOfFrame();
  gameObject().engine().LoadScene(kMainSceneName);
}

void Scene_Blank::SetFadeAlpha(float alpha) {
  if (spFade) spFade->SetAlpha(alpha);
}
