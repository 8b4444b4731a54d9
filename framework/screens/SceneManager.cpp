/*
 * Checks a requested screen change, hands it to the loading fade, and does the actual swap when
 * the fade calls back. NextScene only records the target and starts the fade; DestroyScene then
 * removes the current screen under the cover, and LoadScene resets shared state, shifts the
 * history and shows or builds the target. That order matters, because DestroyScene relies on the
 * history not having moved yet. Beside this, a stack of close handlers decides who receives the
 * back key.
 */
#include "framework/screens/SceneManager.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/DeviceServices.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TweenSystem.h"
#include "framework/core/FrameworkHooks.h"
#include "framework/screens/LoadingManager.h"
#include "framework/core/StateBaseClass.h"

namespace {
constexpr const char* kTag = "SceneManager";
constexpr float kLoadingPictureTime = 0.5f;
constexpr int kChangeFrameRate = 60;

int Index(SceneManager::SceneType scene) { return static_cast<int>(scene); }
bool IsScreen(SceneManager::SceneType scene) {
  return Index(scene) >= 0 && Index(scene) < SceneManager::kSceneCount;
}
}  // namespace

const std::array<std::string_view, SceneManager::kSceneCount> SceneManager::LOAD_SCENE_NAME{
    "Scene_Title",          "Scene_AreaSelect",     "Scene_SchoolEdit",        "Scene_MainGame",
    "Scene_OnlineBattle",   "Scene_Gacha",          "Scene_Tutorial",          "Scene_Corvath",
    "Scene_MiniGame",       "Scene_GameSetting",    "Scene_UniformSelect",     "Scene_SchoolEditSelect",
    "Scene_Tournament",     "Scene_EventSelect",    "Scene_FormationSelect",   "Scene_TeamStatus",
    "Scene_ItemSelect",     "Scene_PositionTypeCheck", "Scene_BallSelect",     "Scene_RoomMatch",
    "Scene_RandomMatch",
};

bool SceneManager::IsDiscardedScene(SceneType scene) {
  switch (scene) {
    case SceneType::MAIN_GAME:
    case SceneType::ONLINE_BATTLE:
    case SceneType::GACHA:
    case SceneType::TUTORIAL:
    case SceneType::MINI_GAME:
      return true;
    default:
      return false;
  }
}

void SceneManager::Start() {
  // The fade advances in its own Update, so its object must be active before the first change is
  // requested.
  if (mLoadingManager) mLoadingManager->gameObject().SetActive(true);
  mSceneObject = {};
  mSceneObjectPref = {};
  START_SCENE = SceneType::TITLE;
  mPrevScene = mNowScene = mNextScene = mBeforLastScene = START_SCENE;
  // Starting at IN_INIT skips the cover stage, so nothing is destroyed and the title is built
  // straight away behind an opaque cover.
  NextScene(START_SCENE, FadeType::IN_INIT, false, 0.0f);
  // Frames are paced by the target frame rate, not the display. Gyroscope and compass have no
  // desktop counterpart; the log goes quiet as on the device (captures in tests still see every
  // line).
  if (auto* render = gameObject().engine().GetSystem<engine::RenderSystem>()) render->backend().SetVSync(false);
  engine::Log::SetEnabled(false);
}

void SceneManager::Update() {
  if (!engine::Input::BackKeyDown()) return;
  CallHook(FrameworkHooks::Get().playButtonSound);
  if (mLayerCloseList.empty()) return;
  // The handler is copied out first, so it may push or pop layers while it runs. Nothing is popped
  // here; that is left to the handler.
  LayerClose top = mLayerCloseList.back();
  top(LayerCloseType::BACK_KEY);
}

bool SceneManager::GetFadeFlg() const { return mLoadingManager && mLoadingManager->GetFadeFlg(); }

void SceneManager::HideLoadingText() {
  if (mLoadingManager) mLoadingManager->HideLoadingText();
}

void SceneManager::NextScene(SceneType _scene, FadeType _type, bool _NonLoadingScene, float _loadingDelay) {
  if (!mLoadingManager) {
    engine::Log::Write(kTag, "no loading fade: screen change refused");
    return;
  }
  // One change at a time: a request made during a running fade is dropped, not queued.
  if (GetFadeFlg()) {
    // A refused change must not leave its hide request for the next accepted one.
    mLoadingManager->ClearHideLoadingText();
    return;
  }
  if (!IsScreen(_scene)) return;
  int i = Index(_scene);
  bool built = static_cast<bool>(mSceneObject[i]);
  // A screen without a template is never entered, and nothing is left waiting for it.
  if (!built && !mSceneObjectPref[i] && !gameObject().engine().templates().Has(LOAD_SCENE_NAME[i])) {
    engine::Log::Write(kTag, "no template " + std::string(LOAD_SCENE_NAME[i]) + ": screen change refused");
    mLoadingManager->ClearHideLoadingText();
    return;
  }
  // Set only once every check has passed, so a refused request leaves the recorded target
  // untouched.
  mNextScene = _scene;
  engine::Time::SetTargetFrameRate(kChangeFrameRate);
  // A screen that is already built only has to be shown again, so it gets no loading picture time.
  float loadingTime = (_NonLoadingScene || built) ? 0.0f : kLoadingPictureTime;
  mLoadingManager->STATE_FADE(_type, true, loadingTime, _loadingDelay);
  // The game stays paused until the fade clears the pause, right after the new screen is built.
  StateBaseClass::SetPauseFlg(StateBaseClass::PAUSE_LEVEL::GAME);
}

// The argument is ignored: the screen to leave is always mNowScene, which still names the old one
// at this point.
void SceneManager::DestroyScene(SceneType) {
  if (!IsScreen(mNowScene)) return;
  auto& slot = mSceneObject[Index(mNowScene)];
  if (!slot) return;
  if (IsDiscardedScene(mNowScene)) {
    gameObject().engine().Destroy(slot.get());
    // The emptied slot makes the next visit build a fresh screen from the template.
    slot.Reset();
    CallHook(FrameworkHooks::Get().releaseUnusedResources);
  } else {
    slot->SetActive(false);
  }
}

void SceneManager::LoadScene(SceneType _scene) {
  SceneType scene = _scene == SceneType::MAX ? mNextScene : _scene;
  // This must come before the build: it empties the layer stack and stops all tweens, which would
  // otherwise hit the layer and tweens the new screen may start when it is enabled.
  RunBuildPrelude();
  ShiftHistory();
  BuildScreen(scene);
}

void SceneManager::RunBuildPrelude() {
  const FrameworkHooks& hooks = FrameworkHooks::Get();
  CallHook(hooks.helpCloseComplete);
  CallHook(hooks.dialogCloseChangeScene);
  CallHook(hooks.pointGetReset);
  mLayerCloseList.clear();
  CallHook(hooks.hideAdvertsForNewScreen);
  CallHook(hooks.hideGuideCharacter);
  CallHook(hooks.stopEffectsAndVoices);
  engine::DeviceServices::Current().screenSleep().Set(engine::ScreenSleepSetting::SystemSetting);
  CancelInvoke();
  engine::TweenSystem::Of(gameObject().engine()).StopAll();
  CallHook(hooks.resetPhysicsGravity);
}

void SceneManager::ShiftHistory() {
  // Oldest entry first, or values would be overwritten before they are passed on. Going from
  // AREA_SELECT to MAIN_GAME after TITLE leaves TITLE, AREA_SELECT and MAIN_GAME in the three
  // fields.
  mBeforLastScene = mPrevScene;
  mPrevScene = mNowScene;
  mNowScene = mNextScene;
}

void SceneManager::BuildScreen(SceneType scene) {
  if (!IsScreen(scene)) return;
  int i = Index(scene);
  // A kept screen is only switched on again, so it returns with the state it had when hidden.
  if (auto& slot = mSceneObject[i]) {
    slot->SetActive(true);
    return;
  }
  auto& templates = gameObject().engine().templates();
  std::string_view name = LOAD_SCENE_NAME[i];
  if (!mSceneObjectPref[i]) {
    if (!templates.Has(name)) {
      engine::Log::Write(kTag, "no template " + std::string(name));
      return;
    }
    mSceneObjectPref[i] = true;
  }
  mSceneObject[i].Reset(templates.Instantiate(name, transform().position(), engine::Quaternion::identity(), &gameObject()));
  if (!IsDiscardedScene(scene)) {
    // A kept screen never needs its template again while its object lives, so the mark is dropped.
    // Discarded screens keep the mark, which lets later visits skip the template check.
    mSceneObjectPref[i] = false;
    CallHook(FrameworkHooks::Get().releaseUnusedResources);
  }
}

void SceneManager::AddNowLayerCloseCallBack(LayerClose _callBack) { mLayerCloseList.push_back(std::move(_callBack)); }

SceneManager::LayerClose SceneManager::GetNowLayerCloseCallBack() const {
  return mLayerCloseList.empty() ? LayerClose{} : mLayerCloseList.back();
}

void SceneManager::CloseComplete() {
  // Callers that may not be on top should compare the top handler with their own first, as the
  // loading fade does.
  if (!mLayerCloseList.empty()) mLayerCloseList.pop_back();
}

engine::GameObject* SceneManager::GetSceneObject(SceneType scene) const {
  return IsScreen(scene) ? mSceneObject[Index(scene)].get() : nullptr;
}

bool SceneManager::IsTemplateCached(SceneType scene) const {
  return IsScreen(scene) && mSceneObjectPref[Index(scene)];
}

LoadingManager* SceneManager::GetLoadingManager() const { return mLoadingManager.get(); }
