/*
 * Builds the splash and the resident main scene from engine objects and registers both as builders
 * for the engine to run when the scene is loaded. RegisterFrameworkScenes also installs the camera
 * and audio hooks and registers templates, among them the character template that the main build
 * instantiates. The main build makes the loading objects first, then the guide character and the
 * cameras, then the input objects, dialog and toast. The caller's fill functions run at the end of
 * each build, on the finished root object.
 */
#include "framework/core/FrameworkSetup.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteCollection.h"
#include "framework/audio/AudioManager.h"
#include "framework/character/CharacterManager.h"
#include "framework/debug/DebugManager.h"
#include "framework/dialogs/DM.h"
#include "framework/input/CutomCharacterList.h"
#include "framework/input/TouchManager.h"
#include "framework/screens/FadeImage.h"
#include "framework/screens/GlobalCameraManager.h"
#include "framework/screens/LoadingManager.h"
#include "framework/screens/LoadingObject.h"
#include "framework/screens/PlaceholderScreen.h"
#include "framework/dialogs/Scene_Help.h"
#include "framework/dialogs/ToastManager.h"
#include "framework/screens/Scene_Blank.h"
#include "framework/screens/SceneManager.h"

namespace {

constexpr engine::Vector2 kDesignSize{750.0f, 1334.0f};
constexpr float kFadeTime = 0.3f;
// The covers draw over every screen and dialog; the loading picture over the cover.
constexpr int kCoverOrder = 10000;
// One above kCoverOrder, so the loading picture stays visible while the cover is fully opaque.
constexpr int kLoadingPictureOrder = 10001;

// The splash has no screen fit yet: a plain camera shows its cover at design size.
void AddSplashCamera(engine::GameObject& splash) {
  auto* object = engine::GameObject::Create("SplashCamera", &splash);
  object->transform().SetPosition({0.0f, 0.0f, -100.0f});
  auto* camera = object->AddComponent<engine::Camera>();
  camera->SetOrthographic(true);
  // An orthographic size is half the visible height: 1334 * 0.5 = 667 units above and below the
  // centre show the full design height.
  camera->SetOrthographicSize(kDesignSize.y * 0.5f);
}

// Both survive every scene load; a splash shown again adds no second sound manager, and a
// second debug switch removes itself.
void AddSplashResidents(engine::Engine& engine, bool debug) {
  if (!engine.FindObjectOfType<AudioManager>()) engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
  engine::GameObject::Create("DebugManager")->AddComponent<DebugManager>()->DEBUG = debug;
}

engine::GameObject* BuildSplash(bool debug) {
  auto* splash = engine::GameObject::Create("Scene_Blank");
  auto* cover = splash->AddComponent<FadeImage>(engine::Color::white(), kDesignSize);
  cover->SetSortingOrder(kCoverOrder);
  AddSplashCamera(*splash);
  // The splash component works on the cover made above, so the cover has to exist before this
  // line.
  splash->AddComponent<Scene_Blank>()->spFade = cover;
  AddSplashResidents(splash->engine(), debug);
  return splash;
}

// The touch picture reads taps through the interface camera; it is created before any screen so
// that it samples before the screens read it.
void AddInputResidents(engine::GameObject& root, const std::string& customFont) {
  auto* touch = engine::GameObject::Create("TouchManager", &root)->AddComponent<TouchManager>();
  // Without a camera manager the touch picture is left without a camera, so BuildMain creates that
  // manager before it calls this function.
  if (auto cameras = GlobalCameraManager::Instance()) touch->myCamera.Reset(cameras->GetMainCamera<engine::Camera>());
  engine::GameObject::Create("CutomCharacterList", &root)->AddComponent<CutomCharacterList>()->SetCustomFont(customFont);
}

engine::GameObject* BuildMain(const std::string& customFont) {
  auto* root = engine::GameObject::Create("SceneManager");
  auto* manager = root->AddComponent<SceneManager>();

  auto* loadingObject = engine::GameObject::Create("LoadingManager", root);
  // This object, the fade and the picture each start inactive, so a freshly built main scene shows
  // neither cover nor loading picture until they are switched on.
  loadingObject->SetActive(false);
  auto* loading = loadingObject->AddComponent<LoadingManager>();
  loading->FADE_TIME = kFadeTime;

  auto* fade = engine::GameObject::Create("Fade", loadingObject);
  fade->SetActive(false);
  loading->mFade = fade->AddComponent<FadeImage>(engine::Color::black(), kDesignSize);
  loading->mFade->SetSortingOrder(kCoverOrder);

  auto* picture = engine::GameObject::Create("Loading", loadingObject);
  picture->SetActive(false);
  auto* sprite = picture->AddComponent<engine::Sprite>(engine::SpriteCollection::FromArt(
      "loading", {"loading_obj_0", "loading_obj_1", "loading_obj_2", "loading_obj_3", "loading_obj_4"}));
  sprite->SetSortingOrder(kLoadingPictureOrder);
  picture->AddComponent<LoadingObject>();
  loading->mLoading = picture;

  // The screen manager was created first because its object is the parent of the loading objects;
  // it gets its link to them here, once the fade and the picture are in place.
  manager->mLoadingManager = loading;
  // Works from the template that CharacterManager::RegisterTemplate stored, so
  // RegisterFrameworkScenes must have run before this scene is built.
  engine::Engine::Current().templates().Instantiate("CharacterManager");
  // Has to come before AddInputResidents, which looks up this manager to give the touch picture
  // its camera.
  GlobalCameraManager::CreateInScene();
  AddInputResidents(*root, customFont);
  DM::Create();
  ToastManager::Create();
  return root;
}

}  // namespace

void RegisterFrameworkScenes(engine::Engine& engine, FrameworkScenes scenes) {
  GlobalCameraManager::InstallCameraHook();
  DM::Register(engine);
  // The builder captures copies of the settings, because it runs at scene load, when the scenes
  // parameter no longer exists.
  engine.RegisterScene(kFirstSceneName, [debug = scenes.debug, fillSplash = scenes.fillSplash] {
    engine::GameObject* splash = BuildSplash(debug);
    if (fillSplash) fillSplash(*splash);
  });
  Scene_Help::RegisterTemplate(engine);
  CharacterManager::RegisterTemplate(engine);
  AudioManager::InstallHooks();
  engine.RegisterScene(Scene_Blank::kMainSceneName, [font = scenes.customFont, fillMain = scenes.fillMain] {
    engine::GameObject* root = BuildMain(font);
    // Runs after BuildMain has returned, so the game's own objects can rely on the framework's
    // residents being there. An empty function is skipped.
    if (fillMain) fillMain(*root);
  });
  for (std::string_view name : SceneManager::LOAD_SCENE_NAME) {
    // A screen that registered its template before this call keeps it, and the rest get a
    // placeholder. Real screens therefore have to be registered first to be left alone by this
    // loop.
    if (engine.templates().Has(name)) continue;
    engine.templates().Register(std::string(name), [](engine::GameObject& screen) {
      screen.AddComponent<PlaceholderScreen>();
    });
  }
}
