#pragma once
#include <array>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/core/BoundMethod.h"
#include "framework/core/SingletonCustom.h"

class LoadingManager;

// Owns every screen (built from its template under this object, hidden or destroyed when
// left), changes screens only behind the loading fade, keeps the screen history, and holds the
// layer stack of close handlers that owns input and the back key.
class SceneManager : public SingletonCustom<SceneManager> {
 public:
  enum class SceneType {
    TITLE,
    AREA_SELECT,
    SCHOOL_EDIT,
    MAIN_GAME,
    ONLINE_BATTLE,
    GACHA,
    TUTORIAL,
    CORVATH,
    MINI_GAME,
    GAME_SETTING,
    UNIFORM_SELECT,
    SCHOOL_EDIT_SELECT,
    TOURNAMENT,
    EVENT_SELECT,
    FORMATION_SELECT,
    TEAM_STATUS,
    ITEM_SELECT,
    POSITION_TYPE_CHECK,
    BALL_SELECT,
    ROOM_MATCH,
    RANDOM_MATCH,
    MAX,
  };
  static constexpr int kSceneCount = static_cast<int>(SceneType::MAX);

  enum class LayerCloseType { NORMAL = 0, CHANGE_SCENE = 1, BACK_KEY = 2 };
  using LayerClose = BoundMethod<LayerCloseType>;

  // Fade types of the loading fade, mirrored here so callers need only this header.
  enum class FadeType { NONE, IN, IN_INIT, OUT, OUT_INIT, OUT_IMMEDIATE, IN_IMMEDIATE };

  static const std::array<std::string_view, kSceneCount> LOAD_SCENE_NAME;
  // The five screens destroyed when left; all others are kept hidden.
  static bool IsDiscardedScene(SceneType scene);

  void Start() override;
  void Update() override;

  void NextScene(SceneType _scene, FadeType _type = FadeType::OUT, bool _NonLoadingScene = false,
                 float _loadingDelay = 0.0f);
  void HideLoadingText();
  bool GetFadeFlg() const;

  SceneType GetNowScene() const { return mNowScene; }
  SceneType GetPrevScene() const { return mPrevScene; }
  SceneType GetNextScene() const { return mNextScene; }
  SceneType GetBeforePrevScene() const { return mBeforLastScene; }
  bool CheckNowScene(SceneType _scene) const { return mNowScene == _scene; }
  bool CheckPrevScene(SceneType _scene) const { return mPrevScene == _scene; }
  bool CheckNextScene(SceneType _scene) const { return mNextScene == _scene; }
  bool CheckBeforePrevScene(SceneType _scene) const { return mBeforLastScene == _scene; }

  // The two halves of a change, called by the loading fade at full cover and before the uncover.
  void DestroyScene(SceneType _scene = SceneType::MAX);
  void LoadScene(SceneType _scene = SceneType::MAX);

  void AddNowLayerCloseCallBack(LayerClose _callBack);
  // The top handler, or an empty one when the stack is empty.
  LayerClose GetNowLayerCloseCallBack() const;
  // Pops the top entry, whoever pushed it.
  void CloseComplete();
  const std::vector<LayerClose>& GetLayerCloseList() const { return mLayerCloseList; }

  // The built screen of a type, or null; whether its template is still cached.
  engine::GameObject* GetSceneObject(SceneType scene) const;
  bool IsTemplateCached(SceneType scene) const;
  LoadingManager* GetLoadingManager() const;

  // Set by the scene builder: the loading fade, whose object starts inactive.
  engine::Ref<LoadingManager> mLoadingManager;
  SceneType START_SCENE = SceneType::TITLE;

 private:
  void RunBuildPrelude();
  void ShiftHistory();
  void BuildScreen(SceneType scene);

  SceneType mPrevScene = SceneType::TITLE;
  SceneType mNowScene = SceneType::TITLE;
  SceneType mNextScene = SceneType::TITLE;
  SceneType mBeforLastScene = SceneType::TITLE;
  std::array<engine::Ref<engine::GameObject>, kSceneCount> mSceneObject{};
  std::array<bool, kSceneCount> mSceneObjectPref{};
  std::vector<LayerClose> mLayerCloseList;
};
