/*
 * Drives the tutorial as a loop of talk, practice and verdict. A tap calls the current lesson
 * through tutorialMethod, which shows the text at tutorialIdx or, past the last one, raises the
 * lesson's wait flag and sets up the court. Reports from the match then lead to NextTutorial,
 * which lowers that flag and opens the next lesson, or to ActionReset, which leaves it up and
 * repeats the set-up. Delays run as routines, so state may change between their steps. The context
 * and team control must be set before Init.
 */
#include "match_presentation/tutorial/TutorialManager.h"

#include "data/save/GameSaveData.h"
#include "data/school/SchoolData.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/tween/Tween.h"
#include "framework/screens/SceneManager.h"
#include "match/ball/BallManager.h"
#include "match/character/CharacterScript.h"
#include "match/context/MatchContext.h"
#include "match/context/MatchController.h"
#include "match/controller/ControllerManager.h"
#include "match/field/FieldManager.h"
#include "match/referee/MainGameManager.h"
#include "match/team/MainCharacterManager.h"
#include "match_presentation/PracticeStick.h"
#include "match_presentation/display/GameUiManager.h"
#include "match_presentation/tutorial/TutorialAnimation.h"
#include "match_presentation/tutorial/TutorialTextData.h"

namespace {

using engine::Vector3;
using Index = TutorialLesson::Index;
using Face = CharacterManager::FaceType;
using GameState = MainGameManager::GameState;
using BallState = BallManager::BallState;
constexpr const char* kTag = "TutorialManager";

void GameActive(MainGameManager* referee, bool active, GameState state) {
  if (referee) referee->TutorialGameActive(active, state);
}

void PlayButtonSound() {
  if (auto audio = AudioManager::Instance()) audio->SePlay(AudioManager::SE_INDEX::BUTTON_COMMON);
}

}  // namespace

MainGameManager* TutorialManager::Referee() const { return context ? context->referee : nullptr; }
MatchBall* TutorialManager::Balls() const { return context ? context->ball : nullptr; }
// Looked up afresh on each call, and null when the context or its ball manager is missing, so
// callers test the result before use.
BallScript* TutorialManager::Ball() const { return Balls() ? Balls()->GetBall() : nullptr; }

// ---- Start ----

void TutorialManager::Init() {
  // Must be read before ShowPad forces the pad on, since RestorePad later puts this value back. A
  // player with no stored setting counts as having the pad shown.
  IsShowVirtualStickBuf = engine::PreferenceStore::Current().GetInt(ControllerManager::PREF_IS_SHOW_VIRTUAL_STICK, 1) == 1;
  ShowPad();
  SchoolData::SetSelectSchoolNo(0, 0);
  SchoolData::SetSelectSchoolNo(1, 1);
  GameSaveData::SetFirstPlayerFirstAttack(true);
  GameSaveData::SetSelectArea(0, GameSaveData::MainGameMode::NONE);
  GameActive(Referee(), false, GameState::GAME_END);
  // Remembers the banner's resting height before anything moves it; HideThemeDesc slides back to
  // this height.
  if (themeDescBack) themeLocalYDef = themeDescBack->transform().localPosition().y;
  // The manager may be gone when the delay ends, so the callback holds a handle it can test
  // instead of a bare this.
  engine::Ref<TutorialManager> self(*this);
  WaitAfterExec(START_DELAY, [self] {
    if (self) self->ShowFirstText();
  });
}

void TutorialManager::ShowFirstText() {
  ShowThemeDesc(TutorialTextData::themeDesc[0], 0.0f);
  if (tutorialFade) tutorialFade->SetActive(true);
  ShowGuide(Face::SP_1, true);
  if (auto guide = CharacterManager::Instance()) guide->ShowWord(TutorialTextData::arrayText_0[0], GUIDE_FADE_TIME);
  // Text 0 has just been shown here, so the first tap must continue with text 1. Setting the
  // method on the next line is what makes taps count.
  tutorialIdx = 1;
  tutorialMethod = &TutorialManager::Serve;
}

void TutorialManager::ShowPad() {
  if (MatchController* controller = context ? context->controller : nullptr) PracticeStick::Show(*controller, true);
}

void TutorialManager::RestorePad() {
  if (MatchController* controller = context ? context->controller : nullptr) PracticeStick::Show(*controller, IsShowVirtualStickBuf);
}

// ---- Explanation ----

void TutorialManager::ClickTutorial() {
  // Nothing to advance before the first text is shown.
  if (!tutorialMethod) return;
  PlayButtonSound();
  if (CheckFinishTutorial()) Finish();
}

// Returns true only when the closing talk has ended. While the lesson still has texts it just
// advances the index; otherwise the lesson has already set up its practice and the talk's screen
// parts are cleared away.
bool TutorialManager::CheckFinishTutorial() {
  if ((this->*tutorialMethod)()) {
    ++tutorialIdx;
    return false;
  }
  if (MatchController* controller = context ? context->controller : nullptr) controller->ResetTapData(0);
  if (BallScript* ball = Ball()) ball->isPassingOutAntenna = false;
  if (tutorialTouchBlock) tutorialTouchBlock->SetActive(false);
  if (tutorialFade) tutorialFade->SetActive(false);
  if (animation) animation->Hide(TutorialAnimation::Type::MAX);
  HideGuide();
  // The next lesson relies on this zero: NextTutorial changes the method but not the index.
  tutorialIdx = 0;
  if (tutorialMethod == &TutorialManager::Complete) return true;
  // Set last, so a failure reported while the set-up was still running is ignored by
  // CheckActionReset.
  isPractice = true;
  return false;
}

// Records the tutorial as done and gives the pad its stored setting back before leaving for the
// title screen.
void TutorialManager::Finish() {
  GameSaveData::SetTutorial(true);
  if (tutorialTouchBlock) tutorialTouchBlock->SetActive(false);
  if (tutorialFade) tutorialFade->SetActive(false);
  HideGuide();
  RestorePad();
  if (auto manager = SceneManager::Instance()) manager->NextScene(SceneManager::SceneType::TITLE);
}

void TutorialManager::ShowGuide(Face face, bool fade) {
  auto guide = CharacterManager::Instance();
  if (!guide || !charaAnchor) return;
  guide->Show(GIRL, charaAnchor->transform().position(), face, 1.0f, fade, GUIDE_FADE_TIME);
  // Show comes first on every text, so the effect has to be hidden again each time this face is
  // used.
  if (face == Face::SP_0) guide->HideEffect();
}

void TutorialManager::HideGuide() {
  auto guide = CharacterManager::Instance();
  if (!guide) return;
  guide->Hide(0.0f, false);
  guide->HideWord();
}

// The index must be below the lesson's text count, which RunLesson checks. The constant true tells
// CheckFinishTutorial to step the index.
bool TutorialManager::ShowLessonText(Index lesson) {
  const TutorialLesson::Row& row = TutorialLesson::GetRow(lesson, tutorialIdx);
  ShowGuide(row.face, false);
  if (auto guide = CharacterManager::Instance()) guide->ShowWord(TutorialLesson::Text(lesson, tutorialIdx), 0.0f);
  if (animation) TutorialLesson::RunMarks(*animation, row.marks);
  if (auto audio = AudioManager::Instance(); audio && row.voice) audio->VoicePlay(*row.voice);
  // HideThemeDesc starts the old banner's slide out and returns its length, which becomes the
  // delay of the new one: 1.25 * 0.5 = 0.625 seconds, so the text changes once the banner is away.
  if (row.title >= 0) ShowThemeDesc(TutorialTextData::themeDesc[static_cast<std::size_t>(row.title)], HideThemeDesc());
  return true;
}

// Past its last text a lesson starts its practice and waits for it; the closing talk has none.
bool TutorialManager::RunLesson(Index lesson, void (TutorialManager::*checkInit)(), bool* waitFlag) {
  if (tutorialIdx < TutorialLesson::TextCount(lesson)) return ShowLessonText(lesson);
  // Raised before the set-up runs, so whatever the set-up triggers already sees this practice as
  // the one waiting.
  if (waitFlag) *waitFlag = true;
  if (checkInit) (this->*checkInit)();
  return false;
}

bool TutorialManager::Serve() { return RunLesson(Index::SERVE, &TutorialManager::ServeCheckInit, &isWaitServe_); }

bool TutorialManager::RecieveAndToss() {
  return RunLesson(Index::RECIEVE_AND_TOSS, &TutorialManager::RecieveAndTossCheckInit, &isWaitRecieveAndToss_);
}

bool TutorialManager::Spike() { return RunLesson(Index::SPIKE, &TutorialManager::SpikeCheckInit, &isWaitSpike_); }

bool TutorialManager::Block() {
  engine::Log::Write(kTag, "ブロック : " + std::to_string(tutorialIdx));
  return RunLesson(Index::BLOCK, &TutorialManager::BlockCheckInit, &isWaitBlock_);
}

bool TutorialManager::Complete() { return RunLesson(Index::COMPLETE, nullptr, nullptr); }

// ---- Title banner ----

void TutorialManager::ShowThemeDesc(const std::string& theme, float delay) {
  // Drops a banner still waiting for its delay, so only the latest title appears.
  if (themeHandle_) StopRoutine(themeHandle_);
  themeHandle_ = StartRoutine(ShowThemeDescAfter(theme, delay));
}

// The title is taken by value because the routine outlives the call; a reference could dangle
// after the wait.
engine::Routine TutorialManager::ShowThemeDescAfter(std::string theme, float delay) {
  co_await engine::Wait(delay);
  // Cleared as soon as the wait is over, so a later ShowThemeDesc does not stop a routine that has
  // finished.
  themeHandle_ = {};
  if (!themeDescBack || !themeDescText) co_return;
  themeDescText->SetText(theme);
  float width = themeDescText->preferredWidth();
  if (width == 0.0f) width = THEME_DEFAULT_WIDTH;
  engine::Vector2 size = themeDescBack->dimensions();
  // The label's local x serves as the margin on both sides: a 300 wide text at x 20 gives a banner
  // 340 wide. A measured width of 0 falls back to 440 first.
  themeDescBack->SetDimensions({width + 2.0f * themeDescText->transform().localPosition().x, size.y});
  engine::GameObject& back = themeDescBack->gameObject();
  // Ends a slide still in progress, which would otherwise pull the banner towards another height.
  engine::Tween::Stop(back);
  engine::Tween::MoveTo(back, {0.0f, 0.0f, 0.0f}, engine::Axes::Y).Local().Time(themeMoveTime);
}

// Returns the slide time even when there is no banner, so the caller's delay stays the same.
float TutorialManager::HideThemeDesc() {
  float time = themeMoveTime * 0.5f;
  if (!themeDescBack) return time;
  engine::GameObject& back = themeDescBack->gameObject();
  engine::Tween::Stop(back);
  engine::Tween::MoveTo(back, {0.0f, themeLocalYDef, 0.0f}, engine::Axes::Y).Local().Time(time).Ease(engine::EaseType::linear);
  return time;
}

// ---- Practice set-ups ----

void TutorialManager::ServeCheckInit() {
  GameActive(Referee(), true, GameState::SERVE_STANDBY);
  MainCharacterManager* team = Team();
  if (team) team->TutorialServeInit(0);
  if (BallScript* ball = Ball()) ball->Show(true);
  if (auto display = GameUiManager::Instance()) display->FinishTimeLimit(0);
  if (MatchBall* balls = Balls()) balls->SetBallState(BallState::SERVE);
  if (BallScript* ball = Ball()) ball->isServeBall = true;
}

// Side 1 serves and side 0 receives with players 5 and 1 only, so side 0 is hidden before those
// two are shown. Control goes to player 5. Without a team control nothing is touched.
void TutorialManager::RecieveAndTossCheckInit() {
  MainCharacterManager* team = Team();
  if (!team) return;
  if (MatchBall* balls = Balls()) balls->Release();
  team->TutorialCharaReset();
  team->ShowChara(1, 0);
  team->HideChara(0, true);
  team->ShowChara(0, 5);
  team->ShowChara(0, 1);
  GameActive(Referee(), true, GameState::SERVE_STANDBY);
  if (MatchBall* balls = Balls()) balls->SetBallState(BallState::SERVE);
  if (BallScript* ball = Ball()) ball->isServeBall = true;
  team->TutorialServeInit(1);
  team->ChangeControlChara(0, team->GetChara(0, 5));
}

// Only the keeper of the ball and the player it sets for stand on the court (with, in the block
// practice, the player's blocker). The keeper faces the player it will set for, and the landing
// points are where it stands until the toss flies.
void TutorialManager::SetUpToss(int teamNo, int setter, int target) {
  MainCharacterManager* team = Team();
  MatchBall* balls = Balls();
  if (!team || !balls) return;
  if (BallScript* ball = Ball()) ball->Show(true);
  balls->Release();
  team->HideChara(0, true);
  team->HideChara(1, true);
  CharacterScript* keeper = team->GetChara(teamNo, setter);
  CharacterScript* ally = team->GetChara(teamNo, target);
  if (!keeper || !ally) return;
  team->ShowChara(teamNo, setter);
  // Comes after the Release above, which would otherwise take the ball from the keeper again.
  team->CatchBall(*keeper);
  team->ShowChara(teamNo, target);
  team->TutorialCharaReset();
  GameActive(Referee(), false, GameState::SERVE);
  balls->SetBallState(BallState::KEEP);
  if (BallScript* ball = Ball()) ball->isServeBall = false;
  keeper->LookTarget(ally->transform().position(), true);
  balls->SetDropPrediPos(keeper->transform().position());
  balls->SetDropPrediPosGround(keeper->transform().position());
  // Only starts the toss; this method returns while the ball is still held, and the toss begins
  // one second later.
  StartRoutine(AutoToss(keeper, ally, AUTO_TOSS_DELAY));
}

void TutorialManager::SpikeCheckInit() { SetUpToss(0, 3, 1); }

// The blocker is shown after SetUpToss because that call hides both sides. He is in place before
// the toss, which is still waiting for its delay.
void TutorialManager::BlockCheckInit() {
  SetUpToss(1, 3, 1);
  MainCharacterManager* team = Team();
  if (!team) return;
  team->ShowChara(0, 2);
  team->ChangeControlChara(0, team->GetChara(0, 2));
  // The CPU's next touch is its third: the spike the player blocks.
  team->SetBallTouchCnt(2);
}

// ---- The automatic toss ----

engine::Routine TutorialManager::AutoToss(CharacterScript* chara, CharacterScript* passAlly, float delay) {
  engine::Ref<CharacterScript> setter(*chara);
  engine::Ref<CharacterScript> target(*passAlly);
  co_await engine::Wait(delay);
  MatchBall* balls = Balls();
  BallScript* ball = Ball();
  if (!balls || !ball || !setter || !target) co_return;
  balls->Release();
  balls->SetBallState(BallState::KEEP);
  // Mostly upward, 60, with a slight push of 3 against the setter's facing direction.
  if (ball->rigid) ball->rigid->AddForce(Vector3::up() * AUTO_TOSS_UP - setter->transform().forward() * AUTO_TOSS_BACK);
  ball->isPassingOutAntenna = false;
  setter->TossStandbyMotion();
  isAutoToss_ = true;
  // Named, not written inside the co_await: GCC 12 destroys a lambda made in a co_await
  // expression twice, which here would let go of the setter's handle one time too many.
  auto tossFallen = [this, balls, setter] {
    // Ends early when ContactBall has cleared the flag or the setter is gone. Otherwise the ball
    // must be both at the setter's height and falling; height alone could already hold at the
    // start of the throw.
    if (!isAutoToss_ || !setter) return true;
    return balls->GetBallPos(false, true, false).y <= setter->charaHeight && balls->GetVelocity().y < 0.0f;
  };
  co_await engine::WaitUntil(tossFallen);
  // Cleared however the wait ended: a toss that fell back without touching the setter must not
  // swallow the next player's contact.
  isAutoToss_ = false;
  if (!setter || !target) co_return;
  setter->ResetObjPosition();
  balls->SetBallState(BallState::FREE);
  // Play opens only here, so the throw to oneself happens while the match is still inactive.
  GameActive(Referee(), true, GameState::IN_PLAY);
  ball->lastHitChara = setter.get();
  engine::GameObject* line = context && context->field ? context->field->GetAttackLineAnchor(setter->TeamNo()) : nullptr;
  // The direction runs from the attack line of the setter's side to the target, or from the setter
  // if no line is found. Only the direction is passed on, as a vector of length 1.
  Vector3 from = line ? line->transform().position() : setter->transform().position();
  if (MainCharacterManager* team = Team()) team->Toss(*setter, 1.0f, (target->transform().position() - from).Normalized(), false);
}

// ---- Outcomes ----

void TutorialManager::CallNextTutorial(int delay) {
  engine::Log::Write(kTag, "次のチュートリアル内容へ進行");
  GameActive(Referee(), false, GameState::GAME_END);
  isPractice = false;
  StartRoutine(NextTutorial(static_cast<float>(delay)));
}

engine::Routine TutorialManager::NextTutorial(float delay) {
  co_await engine::Wait(delay);
  struct Step {
    bool& flag;
    TutorialMethod next;
    const char* name;
  };
  // Each step pairs the flag of the practice just passed with the lesson that follows it. With no
  // flag up, the loop ends and nothing changes.
  const Step steps[] = {{isWaitServe_, &TutorialManager::RecieveAndToss, "IsWaitServe"},
                        {isWaitRecieveAndToss_, &TutorialManager::Spike, "IsWaitRecieveAndToss"},
                        {isWaitSpike_, &TutorialManager::Block, "IsWaitSpike"},
                        {isWaitBlock_, &TutorialManager::Complete, "IsWaitBlock"}};
  for (const Step& step : steps) {
    if (!step.flag) continue;
    tutorialMethod = step.next;
    step.flag = false;
    if (tutorialFade) tutorialFade->SetActive(true);
    // Acts as a tap, button sound included, and shows text 0 of the new lesson. The method must be
    // set before it.
    ClickTutorial();
    engine::Log::Write(kTag, step.name);
    co_return;
  }
}

// One mistake can be reported several times; while a reset is pending, further reports start no
// second one. Outside a practice they are ignored.
void TutorialManager::CheckActionReset(int delay) {
  if (!isPractice) return;
  GameActive(Referee(), false, GameState::GAME_END);
  if (resetHandle_) return;
  resetHandle_ = StartRoutine(ActionReset(static_cast<float>(delay)));
}

engine::Routine TutorialManager::ActionReset(float delay) {
  co_await engine::Wait(delay);
  // Zeroed before the set-up, because BlockCheckInit then sets the count to 2 itself.
  if (MainCharacterManager* team = Team()) team->SetBallTouchCnt(0);
  GameActive(Referee(), false, GameState::GAME_END);
  if (auto display = GameUiManager::Instance()) display->Fade(RESET_FLASH_TIME, RESET_FLASH_DELAY);
  co_await engine::Wait(RESET_WAIT);
  // Released before the set-up, so a failure in the new attempt can start its own reset.
  resetHandle_ = {};
  if (isWaitServe_) ServeCheckInit();
  else if (isWaitRecieveAndToss_) RecieveAndTossCheckInit();
  else if (isWaitSpike_) SpikeCheckInit();
  else if (isWaitBlock_) BlockCheckInit();
}
