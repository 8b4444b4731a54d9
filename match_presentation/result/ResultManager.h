#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/sprite/RichLabel.h"
#include "engine/sprite/Sprite.h"
#include "framework/core/MonoBehaviourExtension.h"
#include "framework/input/ScrollManager.h"
#include "framework/screens/SceneManager.h"
#include "match_presentation/display/ScoreTable.h"
#include "framework/store/PreferenceKeys.h"

// The result screen over the court at the end of a match: the final sets, the school names and
// the scorers, the win or lose production with its voices, the result handed to the mode that
// started the match (the tournament's records, the online battle's backend record) and the ways
// on (return, title, retry, sharing).
class ResultManager : public MonoBehaviourExtension {
 public:
  enum class ResultData { WIN = 0, LOSE = 1, DRAW = 2 };
  // Result codes of the backend's answer that this screen tells apart.
  static constexpr int RESULT_FALSE = 1;
  static constexpr int PERFECT_EFFECT_INDEX = 4;
  static constexpr float BUTTON_ROW_X = 113.0f;
  static constexpr float MULTI_EFFECT_SHIFT = 111.0f;
  static constexpr float BUTTON_CLICK_INTERVAL = 0.5f;
  static constexpr const char* DEFINE_BATTLE_RESULT = PreferenceKeys::DEFINE_BATTLE_RESULT;

  // The backend client's battle-result request: (result, own score, rival score, completion
  // with the request's result code). The backend installs it; while it is absent a send fails.
  using BattleResultCall = std::function<void(int, int, int, std::function<void(int)>)>;
  static inline BattleResultCall callBattleResult;
  // The store-review request of the promotion subsystem; absent: no request.
  static inline std::function<void()> showReview;
  // The share posts of the title's share code (to LINE, to Twitter); absent: the button only
  // plays its sound.
  static inline std::function<void()> shareToLine;
  static inline std::function<void()> shareToTwitter;

  // Scene data.
  engine::Ref<engine::GameObject> btnAnchor;
  engine::Ref<engine::GameObject> rtnButton;
  engine::Ref<engine::GameObject> titleButton;
  engine::Ref<engine::GameObject> retryButton;
  float btnClickInterval = BUTTON_CLICK_INTERVAL;
  engine::Ref<ScoreTable> scoreTable;
  // The match it shows the end of; set by the match screen before Open.
  MatchContext* context = nullptr;
  std::array<engine::Ref<engine::RichLabel>, 2> schoolNameText;
  std::vector<std::string> resultEffectName{"WinEffect", "LoseEffect", "", "", "PerfectResultEffect"};
  engine::Ref<engine::GameObject> effectAnchor;
  engine::Ref<engine::Sprite> playerMarkBig;
  ResultData resultData = ResultData::WIN;
  bool isPerfect = false;
  engine::Ref<engine::RichLabel> outMinutesList;
  engine::Ref<engine::RichLabel> teamNameList;
  std::array<engine::Ref<engine::RichLabel>, 2> getPointList;
  std::array<engine::Ref<engine::RichLabel>, 2> charaNameList;
  engine::Ref<ScrollManager> outCharaListScroll;

  void Open();
  bool IsActive();
  void LayerEnd(SceneManager::LayerCloseType _closeType);
  void ReturnScene();

  void ClickRtnButton();
  void ClickTitleButton();
  void ClickRetryButton();
  void ClickLineButton();
  void ClickTwitterButton();

  void Update() override;
  void OnDisable() override;

 private:
  const MainGameManager* Referee() const;
  void SettingGoalData();
  void SetUpByMode();
  void ShowProduction();
  void ShowMultiProduction();
  void ShowResultProduction();
  engine::GameObject* BuildEffect(int index);
  void StartOnlineResultNetwork();
  void ShowNetworkFailure();
  bool CanClick();
  void HideRetryRow();
};
