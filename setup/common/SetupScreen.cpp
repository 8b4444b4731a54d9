/*
 * Handles the shared life of a setup screen and wraps the managers it calls. OnEnable settles the
 * music, registers the close handler and then calls Show; IsActive later compares that handler
 * with the current one. Each manager is checked for null, so a missing one just skips its step.
 */
#include "setup/common/SetupScreen.h"

#include "framework/core/CAC.h"
#include "services/ads/AdManager.h"

namespace {
constexpr float kMusicVolume = 0.75f;
}

void SetupScreen::OnEnable() {
  // Moving between screens with the same track lets it play on instead of starting over.
  if (auto audio = CAC::AM(); audio && !audio->IsBgmPlaying(Music())) {
    audio->BgmStop();
    audio->BgmPlay(Music(), true, 0.0f, kMusicVolume);
  }
  if (auto manager = SceneManager::Instance()) manager->AddNowLayerCloseCallBack(Handler());
  Show();
}

void SetupScreen::OnDisable() { CancelInvoke(); }

bool SetupScreen::IsActive() const {
  auto manager = SceneManager::Instance();
  // Handler isn't const, hence the cast; the value it builds is used here for comparison alone.
  return manager && manager->GetNowLayerCloseCallBack() == const_cast<SetupScreen*>(this)->Handler();
}

void SetupScreen::ButtonSe() {
  if (auto audio = CAC::AM()) audio->SePlay(AudioManager::SE_INDEX::BUTTON_COMMON);
}

void SetupScreen::MoveScene(SceneManager::SceneType _scene) {
  if (auto manager = SceneManager::Instance()) manager->NextScene(_scene);
}

void SetupScreen::ShowBottomBanner() {
  if (auto ads = AdManager::instance) ads->ShowBanner(AdManager::BANNER_POS::BOTTOM, true);
}

bool SetupScreen::CheckPrevScene(SceneManager::SceneType _scene) {
  auto manager = SceneManager::Instance();
  return manager && manager->CheckPrevScene(_scene);
}

void SetupScreen::StartMainGame() {
  if (auto manager = SceneManager::Instance()) {
    manager->HideLoadingText();
    manager->NextScene(SceneManager::SceneType::MAIN_GAME);
  }
}
