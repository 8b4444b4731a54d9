#pragma once
#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/sprite/RichLabel.h"
#include "engine/sprite/Sprite.h"
#include "framework/core/SingletonCustom.h"
#include "match/context/MatchDisplay.h"
#include "match_presentation/display/AddScoreProduction.h"
#include "match_presentation/display/CharaMarkArrowManager.h"

struct MatchContext;

// The match display: the school names and set scores, the set label, the remaining-touch
// counter, the serve countdown on the name plates, the point scoreboard, the screen flash and
// the arrow marks of players out of view.
class GameUiManager : public SingletonCustom<GameUiManager>, public MatchDisplay {
 public:
  enum class TimeWarningFadeState { NONE = 0, FADE_IN = 1, FADE_OUT = 2, STOP = 3 };
  static constexpr float TIME_WARNING_FADE_TIME = 0.5f;
  static constexpr float timeWarningFadeMinAlpha = 0.35f;
  // How far the display, the controller and the warning overlay move in a two-player match.
  static constexpr float MULTI_SHIFT = 60.0f;

  // Scene data.
  engine::Ref<engine::GameObject> pauseBtn;
  std::array<std::string, 2> schoolName;
  std::array<engine::Ref<engine::RichLabel>, 2> schoolNameText;
  std::array<engine::Ref<engine::RichLabel>, 2> playerScore;
  engine::Ref<engine::Sprite> gameType;
  engine::Ref<engine::RichLabel> quarterNo;
  engine::Ref<engine::Sprite> timeBack;
  engine::Ref<engine::GameObject> uiObject;
  engine::Ref<engine::GameObject> multiUiAnchor;
  std::vector<engine::Ref<engine::GameObject>> playerMark;
  engine::Ref<engine::Sprite> fade;
  engine::Ref<engine::GameObject> limitPassCntAnchor;
  engine::Ref<engine::Sprite> limitPassCntTex;
  engine::Ref<CharaMarkArrowManager> charaMarkArrowManager;
  engine::Ref<engine::Sprite> timeWarningFade;
  engine::Ref<AddScoreProduction> addScoreProduction;
  // The touch controller's pad, moved down with the display in a two-player match; set by the
  // match screen's set-up.
  engine::Ref<engine::GameObject> controllerObject;

  int roundMyHitNum = 0, roundMyHomerunNum = 0, roundMyStruckOutNum = 0;
  int roundEnemyHitNum = 0, roundEnemyHomerunNum = 0, roundEnemyStruckOutNum = 0;
  TimeWarningFadeState timeWarningFadeState = TimeWarningFadeState::NONE;
  float timeWarningFadeTime = 0.0f;
  float timeWarningFadeDefAlpha = 1.0f;
  bool isTimeWarningFade = false;

  // The match's managers; set by the match screen before Init.
  MatchContext* context = nullptr;

  void Init() override;
  void TutorialInit();
  void UpdateMethod() override;
  void TutorialUpdate() { UpdateMethod(); }
  void UpdateScoreDisplay(int teamNo, int score) override;
  void SetSetNo(int setNo) override;
  float PlayAddScoreProduction(int teamNo, std::array<int, 2> score) override;
  void SetLimitPassCnt(int teamNo, int num) override;
  void HideLimitPassCnt(int teamNo) override;
  void StartTimeLimit(int teamNo, float time) override;
  void FinishTimeLimit(int teamNo) override;
  bool IsTimeLimitFinish(int teamNo) const override;
  void Fade(float time, float delay) override;
  int GetTotalScore(int, bool = false) const { return 0; }
  engine::GameObject* GetUiObject() const { return uiObject.get(); }

  static bool IsMulti();
  static bool IsNotJapanese();
  static std::string LanguageConvertValue();

  // Kept from another sport: nothing in a volleyball match calls these.
  void StartTimeWarningFade();
  void StopTimeWarningFade();
  void UpdateTimeWarningFade();
  void ChangeTimeBackType(bool additionalTime = false);
  int GetWinSetCount(int, bool) const { return 0; }
  bool CheckSetPerfect(int, int, bool) const { return false; }
  bool CheckResultPerfect(int, bool) const { return false; }
  void AddHitNum(bool myFlg) { ++(myFlg ? roundMyHitNum : roundEnemyHitNum); }
  void AddHomerunNum(bool myFlg) { ++(myFlg ? roundMyHomerunNum : roundEnemyHomerunNum); }
  void AddStruckOutNum(bool myFlg) { ++(myFlg ? roundMyStruckOutNum : roundEnemyStruckOutNum); }
  int GetHitNum(bool myFlg) const { return myFlg ? roundMyHitNum : roundEnemyHitNum; }
  int GetHomerunNum(bool myFlg) const { return myFlg ? roundMyHomerunNum : roundEnemyHomerunNum; }
  int GetStruckOutNum(bool myFlg) const { return myFlg ? roundMyStruckOutNum : roundEnemyStruckOutNum; }

 private:
  void SetUpMulti();
  void SetUpNetwork();
  void SetFadeAlpha(engine::Sprite& sprite, float alpha);
};
