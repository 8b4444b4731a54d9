#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/sprite/RichLabel.h"
#include "engine/sprite/SlicedSprite.h"
#include "engine/sprite/Sprite.h"
#include "framework/core/SingletonCustom.h"
#include "match/context/MatchTutorialReport.h"
#include "match_presentation/tutorial/TutorialLesson.h"

class BallScript;
class CharacterScript;
class MainCharacterManager;
class MainGameManager;
class MatchBall;
struct MatchContext;
class TutorialAnimation;

// The tutorial's lesson driver: the guide explains each lesson one text per tap, with her face,
// voice, guide marks and the lesson's title banner; then the lesson's practice is set up on the
// court and waits for its action. The referee and the tutorial players report the practice's
// events; a success moves on to the next lesson, a failure sets the practice up again behind
// the screen flash. Serve, receive and toss, spike, block, then a closing talk.
class TutorialManager : public SingletonCustom<TutorialManager>, public MatchTutorialReport {
 public:
  enum class ShootType { TOSS = 0, SPIKE = 1, ATTACK = 2, BLOCK = 3 };
  // The current lesson: shows its next text (true) or, past its last, starts its practice.
  using TutorialMethod = bool (TutorialManager::*)();

  static constexpr float START_DELAY = 1.0f;
  static constexpr float GUIDE_FADE_TIME = 0.5f;
  static constexpr float THEME_MOVE_TIME = 1.25f;
  static constexpr float THEME_DEFAULT_WIDTH = 440.0f;
  static constexpr float RESET_FLASH_TIME = 1.0f;
  static constexpr float RESET_FLASH_DELAY = 0.5f;
  static constexpr float RESET_WAIT = 1.0f;
  static constexpr float AUTO_TOSS_DELAY = 1.0f;
  static constexpr float AUTO_TOSS_UP = 60.0f;
  static constexpr float AUTO_TOSS_BACK = 3.0f;
  static constexpr int GIRL = 0;

  // The tutorial match's managers, and its team control with the tutorial's own line-up moves;
  // set by the tutorial screen before Init.
  MatchContext* context = nullptr;
  MainCharacterManager* teamControl = nullptr;

  // Scene data.
  engine::Ref<TutorialAnimation> animation;
  engine::Ref<engine::GameObject> charaAnchor;
  engine::Ref<engine::GameObject> tutorialTouchBlock;
  engine::Ref<engine::GameObject> tutorialFade;
  engine::Ref<engine::SlicedSprite> themeDescBack;
  engine::Ref<engine::RichLabel> themeDescText;

  int tutorialIdx = 0;
  TutorialMethod tutorialMethod = nullptr;
  bool isPractice = false;
  float themeLocalYDef = 0.0f;
  float themeMoveTime = THEME_MOVE_TIME;
  bool IsShowVirtualStickBuf = true;
  ShootType shootType = ShootType::TOSS;

  void Init();
  void ClickTutorial();
  bool CheckFinishTutorial();

  bool Serve();
  bool RecieveAndToss();
  bool Spike();
  bool Block();
  bool Complete();

  void ServeCheckInit();
  void RecieveAndTossCheckInit();
  void SpikeCheckInit();
  void BlockCheckInit();

  void ShowThemeDesc(const std::string& theme, float delay);
  float HideThemeDesc();
  void ChangeUniform() {}

  void SetShootType(ShootType type) { shootType = type; }
  ShootType GetShootType() const { return shootType; }
  bool CheckShootType(ShootType type) const { return shootType == type; }

  // The pad shows for the screen's life whatever the player chose; the player's setting is
  // kept in memory and put back, and never written here.
  void ShowPad();
  void RestorePad();

  // ---- MatchTutorialReport ----
  bool IsWaitServe() const override { return isWaitServe_; }
  bool IsWaitRecieveAndToss() const override { return isWaitRecieveAndToss_; }
  bool IsWaitSpike() const override { return isWaitSpike_; }
  bool IsWaitBlock() const override { return isWaitBlock_; }
  void CallNextTutorial(int delay) override;
  void CheckActionReset(int delay) override;

  bool IsAutoToss() const { return isAutoToss_; }
  void SetIsAutoToss(bool value) { isAutoToss_ = value; }
  bool IsResetting() const { return static_cast<bool>(resetHandle_); }
  // Which lesson runs, for the screen's observers.
  bool IsLesson(TutorialMethod method) const { return tutorialMethod == method; }

 private:
  MainGameManager* Referee() const;
  MainCharacterManager* Team() const { return teamControl; }
  MatchBall* Balls() const;
  BallScript* Ball() const;
  bool RunLesson(TutorialLesson::Index lesson, void (TutorialManager::*checkInit)(), bool* waitFlag);
  bool ShowLessonText(TutorialLesson::Index lesson);
  void ShowGuide(CharacterManager::FaceType face, bool fade);
  void HideGuide();
  void ShowFirstText();
  void Finish();
  void SetUpToss(int teamNo, int setter, int target);
  engine::Routine NextTutorial(float delay);
  engine::Routine ActionReset(float delay);
  engine::Routine AutoToss(CharacterScript* chara, CharacterScript* passAlly, float delay);
  engine::Routine ShowThemeDescAfter(std::string theme, float delay);

  bool isWaitServe_ = false;
  bool isWaitRecieveAndToss_ = false;
  bool isWaitSpike_ = false;
  bool isWaitBlock_ = false;
  bool isAutoToss_ = false;
  engine::RoutineHandle resetHandle_;
  engine::RoutineHandle themeHandle_;
};
