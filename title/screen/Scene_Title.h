/*
 * Declares the title screen's stored keys, scene references and start-up flags. The flags connect
 * steps that run at different times: Start sets them, the login bonus callback and the title-call
 * routine read them, and OnDisable clears the first-run pair. IsButtonActive combines them with
 * the layer check to decide whether the menu takes presses.
 */
#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/datetime/DateTime.h"
#include "engine/sprite/Sprite.h"
#include "framework/screens/SceneManager.h"
#include "framework/widgets/ButtonController.h"
#include "framework/widgets/SpriteController.h"
#include "framework/store/PreferenceKeys.h"

class TutorialStartManager;
class OptionButton;
class SoundManager;
class TitleAnnouncements;

// The title screen and main menu. Built once and only hidden when left, so its set-up runs on
// every showing and the start-up sequence (grants, login bonus, announcements, start advert,
// title call, tutorial prompt) on the first showing of a run.
class Scene_Title : public engine::Component {
 public:
  static constexpr const char* TEMPLATE_NAME = "Scene_Title";
  static constexpr int YOYAKU_POINT_ANDROID = 2000;
  static constexpr int YOYAKU_POINT_IOS = 2000;
  // These strings are the keys under which once-only steps are remembered. Changing one makes its
  // step run again for existing players.
  static constexpr const char* PREF_FIRST_START_UP = "PREF_FIRST_START_UP";
  static constexpr const char* PREF_YOYAKU_POINT_PRESENT = "PREF_YOYAKU_POINT_PRESENT";
  static constexpr const char* PREF_UNIFORM_CLOSE = "0915_UniformClose";
  // Holds a counter from 0 to 4, not a yes or no value.
  static constexpr const char* CORVATH_CHECK_CNT = "CORVATH_CHECK_CNT";
  static constexpr const char* DEFINE_BATTLE = PreferenceKeys::DEFINE_BATTLE;
  static constexpr const char* DEFINE_OPEN_RANKING = PreferenceKeys::DEFINE_OPEN_RANKING;
  static constexpr const char* PREF_MINIGAME_SAVE_TIME = PreferenceKeys::PREF_MINIGAME_SAVE_TIME;
  // In seconds: 18000 is 5 hours.
  static constexpr double PREF_MINIGAME_TIME_SPAN = 18000.0;
  // The gacha icon shows from exactly this many points upward.
  static constexpr int kGachaBadgePoint = 500;
  static constexpr const char* kQuitText = "アプリを終了しますか？";
  static constexpr const char* kTutorialDisabledLog = "チュートリアルが無効になっています";

  Scene_Title();
  ~Scene_Title() override;
  // Callbacks and the layer handler are bound to this object's address, so a copy would not be the
  // object they call.
  Scene_Title(const Scene_Title&) = delete;
  Scene_Title& operator=(const Scene_Title&) = delete;

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

  // Looks only at layers and native adverts; IsButtonActive also requires the bonus to be over and
  // no tutorial to be pending.
  bool IsActive();
  bool IsButtonActive();

  void ClickSingleBtn();
  void ClickMultiBtn();
  void ClickEventBtn();
  void ClickSchoolEditBtn();
  void ClickRankingBtn();
  void ClickGachaBtn();
  void ClickPleasureBtn();
  void ClickTutorial();
  void ClickHelpBtn();
  void ClickSoundBtn();
  void ClickCorvathBtn();
  void ClickRecommendAppButton();
  void ReverseDebugFlgBtn();
  void ClickDebugOff();

  void LayerEnd(SceneManager::LayerCloseType _closeType);
  void AppQuit();
  void QuitGame();
  void FirstHelpCallBack() {}
  // The back key closed the tutorial prompt: the menu is released.
  void OnTutorialPromptClosed();
  void CallBackLoginBonusClose();
  void AnimationChara();
  bool MiniGameCheckTime();
  static engine::DateTime MiniGameGetSaveTime();

  // The announcements the start-up schedules, and the rest without a caller (title/news).
  TitleAnnouncements& Announcements() { return *announcements; }

  bool IsFirstStartUp() const { return isFirstStartUp; }
  bool IsStartTutorial() const { return isStartTutorial; }
  bool IsFinishLoginBonusDialog() const { return isfinishLoginBonusDialog; }
  bool HasPlayTitleCall() const { return hasPlayTitleCall; }
  int GuideCharacter() const { return guideCharacter; }

  // Scene data.
  bool tutorialSkip = false;
  // Switched on at the end of the title call if the tutorial is still pending.
  engine::Ref<TutorialStartManager> tutorialStartManager;
  engine::Ref<OptionButton> option;
  engine::Ref<SoundManager> soundManager;
  // The order sets the stagger: each later entry pops in 0.1 s after the one before.
  std::vector<engine::Ref<engine::GameObject>> animBtn;
  // Indexed by guide number, 0 or 1.
  std::array<engine::Ref<engine::GameObject>, 2> charaAnchor;
  engine::Ref<engine::GameObject> corvathBtn;
  engine::Ref<SpriteController> corvathCheck;
  engine::Ref<engine::GameObject> miniGameIcon;
  engine::Ref<engine::GameObject> gachaIcon;
  engine::Ref<ButtonController> recommendAppIcon;
  engine::Ref<SpriteController> recommendAppText;

 private:
  // Builds a fresh value at every call, so IsActive relies on two handlers for the same object and
  // method comparing equal.
  SceneManager::LayerClose Handler() { return SceneManager::LayerClose(this, &Scene_Title::LayerEnd); }
  void OpenLayer();
  void PlayMenuMusic();
  void ShowAd();
  void TitleAnimation();
  void PlayBtnAnim();
  void SettingsCorvath();
  void CorvathBtnShakeEnd();
  engine::Routine _LinesObjScaling(float _delay);
  engine::Routine _PlayTitleCall(int _no, float _delay);
  void ShowGuide(int _no, bool _fade, int _face);
  void UpdateRecommendAppIcon();
  void ScheduleAnnouncements();
  void ShowStartAd();
  void CreateLoginBonus();
  bool GuardMode();
  void ChangeScene(SceneManager::SceneType _scene);

  std::unique_ptr<TitleAnnouncements> announcements;
  // Holds back the start advert. It stays true when tutorialSkip cancels the tutorial, which is
  // why it is separate from isStartTutorial.
  bool isFirstStartUp = false;
  // While true the menu is locked. Cleared by tutorialSkip, by closing the prompt or by leaving
  // the title.
  bool isStartTutorial = false;
  // True only until the first ShowAd call, which uses it up instead of showing an advert.
  bool isImmediatelyStartup = true;
  // Once true it stays true, so later showings do not wait for the bonus.
  bool isfinishLoginBonusDialog = false;
  bool hasPlayTitleCall = false;
  // The guide last chosen by AnimationChara.
  int guideCharacter = 0;
};
