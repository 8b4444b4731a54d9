/*
 * Slides three sound toggles out from behind the sound button and back, and applies their presses
 * to AudioManager. Awake records the open positions, OnEnable resets to closed, and ClickConfigBtn
 * or a touch elsewhere starts a slide. Toggles respond only once an opening fade has finished.
 * After each accepted press UpdateTexture redraws the buttons from the audio flags, so no second
 * copy of the settings is kept here.
 */
#include "title/options/SoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/audio/AudioManager.h"
#include "framework/input/TouchManager.h"
#include "framework/screens/SceneManager.h"
#include "framework/widgets/ColorPalet.h"
#include "framework/widgets/TitleWidgets.h"

// Must run before OnEnable moves the buttons to x 0, or the open positions would be recorded as 0.
void SoundManager::Awake() {
  for (std::size_t i = 0; i < configBtnlist.size(); ++i) {
    if (configBtnlist[i]) defPos[i] = configBtnlist[i]->transform().localPosition().x;
  }
}

void SoundManager::OnEnable() {
  for (auto& button : configBtnlist) {
    if (!button) continue;
    // Tweens from an earlier showing are stopped first, so they cannot move or fade the buttons
    // after this reset.
    engine::Tween::Stop(button->gameObject());
    engine::Vector3 p = button->transform().localPosition();
    button->transform().SetLocalPosition({0, p.y, p.z});
    button->SetColorA(0.0f);
  }
  isOpen = false;
  isOpenComplete = false;
  UpdateTexture();
}

void SoundManager::Update() {
  auto touch = TouchManager::Instance();
  // Touches on the panel's own buttons are left to their click handlers. Otherwise a tap on the
  // sound button would close the panel here and its click would then open it again.
  if (isOpen && touch && touch->CheckTouchDown(0) && !CheckTouchBtn()) Close();
}

bool SoundManager::CheckTouchBtn() {
  auto touch = TouchManager::Instance();
  if (!touch) return false;
  if (soundBtn && touch->CheckHitObject(&soundBtn->gameObject(), 0)) return true;
  for (auto& button : configBtnlist) {
    if (button && touch->CheckHitObject(&button->gameObject(), 0)) return true;
  }
  return false;
}

void SoundManager::ClickConfigBtn() {
  if (isOpen) {
    Close();
  } else {
    Open();
  }
}

// Moves one button to local x _x and fades it to _alpha, starting from wherever it is now, so a
// slide can be reversed midway.
void SoundManager::Slide(int _no, float _x, float _alpha, bool _notifyOpen) {
  ButtonController* button = configBtnlist[static_cast<std::size_t>(_no)].get();
  if (!button) return;
  engine::GameObject& object = button->gameObject();
  engine::Tween::Stop(object);
  engine::Tween::MoveTo(object, {_x, 0, 0}, engine::Axes::X).Time(animationTime).Local().IgnoreTimeScale();
  engine::Ref<ButtonController> target(*button);
  engine::Color to = button->Color();
  // Only the alpha gets a new target; the tint is kept as it was when the slide began.
  to.a = _alpha;
  auto fade = engine::Tween::ColorTo(object, [target] { return target ? target->Color() : engine::Color(); },
                                     [target](engine::Color c) {
                                       if (target) target->SetColor(c);
                                     },
                                     to);
  // The fade takes half the slide time. At 0.75 s it ends after 0.375 s, and OpenComplete then
  // enables the toggles while the buttons are still moving.
  fade.Time(animationTime * 0.5f).IgnoreTimeScale();
  if (!_notifyOpen) return;
  engine::Ref<SoundManager> self(*this);
  fade.OnComplete([self] {
    if (self) self->OpenComplete();
  });
}

void SoundManager::Open() {
  if (isOpen) return;
  for (int i = 0; i < 3; ++i) Slide(i, defPos[static_cast<std::size_t>(i)], 1.0f, true);
  isOpen = true;
  isOpenComplete = false;
}

void SoundManager::Close() {
  if (!isOpen) return;
  for (int i = 0; i < 3; ++i) Slide(i, 0.0f, 0.0f, false);
  isOpen = false;
  isOpenComplete = false;
}

void SoundManager::UpdateTexture() {
  auto audio = AudioManager::Instance();
  if (!audio) return;
  // The main button shows IsSound, while each toggle shows its own flag.
  if (soundBtn) soundBtn->SetTextureName(audio->IsSound() ? "btn_sound_on" : "btn_sound_off");
  ChangeButtonColor(0, audio->IsBgmFlg());
  ChangeButtonColor(1, audio->IsVoiceFlg());
  ChangeButtonColor(2, audio->IsSeFlg());
}

void SoundManager::ChangeButtonColor(int _btnNum, bool _isOn) {
  ButtonController* button = configBtnlist[static_cast<std::size_t>(_btnNum)].get();
  if (!button) return;
  // In each pair, entry 0 is the on picture and entry 1 the off picture.
  button->SetTextureName(SoundTexName[static_cast<std::size_t>(_btnNum)][_isOn ? 0 : 1]);
  engine::Color tint = _isOn ? ColorPalet::white : ColorPalet::gray;
  // The alpha belongs to the slide; only the tint follows the setting.
  tint.a = button->ColorA();
  button->SetColor(tint);
}

void SoundManager::ClickMusicBtn() {
  auto audio = AudioManager::Instance();
  if (!CanToggle() || !audio) return;
  using BGM = AudioManager::BGM_INDEX;
  // The flag is set before BgmPlay. Off the title, or with no scene manager, the track is
  // MAIN_GAME.
  if (audio->IsBgmFlg()) {
    audio->SetBgmFlg(false);
    audio->BgmStop(BGM::MAX_NUM, true);
  } else {
    audio->SetBgmFlg(true);
    auto manager = SceneManager::Instance();
    bool onTitle = manager && manager->CheckNowScene(SceneManager::SceneType::TITLE);
    audio->BgmPlay(onTitle ? BGM::MENU : BGM::MAIN_GAME, true, 0.0f, 0.75f, 1.0f, 0.0f);
  }
  UpdateTexture();
  PlayButtonSound();
}

void SoundManager::ClickVoiceBtn() {
  auto audio = AudioManager::Instance();
  if (!CanToggle() || !audio) return;
  if (audio->IsVoiceFlg()) {
    audio->SetVoiceFlg(false);
    // Both voice sets are stopped, since each has its own index type.
    audio->VoiceStop(AudioManager::VOICE_BOY_INDEX::MAX_NUM, false);
    audio->VoiceStop(AudioManager::VOICE_GIRL_INDEX::MAX_NUM, false);
  } else {
    audio->SetVoiceFlg(true);
  }
  UpdateTexture();
  PlayButtonSound();
}

void SoundManager::ClickSeBtn() {
  auto audio = AudioManager::Instance();
  if (!CanToggle() || !audio) return;
  if (audio->IsSeFlg()) {
    audio->SetSeFlg(false);
    audio->SeStop(AudioManager::SE_INDEX::MAX_NUM);
  } else {
    audio->SetSeFlg(true);
  }
  UpdateTexture();
  PlayButtonSound();
}
