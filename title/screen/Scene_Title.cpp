/*
 * Runs the title menu and its start-up sequence. OnEnable refreshes music, adverts, animations and
 * badges at every showing, while Start makes the one-time grants and creates the login bonus.
 * Closing that bonus leads to CallBackLoginBonusClose, which schedules announcements, may show an
 * advert and lets the waiting title call go on. Menu presses pass through IsButtonActive, which
 * needs the title's layer on top, the bonus finished and no tutorial pending. Once-only steps are
 * remembered in the preference store.
 */
#include "title/screen/Scene_Title.h"

#include <string>

#include "data/save/GameSaveData.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/datetime/DeviceClock.h"
#include "engine/device/DeviceServices.h"
#include "engine/input/Input.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/tween/Tween.h"
#include "framework/audio/AudioManager.h"
#include "framework/character/CharacterManager.h"
#include "framework/debug/DebugManager.h"
#include "framework/dialogs/DM.h"
#include "framework/dialogs/Scene_Help.h"
#include "services/ads/AdManager.h"
#include "title/bonus/LoginBonus.h"
#include "title/news/TitleAnnouncements.h"
#include "title/options/OptionButton.h"
#include "title/options/SoundManager.h"
#include "title/screen/TitleHooks.h"
#include "title/screen/TitleLinks.h"
#include "framework/widgets/TitleWidgets.h"
#include "title/screen/TutorialStartManager.h"

namespace {

constexpr const char* kLogTag = "Scene_Title";
using Scene = SceneManager::SceneType;
using Mode = GameSaveData::MainGameMode;

engine::PreferenceStore& Prefs() { return engine::PreferenceStore::Current(); }

engine::Ref<SceneManager> Manager() { return SceneManager::Instance(); }

}  // namespace

// The constructor and destructor are defined here because the unique_ptr needs the full
// TitleAnnouncements type, which the header only declares.
Scene_Title::Scene_Title() : announcements(std::make_unique<TitleAnnouncements>(*this)) {}
Scene_Title::~Scene_Title() = default;

void Scene_Title::OnEnable() {
  OpenLayer();
  if (option) option->gameObject().SetActive(true);
  PlayMenuMusic();
  ShowAd();
  if (auto* ads = AdManager::instance.get()) ads->ShowBanner(AdManager::BANNER_POS::BOTTOM, true);
  TitleAnimation();
  Prefs().SetInt(DEFINE_BATTLE, 0);
  // ClickRankingBtn sets this to 1 on its way out; showing the title again clears it.
  Prefs().SetInt(DEFINE_OPEN_RANKING, 0);
  SettingsCorvath();
  if (miniGameIcon) miniGameIcon->SetActive(MiniGameCheckTime());
  if (gachaIcon) gachaIcon->SetActive(GameSaveData::GetHavePoint() >= kGachaBadgePoint);
}

// The tutorial and first-run flags must be settled before CreateLoginBonus, which calls
// CallBackLoginBonusClose directly when the bonus cannot be built.
void Scene_Title::Start() {
  if (Prefs().GetInt(PREF_FIRST_START_UP, 0) == 0) {
    Prefs().SetInt(PREF_FIRST_START_UP, 1);
    Prefs().Save();
    isStartTutorial = true;
    isFirstStartUp = true;
    if (option) option->gameObject().SetActive(false);
  }
  // Only the tutorial is cancelled. isFirstStartUp stays set, so a first run still goes without
  // the start advert.
  if (tutorialSkip) {
    engine::Log::Write(kLogTag, kTutorialDisabledLog);
    isStartTutorial = false;
  }
  if (Prefs().GetInt(PREF_YOYAKU_POINT_PRESENT, 0) == 0) {
    // The gift is written (and flushed) before its key, so a kill in between cannot lose it.
    GameSaveData::AddHavePoint(YOYAKU_POINT_ANDROID, true);
    Prefs().SetInt(PREF_YOYAKU_POINT_PRESENT, 1);
    Prefs().Save();
  }
  CreateLoginBonus();
  // Runs once per install of the preferences: the key is written after the change and blocks it
  // from then on.
  if (Prefs().GetInt(PREF_UNIFORM_CLOSE, 0) == 0) {
    GameSaveData::SetUniformHaveNum(50, 0, true);
    Prefs().SetInt(PREF_UNIFORM_CLOSE, 1);
    Prefs().Save();
  }
  hasPlayTitleCall = false;
  // Both start transparent; UpdateRecommendAppIcon fades them in once the login bonus is over.
  if (recommendAppIcon) recommendAppIcon->SetColorA(0.0f);
  if (recommendAppText) recommendAppText->SetColorA(0.0f);
}

void Scene_Title::CreateLoginBonus() {
  engine::Engine& engine = gameObject().engine();
  engine::GameObject* built = engine.templates().Instantiate(LoginBonus::TEMPLATE_NAME, &gameObject());
  auto* bonus = built ? built->GetComponent<LoginBonus>() : nullptr;
  // With no bonus to wait for, the sequence goes on at once; otherwise isfinishLoginBonusDialog
  // would stay false and the menu would remain locked.
  if (!bonus) {
    CallBackLoginBonusClose();
    return;
  }
  // On the interface plane: the interface camera sorts by depth before sorting order, and the
  // advert overlay, the message dialog and every screen stack by order on z 0.
  built->transform().SetLocalPosition({0, 0, 0});
  bonus->callBackEndProcess = [this] { CallBackLoginBonusClose(); };
}

void Scene_Title::Update() {
  // A keyboard shortcut that goes through the same guard as the button.
  if (engine::Input::GetKeyDown(engine::KeyCode::M)) ClickMultiBtn();
}

// Leaving the title ends the first-run handling, so a later showing has an unlocked menu and a
// title call still waiting will not open the tutorial prompt.
void Scene_Title::OnDisable() {
  isFirstStartUp = false;
  isStartTutorial = false;
}

// Registers LayerEnd as the close handler. IsActive compares the current handler with this one to
// tell whether the title is in front.
void Scene_Title::OpenLayer() {
  if (auto manager = Manager()) manager->AddNowLayerCloseCallBack(Handler());
}

// A menu track that is already playing goes on without a restart; anything else is stopped before
// the menu track starts.
void Scene_Title::PlayMenuMusic() {
  auto audio = AudioManager::Instance();
  if (!audio) return;
  using BGM = AudioManager::BGM_INDEX;
  if (!audio->IsBgmFlg()) {
    audio->BgmStop(BGM::MAX_NUM, true);
    return;
  }
  if (audio->IsBgmPlaying(BGM::MENU)) return;
  audio->BgmStop(BGM::MAX_NUM, true);
  audio->BgmPlay(BGM::MENU, true, 0.0f, 0.75f, 1.0f, 0.0f);
}

void Scene_Title::ShowAd() {
  // The first showing of this object skips the full-screen advert; later showings ask for it.
  if (isImmediatelyStartup) {
    isImmediatelyStartup = false;
    return;
  }
  CallHook(TitleHooks::Get().showFullScreen, 0);
}

void Scene_Title::TitleAnimation() {
  // Goes through Invoke because AnimationChara reads isStartTutorial, which Start sets; a direct
  // call from OnEnable could read it too early.
  Invoke("AnimationChara", 0.0f, [this] { AnimationChara(); });
  PlayBtnAnim();
}

void Scene_Title::PlayBtnAnim() {
  for (std::size_t i = 0; i < animBtn.size(); ++i) {
    engine::GameObject* button = animBtn[i].get();
    if (!button) continue;
    engine::Tween::Stop(*button);
    // Buttons grow from nothing one after another. The delay is 0.4 s plus 0.1 s per place, so
    // index 3 starts after 0.7 s; empty places still count.
    button->transform().SetLocalScale({0, 0, 1});
    engine::Tween::ScaleTo(*button, {1, 1, 1}, engine::Axes::XY)
        .Time(0.5f)
        .Delay(0.4f + 0.1f * static_cast<float>(i))
        .Ease(engine::EaseType::easeOutBack);
  }
}

void Scene_Title::SettingsCorvath() {
  if (corvathBtn) {
    engine::Tween::Stop(*corvathBtn);
    engine::Vector3 angles = corvathBtn->transform().localEulerAngles();
    // A shake stopped midway can leave the button tilted, so z is set back to 0 before a new one
    // starts.
    corvathBtn->transform().SetLocalEulerAngles({angles.x, angles.y, 0});
    engine::Tween::ShakeRotation(corvathBtn.get(),
                                 engine::TweenArgs::Hash({"z", 5.0f, "time", 1.0f, "delay", 3.0f, "islocal", true,
                                                          "looptype", engine::LoopType::Loop}))
        .OnComplete([this] { CorvathBtnShakeEnd(); });
  }
  // The stored count runs 0 to 4 and wraps, and the badge shows only at 0: once, then hidden for
  // four showings, then again.
  int count = Prefs().GetInt(CORVATH_CHECK_CNT, 0);
  bool show = count == 0;
  Prefs().SetInt(CORVATH_CHECK_CNT, (count + 1) % 5);
  if (!corvathCheck) return;
  corvathCheck->gameObject().SetActive(show);
  if (!show) return;
  engine::GameObject& badge = corvathCheck->gameObject();
  engine::Tween::Stop(badge);
  badge.transform().SetLocalScale({0, 0, 1});
  corvathCheck->SetColorA(1.0f);
  engine::Tween::ScaleTo(badge, {1, 1, 1}, engine::Axes::XY).Time(1.0f);
  // The pop-in takes 1 s, so the pulse begins 0.25 s after it ends and the two do not compete for
  // the scale.
  StartRoutine(_LinesObjScaling(1.25f));
}

void Scene_Title::CorvathBtnShakeEnd() {
  if (!corvathBtn) return;
  engine::Vector3 angles = corvathBtn->transform().localEulerAngles();
  corvathBtn->transform().SetLocalEulerAngles({angles.x, angles.y, 0});
}

engine::Routine Scene_Title::_LinesObjScaling(float _delay) {
  co_await engine::Wait(_delay);
  // Checked again after the wait, because the badge may have gone in the meantime.
  if (!corvathCheck) co_return;
  engine::Tween::ScaleTo(corvathCheck->gameObject(), {1.1f, 1.1f, 1}, engine::Axes::XY)
      .Time(1.0f)
      .Ease(engine::EaseType::easeInOutSine)
      .Loop(engine::LoopType::PingPong);
}

// True once 18000 s, that is 5 hours, have passed since the saved time. A time saved at 10:00
// shows the icon from 15:00 on.
bool Scene_Title::MiniGameCheckTime() {
  double elapsed = (engine::DeviceClock::Current().Now() - MiniGameGetSaveTime()).TotalSeconds();
  return elapsed >= PREF_MINIGAME_TIME_SPAN;
}

// The same old date stands in for a missing entry and for text that cannot be parsed. Either way
// far more than 5 hours seem to have passed with a normally set clock, so the icon shows.
engine::DateTime Scene_Title::MiniGameGetSaveTime() {
  engine::DateTime fallback(2000, 1, 1, 16, 32, 0, 0, engine::DateTimeKind::Local);
  std::string text = Prefs().GetString(PREF_MINIGAME_SAVE_TIME, fallback.ToBinaryText());
  return engine::DateTime::FromBinaryText(text).value_or(fallback);
}

// Reached when the bonus closes and also when it could not be built. Setting
// isfinishLoginBonusDialog releases both the menu and the waiting title call. A first run with its
// tutorial gets neither announcements nor advert; a first run with tutorialSkip gets the
// announcements only.
void Scene_Title::CallBackLoginBonusClose() {
  UpdateRecommendAppIcon();
  OpenLayer();
  isfinishLoginBonusDialog = true;
  if (!isStartTutorial) ScheduleAnnouncements();
  if (!isFirstStartUp) ShowStartAd();
}

void Scene_Title::UpdateRecommendAppIcon() {
  // Either sprite may be missing; the other is still faded in, and the hook below is then handed
  // null for the missing one.
  for (SpriteController* sprite : {recommendAppIcon ? recommendAppIcon->Sprite() : nullptr, recommendAppText.get()}) {
    if (!sprite) continue;
    engine::Ref<SpriteController> target(*sprite);
    engine::Tween::ColorTo(sprite->gameObject(), [target] { return target ? target->Color() : engine::Color(); },
                           [target](engine::Color c) {
                             if (target) target->SetColor(c);
                           },
                           engine::Color::white())
        .Time(0.5f);
  }
  engine::Sprite* caption = recommendAppText ? recommendAppText->Sprite() : nullptr;
  engine::Sprite* icon = recommendAppIcon && recommendAppIcon->Sprite() ? recommendAppIcon->Sprite()->Sprite() : nullptr;
  CallHook(TitleHooks::Get().updateRecommendApp, caption, icon);
}

// All four fall due together 0.4 s on, so the dialogs of one start are built in one frame,
// stacked by their depths.
void Scene_Title::ScheduleAnnouncements() {
  // The delayed calls borrow this object, which the component owns, so they must not run after the
  // component is destroyed.
  TitleAnnouncements& news = *announcements;
  Invoke("Show2022SummerDialog", 0.4f, [&news] { news.Show2022SummerDialog(); });
  Invoke("ShowFizzmotReleaseDialog", 0.4f, [&news] { news.ShowFizzmotReleaseDialog(); });
  Invoke("ShowOrbiskReleaseDialog", 0.4f, [&news] { news.ShowOrbiskReleaseDialog(); });
  Invoke("ShowTernavelReleaseDialog", 0.4f, [&news] { news.ShowTernavelReleaseDialog(); });
}

void Scene_Title::ShowStartAd() {
  // If the upper bound is excluded, values 0 to 39 end here, so 40 of 100 starts show nothing. The
  // second draw splits the remaining 60 evenly, 30 for each kind of advert.
  if (engine::Random::Range(0, 100) < 40) return;
  if (engine::Random::Range(0, 100) > 49) {
    CallHook(TitleHooks::Get().showRecommendNative, true);
  } else {
    CallHook(TitleHooks::Get().showTextPopUpAd);
  }
}

void Scene_Title::AnimationChara() {
  auto guide = CharacterManager::Instance();
  if (!guide) return;
  guide->SetRandomChara();
  // A pending tutorial fixes the guide to 0; otherwise 0 or 1 is drawn, matching the two entries
  // of charaAnchor.
  guideCharacter = isStartTutorial ? 0 : engine::Random::Range(0, 2);
  ShowGuide(guideCharacter, true, static_cast<int>(CharacterManager::FaceType::NORMAL));
  // Later showings still change the guide but do not repeat the title call.
  if (hasPlayTitleCall) return;
  StartRoutine(_PlayTitleCall(guideCharacter, 0.25f));
  hasPlayTitleCall = true;
}

// _no indexes charaAnchor without a check, so callers must pass 0 or 1.
void Scene_Title::ShowGuide(int _no, bool _fade, int _face) {
  auto guide = CharacterManager::Instance();
  engine::GameObject* anchor = charaAnchor[static_cast<std::size_t>(_no)].get();
  if (!guide || !anchor) return;
  guide->Show(_no, anchor->transform().position(), static_cast<CharacterManager::FaceType>(_face), 1.0f, _fade, 0.4f);
}

// Holds the special face until the login bonus has finished and any open help has closed, waits
// _delay, plays the voice, and 2.5 s later restores the normal face. The tutorial prompt comes
// last, so it never covers the call.
engine::Routine Scene_Title::_PlayTitleCall(int _no, float _delay) {
  ShowGuide(_no, true, static_cast<int>(CharacterManager::FaceType::SP_1));
  while (!isfinishLoginBonusDialog) co_await engine::NextFrame();
  // The instance is fetched again each frame, so the wait also ends if the help screen disappears.
  if (Scene_Help::HasInstance()) {
    while (Scene_Help::Instance() && Scene_Help::Instance()->IsOpen()) co_await engine::NextFrame();
  }
  co_await engine::Wait(_delay);
  if (auto audio = AudioManager::Instance()) {
    if (_no == 1) {
      audio->VoicePlay(AudioManager::VOICE_BOY_INDEX::TITLE_CALL);
    } else {
      audio->VoicePlay(AudioManager::VOICE_GIRL_INDEX::TITLE_CALL);
    }
  }
  co_await engine::Wait(2.5f);
  ShowGuide(_no, false, static_cast<int>(CharacterManager::FaceType::NORMAL));
  if (isStartTutorial && tutorialStartManager) tutorialStartManager->gameObject().SetActive(true);
}

// The title counts as active only while its own handler is the current one and no native advert is
// showing. An unset isShowNative hook means no advert.
bool Scene_Title::IsActive() {
  auto manager = Manager();
  if (!manager || !(manager->GetNowLayerCloseCallBack() == Handler())) return false;
  const auto& isShowNative = TitleHooks::Get().isShowNative;
  return !(isShowNative && isShowNative());
}

bool Scene_Title::IsButtonActive() { return IsActive() && isfinishLoginBonusDialog && !isStartTutorial; }

// The game-mode buttons say why a press was refused.
bool Scene_Title::GuardMode() {
  if (IsButtonActive()) return true;
  auto manager = Manager();
  bool hasTop = manager && manager->GetNowLayerCloseCallBack();
  engine::Log::Write(kLogTag, std::string("IsActive() : ") + (hasTop ? "another layer" : "none"));
  return false;
}

void Scene_Title::ChangeScene(Scene _scene) {
  if (auto manager = Manager()) manager->NextScene(_scene);
}

void Scene_Title::ClickSingleBtn() {
  if (!GuardMode()) return;
  if (auto help = Scene_Help::Instance()) {
    // The mode is written inside the callback, just before the scene change, so pressing the
    // button alone does not alter the selected game mode.
    help->ShowHelp(Scene_Help::HelpType::PLAY_DESC, [this] {
      GameSaveData::isVsCpu = true;
      GameSaveData::cpuTacticsType = GameDataParams::AiTacticsType::BALANCE;
      GameSaveData::selectMainGameMode = Mode::SINGLE;
      ChangeScene(Scene::GAME_SETTING);
    }, true);
  }
  PlayButtonSound();
}

void Scene_Title::ClickMultiBtn() {
  if (!GuardMode()) return;
  if (auto help = Scene_Help::Instance()) {
    // As in ClickSingleBtn, but cpuTacticsType keeps its old value because no CPU match is chosen.
    help->ShowHelp(Scene_Help::HelpType::PLAY_DESC, [this] {
      GameSaveData::isVsCpu = false;
      GameSaveData::selectMainGameMode = Mode::MULTI;
      ChangeScene(Scene::GAME_SETTING);
    }, true);
  }
  PlayButtonSound();
}

void Scene_Title::ClickEventBtn() {
  if (!GuardMode()) return;
  if (auto help = Scene_Help::Instance()) {
    help->ShowHelp(Scene_Help::HelpType::PLAY_DESC, [this] { ChangeScene(Scene::EVENT_SELECT); }, true);
  }
  PlayButtonSound();
}

void Scene_Title::ClickSchoolEditBtn() {
  if (!GuardMode()) return;
  GameSaveData::selectMainGameMode = Mode::SCHOOL_EDIT;
  ChangeScene(Scene::SCHOOL_EDIT_SELECT);
  PlayButtonSound();
}

void Scene_Title::ClickRankingBtn() {
  if (!GuardMode()) return;
  // Must be set before the scene change, as it is what tells this visit to ONLINE_BATTLE apart
  // from an ordinary one.
  Prefs().SetInt(DEFINE_OPEN_RANKING, 1);
  ChangeScene(Scene::ONLINE_BATTLE);
  PlayButtonSound();
}

void Scene_Title::ClickGachaBtn() {
  if (!GuardMode()) return;
  GameSaveData::selectMainGameMode = Mode::GACHA;
  ChangeScene(Scene::GACHA);
  PlayButtonSound();
}

void Scene_Title::ClickPleasureBtn() {
  if (!GuardMode()) return;
  GameSaveData::selectMainGameMode = Mode::MINI_GAME;
  ChangeScene(Scene::MINI_GAME);
  PlayButtonSound();
}

void Scene_Title::ClickTutorial() {
  // Tested before the menu guard, so with the tutorial disabled every press is logged, even while
  // the menu is locked.
  if (tutorialSkip) {
    engine::Log::Write(kLogTag, kTutorialDisabledLog);
    return;
  }
  if (!IsButtonActive()) return;
  ChangeScene(Scene::TUTORIAL);
  PlayButtonSound();
}

void Scene_Title::ClickHelpBtn() {
  if (!IsButtonActive()) return;
  if (auto help = Scene_Help::Instance()) help->ShowHelp(Scene_Help::HelpType::PLAY_DESC, {}, false);
  PlayButtonSound();
}

void Scene_Title::ClickSoundBtn() {
  if (!IsButtonActive()) return;
  if (soundManager) soundManager->ClickConfigBtn();
  PlayButtonSound();
}

void Scene_Title::ClickCorvathBtn() {
  if (!IsButtonActive()) return;
  engine::DeviceServices::Current().urlOpener().Open(TitleLinks::Get().PromotionUrl());
  PlayButtonSound();
}

void Scene_Title::ClickRecommendAppButton() {
  auto manager = Manager();
  // Checks only for a running screen fade, so this button also works while the bonus or tutorial
  // keeps the rest of the menu locked.
  if (!manager || manager->GetFadeFlg()) return;
  CallHook(TitleHooks::Get().openRecommendAppStore);
  PlayButtonSound();
}

void Scene_Title::ReverseDebugFlgBtn() {
  if (auto* debug = DebugManager::Instance()) debug->ReverseDebugFlg();
  PlayButtonSound();
}

void Scene_Title::ClickDebugOff() {
  auto* debug = DebugManager::Instance();
  if (debug && debug->IsDebug()) debug->DebugOff();
}

// Closing the title's layer asks before quitting. The callbacks go by position: the first quits,
// the second does nothing. Without a dialog manager the request is dropped.
void Scene_Title::LayerEnd(SceneManager::LayerCloseType) {
  auto dialog = DM::Instance();
  if (!dialog) return;
  dialog->OpenDialog({DM::PARAM_LIST::DIALOG_TEXT, kQuitText, DM::PARAM_LIST::CALL_BACK,
                      DM::List({DMValue::CallBack([this] { AppQuit(); }), DMValue::CallBack([] {})})});
}

void Scene_Title::AppQuit() { gameObject().engine().RequestQuit(); }

void Scene_Title::QuitGame() {
  engine::Log::Write(kLogTag, "ゲーム終了");
  gameObject().engine().RequestQuit();
}

// Clears the last condition in IsButtonActive, so the menu can take presses again.
void Scene_Title::OnTutorialPromptClosed() { isStartTutorial = false; }
