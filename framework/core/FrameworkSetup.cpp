#include "framework/core/FrameworkSetup.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteCollection.h"
#include "framework/audio/AudioManager.h"
#include "framework/character/CharacterManager.h"
#include "framework/dialogs/DM.h"
#include "framework/screens/FadeImage.h"
#include "framework/screens/GlobalCameraManager.h"
#include "framework/screens/LoadingManager.h"
#include "framework/screens/LoadingObject.h"
#include "framework/screens/PlaceholderScreen.h"
#include "framework/dialogs/Scene_Help.h"
#include "framework/screens/Scene_Blank.h"
#include "framework/screens/SceneManager.h"
#include "title/ads/AdManager.h"

namespace {

constexpr engine::Vector2 kDesignSize{750.0f, 1334.0f};
constexpr float kFadeTime = 0.3f;
// The covers draw over every screen and dialog; the loading picture over the cover.
constexpr int kCoverOrder = 10000;
constexpr int kLoadingPictureOrder = 10001;

// The splash has no screen fit yet: a plain camera shows its cover at design size.
void AddSplashCamera(engine::GameObject& splash) {
  auto* object = engine::GameObject::Create("SplashCamera", &splash);
  object->transform().SetPosition({0.0f, 0.0f, -100.0f});
  auto* camera = object->AddComponent<engine::Camera>();
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(kDesignSize.y * 0.5f);
}

void BuildSplash() {
  auto* splash = engine::GameObject::Create("Scene_Blank");
  auto* cover = splash->AddComponent<FadeImage>(engine::Color::white(), kDesignSize);
  cover->SetSortingOrder(kCoverOrder);
  AddSplashCamera(*splash);
  splash->AddComponent<Scene_Blank>()->spFade = cover;
  if (!AdManager::instance) engine::GameObject::Create("AdManager")->AddComponent<AdManager>();
  auto& engine = splash->engine();
  if (!engine.FindObjectOfType<AudioManager>()) engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
}

engine::GameObject* BuildMain() {
  auto* root = engine::GameObject::Create("SceneManager");
  auto* manager = root->AddComponent<SceneManager>();

  auto* loadingObject = engine::GameObject::Create("LoadingManager", root);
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

  manager->mLoadingManager = loading;
  engine::Engine::Current().templates().Instantiate("CharacterManager");
  GlobalCameraManager::CreateInScene();
  DM::Create();
  return root;
}

}  // namespace

void RegisterFrameworkScenes(engine::Engine& engine, std::function<void(engine::GameObject&)> fillMain) {
  GlobalCameraManager::InstallCameraHook();
  DM::Register(engine);
  engine.RegisterScene(kFirstSceneName, BuildSplash);
  Scene_Help::RegisterTemplate(engine);
  CharacterManager::RegisterTemplate(engine);
  AudioManager::InstallHooks();
  engine.RegisterScene(Scene_Blank::kMainSceneName, [fillMain] {
    engine::GameObject* root = BuildMain();
    if (fillMain) fillMain(*root);
  });
  for (std::string_view name : SceneManager::LOAD_SCENE_NAME) {
    if (engine.templates().Has(name)) continue;
    engine.templates().Register(std::string(name), [](engine::GameObject& screen) {
      screen.AddComponent<PlaceholderScreen>();
    });
  }
}
