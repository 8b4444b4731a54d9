/*
 * Runs one visit to the mini-game as a chain of states: start dialog, camera move, wait for the
 * kick, shot, a ball-drop wait if the controller finishes in time, and result. Resume opens the
 * layer, shows the banner, starts the music and calls ResetScene, which links the managers to one
 * shared context and enters the first state. Each state is a pair of methods handed to SetState,
 * and the chain moves on by mStateTime or by what the character controller reports. Beside the
 * states, Update watches the cool-down and lifts the lock when it is over.
 */
#include "match_presentation/minigame/Scene_MiniGame.h"

#include "data/save/GameSaveData.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/datetime/DeviceClock.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "framework/audio/AudioManager.h"
#include "framework/character/CharacterManager.h"
#include "match/ball/BallManager.h"
#include "match/controller/ControllerManager.h"
#include "match/field/FieldManager.h"
#include "match/team/MainCharacterManager.h"
#include "match_presentation/PracticeStick.h"
#include "match_presentation/minigame/MiniGameCharacterController.h"
#include "match_presentation/minigame/MiniGameResult.h"
#include "match_presentation/minigame/MiniGameTarget.h"
#include "services/ads/AdManager.h"

namespace {

using Scene = SceneManager::SceneType;
using BGM = AudioManager::BGM_INDEX;
constexpr const char* kTag = "Scene_MiniGame";
constexpr engine::Vector3 kDescBackMove{0.0f, 200.0f, 100.0f};
constexpr float kDescBackMoveTime = 1.0f;
constexpr float kCameraKickCheckTime = 0.5f;
constexpr float kCameraShootDelay = 1.0f;
constexpr float kCameraShootTime = 2.0f;

engine::DateTime Now() { return engine::DeviceClock::Current().Now(); }

}  // namespace

// ---- Showing ----

void Scene_MiniGame::Resume() {
  StateBaseClass::Resume();
  OpenLayer();
  if (AdManager::instance) AdManager::instance->ShowBanner(AdManager::BANNER_POS::BOTTOM, true);
  PlayMusic();
  ResetScene();
}

void Scene_MiniGame::PlayMusic() {
  auto audio = AudioManager::Instance();
  // Leaves the tune alone when it is already playing, so coming back to the scene does not start
  // it over.
  if (!audio || audio->IsBgmPlaying(BGM::MINIGAME)) return;
  audio->BgmStop(BGM::MAX_NUM, true);
  audio->BgmPlay(BGM::MINIGAME, true, 0, BGM_VOLUME, 1, 0);
}

// Puts the scene back to its opening state. The context's pointers are filled in before the first
// Init, since the managers are given only its address.
void Scene_MiniGame::ResetScene() {
  GameSaveData::SetSelectArea(0, GameSaveData::MainGameMode::NONE);
  // Comes before the start dialog's state, which reads the saved time to decide on the lock.
  MiniGameTime::ClampFutureSaveTime(Now());
  context_.controller = controllerManager.get();
  context_.field = fieldManager.get();
  context_.ball = ballManager.get();
  context_.team = mainCharacterManager.get();
  if (mainCharacterManager) mainCharacterManager->context = &context_;
  if (fieldManager) {
    fieldManager->context = &context_;
    fieldManager->Init();
  }
  // MoveCamera places cameraRoot, so an offset left on the camera itself would shift the views.
  if (mainCamera) mainCamera->transform().SetLocalPosition({});
  if (controllerManager) {
    controllerManager->context = &context_;
    controllerManager->Init();
    // Read before the stick is hidden; the other way round, OnDisable would restore the hidden
    // state.
    showStickDefault = controllerManager->IsShowVirtualStick();
    PracticeStick::Show(*controllerManager, false);
  }
  if (ballManager) {
    ballManager->context = &context_;
    ballManager->Init();
    ballManager->SetBallState(BallManager::BallState::KEEP);
  }
  if (miniGameCharacterController) miniGameCharacterController->Init();
  SetState(StateMethod(this, &Scene_MiniGame::StateStartDialogInit), StateMethod(this, &Scene_MiniGame::StateStartDialog));
  if (auto audio = AudioManager::Instance()) audio->VoicePlay(AudioManager::VOICE_BOY_INDEX::TRAIN_PANEL);
}

void Scene_MiniGame::OnDisable() {
  if (controllerManager) PracticeStick::Show(*controllerManager, showStickDefault);
}

// ---- Layer and buttons ----

void Scene_MiniGame::OpenLayer() {
  if (auto manager = SceneManager::Instance())
    manager->AddNowLayerCloseCallBack(SceneManager::LayerClose(this, &Scene_MiniGame::LayerEnd));
}

// True while this scene's own LayerEnd is the current close callback, so the return button does
// nothing while another layer's callback is in its place.
bool Scene_MiniGame::IsActive() {
  auto manager = SceneManager::Instance();
  return manager && manager->GetNowLayerCloseCallBack() == SceneManager::LayerClose(this, &Scene_MiniGame::LayerEnd);
}

void Scene_MiniGame::LayerEnd(SceneManager::LayerCloseType) { ReturnScene(); }

void Scene_MiniGame::ReturnScene() {
  if (auto manager = SceneManager::Instance()) manager->NextScene(Scene::TITLE);
}

// A missing manager counts as fading, so the buttons that ask this do nothing then.
bool Scene_MiniGame::IsFading() const {
  auto manager = SceneManager::Instance();
  return !manager || manager->GetFadeFlg();
}

void Scene_MiniGame::PlayButtonSound() const {
  if (auto audio = AudioManager::Instance()) audio->SePlay(AudioManager::SE_INDEX::BUTTON_COMMON);
}

void Scene_MiniGame::ClickStartButton() {
  if (IsFading()) return;
  SetState(StateMethod(this, &Scene_MiniGame::StateStartInit), StateMethod(this, &Scene_MiniGame::StateStart));
  // The cool-down runs from the start of the round, so leaving halfway still uses it up.
  // ClickDebugButton starts the same round without saving a time.
  MiniGameTime::SaveTime(Now());
  PlayButtonSound();
}

void Scene_MiniGame::ClickReturnBtn() {
  if (!IsActive()) return;
  ReturnScene();
  PlayButtonSound();
}

void Scene_MiniGame::ClickDebugButton() {
  if (IsFading()) return;
  SetState(StateMethod(this, &Scene_MiniGame::StateStartInit), StateMethod(this, &Scene_MiniGame::StateStart));
  PlayButtonSound();
}

void Scene_MiniGame::ClickDebugRetryButton() {
  if (IsFading()) return;
  if (auto manager = SceneManager::Instance()) manager->NextScene(Scene::MINI_GAME);
  PlayButtonSound();
}

// Only the first call restarts the state timer; later ones cannot lengthen the wait in
// StateBallDrop.
void Scene_MiniGame::BallDrop() {
  if (!isBallDrop) mStateTime = 0.0f;
  isBallDrop = true;
}

// ---- Cool-down ----

bool Scene_MiniGame::CheckTime() const { return MiniGameTime::CheckTime(GetSaveTime(), Now()); }

void Scene_MiniGame::Update() {
  StateBaseClass::Update();
  UpdateCountdown();
}

// Works about once a second and in every state. It only lifts the lock; putting it up is left to
// StateStartDialogInit.
void Scene_MiniGame::UpdateCountdown() {
  updateCount -= engine::Time::DeltaTime();
  if (updateCount > 0.0f) return;
  updateCount = 1.0f;
  if (CheckTime()) {
    if (timeCheckDialog && timeCheckDialog->activeSelf()) ShowLock(false);
  } else if (timeText) {
    timeText->SetText(MiniGameTime::CountdownText(GetSaveTime(), Now()));
  }
}

void Scene_MiniGame::ShowLock(bool show) {
  if (timeCheckDialog) timeCheckDialog->SetActive(show);
  if (startButton) startButton->SetActive(!show);
}

// ---- Camera ----

void Scene_MiniGame::MoveCamera(CameraType type, float delayTime, float moveTime, engine::EaseType easeType) {
  // An index into the anchors in the order MiniGameTemplate built them. The anchor's position goes
  // to cameraRoot and its pitch to the camera, so the two are moved separately.
  int index = type == CameraType::START ? 0 : type == CameraType::SHOOT ? 2 : 1;
  engine::GameObject* anchor = cameraMoveAnchor[static_cast<std::size_t>(index)].get();
  if (!anchor || !cameraRoot || !mainCamera) return;
  engine::Vector3 pos = anchor->transform().localPosition();
  float pitch = anchor->transform().localEulerAngles().x;
  engine::GameObject& camera = mainCamera->gameObject();
  // An earlier move still under way would pull against the new one.
  engine::Tween::Stop(*cameraRoot);
  engine::Tween::Stop(camera);
  if (moveTime <= 0.0f && delayTime <= 0.0f) {
    cameraRoot->transform().SetLocalPosition(pos);
    engine::Vector3 e = camera.transform().localEulerAngles();
    camera.transform().SetLocalEulerAngles({pitch, e.y, e.z});
    return;
  }
  engine::Tween::MoveTo(*cameraRoot, pos).Local().Delay(delayTime).Time(moveTime).Ease(easeType);
  // Limited to the x axis, so the camera keeps its own y and z angles, as in the immediate case
  // above.
  engine::Tween::RotateTo(camera, {pitch, 0.0f, 0.0f}, engine::Axes::X).Local().Delay(delayTime).Time(moveTime).Ease(easeType);
}

// ---- States ----

void Scene_MiniGame::StateStartDialogInit() {
  MoveCamera(CameraType::START, 0.0f, 0.0f, engine::EaseType::linear);
  // Clears a lock left from an earlier visit before the time is checked again.
  ShowLock(false);
  if (startDialog) startDialog->SetActive(true);
  if (auto guide = CharacterManager::Instance(); guide && startCharaAnchor)
    guide->Show(1, startCharaAnchor->transform().position(), CharacterManager::FaceType::NORMAL, CHARA_SCALE, false);
  if (!CheckTime()) {
    ShowLock(true);
    // Written at once, as the next turn of UpdateCountdown may be up to a second away.
    if (timeText) timeText->SetText(MiniGameTime::CountdownText(GetSaveTime(), Now()));
  }
}

void Scene_MiniGame::StateStartInit() {
  engine::Log::Write(kTag, "StateStartInit");
  if (startDialog) startDialog->SetActive(false);
  if (descBack) engine::Tween::MoveBy(*descBack, kDescBackMove).Local().Time(kDescBackMoveTime);
  if (auto guide = CharacterManager::Instance()) guide->Hide(0.0f, false);
  MoveCamera(CameraType::KICK_CHECK, 0.0f, kCameraKickCheckTime, engine::EaseType::linear);
}

void Scene_MiniGame::StateStart() {
  if (mStateTime >= START_TIME)
    SetState(StateMethod(this, &Scene_MiniGame::StateKickCheckInit), StateMethod(this, &Scene_MiniGame::StateKickCheck));
}

void Scene_MiniGame::StateKickCheckInit() {
  engine::Log::Write(kTag, "StateKickCheckInit");
  if (miniGameCharacterController) miniGameCharacterController->Play();
}

// No time limit here: the state lasts until the controller reports the ball action.
void Scene_MiniGame::StateKickCheck() {
  if (miniGameCharacterController && miniGameCharacterController->IsBallAction())
    SetState(StateMethod(this, &Scene_MiniGame::StateShootInit), StateMethod(this, &Scene_MiniGame::StateShoot));
}

void Scene_MiniGame::StateShootInit() {
  engine::Log::Write(kTag, "StateShootInit");
  // 1 s of delay and 2 s of travel, so the camera settles 3 s after this state begins.
  MoveCamera(CameraType::SHOOT, kCameraShootDelay, kCameraShootTime, engine::EaseType::easeInOutQuart);
}

// Two ways out: once the controller is inactive the ball-drop wait follows, otherwise SHOOT_TIME
// leads straight to the result. The controller is tested first, so it wins when both hold in the
// same frame.
void Scene_MiniGame::StateShoot() {
  if (miniGameCharacterController && !miniGameCharacterController->isActive) {
    SetState(StateMethod(this, &Scene_MiniGame::StateBallDropInit), StateMethod(this, &Scene_MiniGame::StateBallDrop));
  } else if (mStateTime >= SHOOT_TIME) {
    SetState(StateMethod(this, &Scene_MiniGame::StateResultInit), StateMethod(this, &Scene_MiniGame::StateResult));
  }
}

void Scene_MiniGame::StateBallDrop() {
  if (mStateTime >= BALL_DROP_TIME)
    SetState(StateMethod(this, &Scene_MiniGame::StateResultInit), StateMethod(this, &Scene_MiniGame::StateResult));
}

// The controller is stopped before the score is read, and the score is read just once, so a panel
// hit later adds nothing to the result. A score of 0 is replaced by MIN_POINT, so a complete miss
// is shown with that instead.
void Scene_MiniGame::StateResultInit() {
  engine::Log::Write(kTag, "StateResultInit");
  if (miniGameCharacterController) miniGameCharacterController->Stop();
  int points = targetObj ? targetObj->GetPoint() : 0;
  if (miniGameResult) miniGameResult->ShowResult(points == 0 ? MIN_POINT : points);
}

void Scene_MiniGame::StateResult() {
  if (engine::Input::GetKeyDown(engine::KeyCode::S)) {
    if (auto manager = SceneManager::Instance()) manager->NextScene(Scene::MINI_GAME);
  }
}
