/*
 * Opens and closes a dialog with scale tweens, starts rewarded videos and polls the advert
 * manager, with the points from both ending up in UpdatePoint. The dialog object stays active from
 * OpenDialog until DialogClose, while mDialogShowFlg is true only between the two animations, so
 * clicks during either one are dropped. Closing is tied to the scene manager's layers: OpenLayer
 * registers LayerEnd as the close callback, DialogContract acts only while that callback is the
 * current one, and DialogClose reports completion.
 */
#include "services/points/PointGetManager.h"

#include "data/save/GameSaveData.h"
#include "data/points/PointGetProduction.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenSystem.h"
#include "framework/audio/AudioManager.h"
#include "services/ads/AdManager.h"

namespace {

void PlayButtonSound() {
  if (auto audio = AudioManager::Instance()) audio->SePlay(AudioManager::SE_INDEX::BUTTON_COMMON);
}

bool CanPlayVideo() { return AdManager::instance && AdManager::instance->IsCanPlayVideoAds(false); }

bool IsPollingScene(SceneManager::SceneType scene) {
  using Scene = SceneManager::SceneType;
  return scene == Scene::TITLE || scene == Scene::MAIN_GAME || scene == Scene::AREA_SELECT || scene == Scene::GACHA;
}

}  // namespace

void PointGetManager::OpenDialog(Action _updatePoint) {
  if (IsOpenDialog() || !mDialogAnchor) return;
  OpenLayer();
  if (mTouchBlock) mTouchBlock->SetActive(true);
  mDialogAnchor->SetActive(true);
  engine::Transform& dialog = mDialogAnchor->transform();
  dialog.SetLocalScale({1, 1, 1});
  if (mHavePointText) mHavePointText->UpdateDisplay();
  // The balance is refreshed while the scale is 1; only then does the dialog collapse to 0, the
  // start of the opening tween.
  dialog.SetLocalScale({0, 0, 1});
  TintVideoButton();
  auto& tweens = engine::TweenSystem::Of(gameObject().engine());
  tweens.Stop(*mDialogAnchor);
  tweens.ScaleTo(*mDialogAnchor, {1, 1, 1}, engine::Axes::XY)
      .Time(ANIMATION_TIME)
      .Ease(engine::EaseType::easeOutBack);
  updatePoint = std::move(_updatePoint);
  // Buttons and the balance callback stay off until this routine sets the flag, ANIMATION_TIME
  // later.
  StartRoutine(_OpenDialogFinish());
}

bool PointGetManager::IsOpenDialog() const { return mDialogAnchor && mDialogAnchor->activeSelf(); }

void PointGetManager::OpenLayer() {
  if (auto manager = SceneManager::Instance()) manager->AddNowLayerCloseCallBack(Handler());
}

bool PointGetManager::IsActive() {
  auto manager = SceneManager::Instance();
  return manager && manager->GetNowLayerCloseCallBack() == Handler();
}

void PointGetManager::LayerEnd(SceneManager::LayerCloseType /*_closeType*/) { DialogContract(); }

void PointGetManager::DialogContract() {
  if (!IsActive() || !mDialogShowFlg) return;
  auto& tweens = engine::TweenSystem::Of(gameObject().engine());
  tweens.Stop(*mDialogAnchor);
  tweens.ScaleTo(*mDialogAnchor, {0, 0, 1}, engine::Axes::XY).Time(ANIMATION_TIME).Ease(engine::EaseType::easeInBack);
  // Cleared before the wait begins, so a second press during the closing animation cannot start
  // another DialogClose.
  mDialogShowFlg = false;
  PlayButtonSound();
  StartRoutine(DialogClose());
}

void PointGetManager::ClickRewardButton() {
  if (!IsActive() || !mDialogShowFlg) return;
  if (AdManager::instance) AdManager::instance->ShowOfferWall();
  PlayButtonSound();
}

void PointGetManager::ClickMovieAdButton() {
  if (!IsActive() || !mDialogShowFlg || !CanPlayVideo()) return;
  // CompleteVideoAd brings the music back whether the video succeeded or not.
  if (auto audio = AudioManager::Instance()) audio->BgmStop(AudioManager::BGM_INDEX::MAX_NUM, true);
  // The video can outlast this object, so the callback holds a Ref and tests it before use.
  engine::Ref<PointGetManager> self(this);
  AdManager::instance->PlayVideoAds(
      [self](bool success) {
        if (self) self->CompleteVideoAd(success);
      },
      false);
  engine::Log::Write("PointGetManager", "ClickMovieAdButton");
  PlayButtonSound();
}

void PointGetManager::CompleteVideoAd(bool _success) {
  if (_success) {
    if (auto production = PointGetProduction::Instance()) production->Play(VIDEO_REWARD_POINT);
    UpdatePoint(VIDEO_REWARD_POINT);
  }
  auto audio = AudioManager::Instance();
  if (!audio || !audio->IsBgmFlg()) return;
  auto manager = SceneManager::Instance();
  using Scene = SceneManager::SceneType;
  Scene scene = manager ? manager->GetNowScene() : Scene::TITLE;
  // Only two scenes have their own music here: GACHA gives GACHA, while MAIN_GAME, or a missing
  // scene manager (taken as TITLE), gives MENU.
  AudioManager::BGM_INDEX music = scene == Scene::GACHA           ? AudioManager::BGM_INDEX::GACHA
                                  : scene == Scene::ONLINE_BATTLE ? AudioManager::BGM_INDEX::ONLINE_BATTLE
                                                                  : AudioManager::BGM_INDEX::MENU;
  audio->BgmPlay(music, true, 0, MUSIC_VOLUME);
}

void PointGetManager::UpdatePoint(int _value) {
  // The save is credited even with the dialog closed; only the display and the opener's callback
  // depend on the flag.
  GameSaveData::AddHavePoint(_value, true);
  if (!mDialogShowFlg) return;
  if (mHavePointText) mHavePointText->UpdateDisplay();
  if (updatePoint) updatePoint();
}

void PointGetManager::Update() {
  mPointCheckInterval -= engine::Time::DeltaTime();
  if (mPointCheckInterval > 0) return;
  if (mDialogShowFlg) {
    RequestRewardPoint();
    TintVideoButton();
  }
  auto manager = SceneManager::Instance();
  // While the dialog animates, it is active but the flag is false, so neither branch asks for
  // points on that tick. A shown dialog polls in whatever scene it is in, a closed one only in the
  // listed scenes.
  if (!IsOpenDialog() && manager && IsPollingScene(manager->GetNowScene())) RequestRewardPoint();
  // Set afresh, not added to, so overshoot is dropped: 0.02 left minus a 0.05 frame gives -0.03,
  // then 1.0 again.
  mPointCheckInterval = POINT_CHECK_INTERVAL;
}

void PointGetManager::TintVideoButton() {
  if (!videoAdButton) return;
  // The alpha is only a visual hint; ClickMovieAdButton makes its own availability check.
  videoAdButton->SetColor({1, 1, 1, CanPlayVideo() ? 1.0f : VIDEO_BUTTON_DISABLED_ALPHA});
}

void PointGetManager::RequestRewardPoint() {
  if (!AdManager::instance) return;
  engine::Ref<PointGetManager> self(this);
  AdManager::instance->GetRewardPoint([self](int point) {
    if (self) self->UpdatePoint(point);
  });
}

engine::Routine PointGetManager::_OpenDialogFinish() {
  co_await engine::Wait(ANIMATION_TIME);
  mDialogShowFlg = true;
}

engine::Routine PointGetManager::DialogClose() {
  // Waits as long as the closing tween runs, so the dialog disappears at scale 0 and the touch
  // block stays up until then.
  co_await engine::Wait(ANIMATION_TIME);
  if (mDialogAnchor) mDialogAnchor->SetActive(false);
  if (mTouchBlock) mTouchBlock->SetActive(false);
  if (auto manager = SceneManager::Instance()) manager->CloseComplete();
}

