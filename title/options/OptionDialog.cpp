/*
 * Drives the options panel from opening to closing. OpenDialog chooses the layout for the current
 * scene, copies the stored settings into four flags and their button pictures, and only then
 * opens. A toggle press flips its flag, redraws its button and writes the setting at once, so
 * closing has nothing left to save. Presses are ignored while IsBtnActive is false.
 */
#include "title/options/OptionDialog.h"

#include "data/save/GameSaveData.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/audio/AudioManager.h"
#include "framework/widgets/TitleWidgets.h"

namespace {

// Keeps x and z, so the two layouts differ only in height.
void SetLocalY(engine::GameObject& object, float y) {
  engine::Vector3 p = object.transform().localPosition();
  object.transform().SetLocalPosition({p.x, y, p.z});
}

}  // namespace

void OptionDialog::OpenDialog() {
  auto manager = SceneManager::Instance();
  // With no scene manager the dialog takes the layout without the tutorial button.
  if (manager && manager->CheckNowScene(SceneManager::SceneType::TITLE)) {
    AddTutorialButton();
  } else {
    RemoveTutorialButton();
  }
  LoadParams();
  Open();
}

void OptionDialog::AddTutorialButton() {
  if (back) {
    back->SetDimensionsY(1085);
    SetLocalY(back->gameObject(), 560);
  }
  if (underBtn) SetLocalY(*underBtn, 0);
  if (tutorial) tutorial->SetActive(true);
}

// The lower buttons are built at y -330 inside underBtn; raising that group to 100 puts them at
// -230, into the room the hidden tutorial button leaves.
void OptionDialog::RemoveTutorialButton() {
  if (back) {
    back->SetDimensionsY(900);
    SetLocalY(back->gameObject(), 450);
  }
  if (underBtn) SetLocalY(*underBtn, 100);
  if (tutorial) tutorial->SetActive(false);
}

// Without an AudioManager the three sound flags read as off, whatever is stored.
void OptionDialog::LoadParams() {
  ctrlAssist = GameSaveData::GetCharaControlAssist();
  auto audio = AudioManager::Instance();
  bgmPlay = audio && audio->IsBgmFlg();
  sePlay = audio && audio->IsSeFlg();
  voicePlay = audio && audio->IsVoiceFlg();
  ChangeButtonSprite(ctrlAssistButton.get(), ctrlAssist);
  ChangeButtonSprite(bgmButton.get(), bgmPlay);
  ChangeButtonSprite(seButton.get(), sePlay);
  ChangeButtonSprite(voiceButton.get(), voicePlay);
}

void OptionDialog::ChangeButtonSprite(ButtonController* _button, bool _flg) {
  if (_button) _button->SetTextureName(_flg ? PAD_ON : PAD_OFF);
}

bool OptionDialog::ToggleState(ButtonType _type) const {
  switch (_type) {
    case ButtonType::charaControl: return ctrlAssist;
    case ButtonType::bgm: return bgmPlay;
    case ButtonType::se: return sePlay;
    case ButtonType::voice: return voicePlay;
  }
  return false;
}

// The flag and its picture change before the audio check, so with no AudioManager a sound toggle
// changes only what the dialog shows.
void OptionDialog::ClickToggleButton(ButtonType _type) {
  if (!IsBtnActive()) return;
  auto audio = AudioManager::Instance();
  switch (_type) {
    case ButtonType::charaControl:
      ctrlAssist = !ctrlAssist;
      ChangeButtonSprite(ctrlAssistButton.get(), ctrlAssist);
      GameSaveData::SetCharaControlAssist(ctrlAssist);
      break;
    case ButtonType::bgm:
      bgmPlay = !bgmPlay;
      ChangeButtonSprite(bgmButton.get(), bgmPlay);
      if (!audio) break;
      audio->SetBgmFlg(bgmPlay);
      // The new flag is stored before playback restarts or stops.
      if (bgmPlay) {
        audio->RestartPlay();
      } else {
        audio->BgmStop(AudioManager::BGM_INDEX::MAX_NUM, true);
      }
      break;
    case ButtonType::se:
      sePlay = !sePlay;
      ChangeButtonSprite(seButton.get(), sePlay);
      if (!audio) break;
      audio->SetSeFlg(sePlay);
      if (!sePlay) audio->SeStop(AudioManager::SE_INDEX::MAX_NUM);
      break;
    case ButtonType::voice:
      voicePlay = !voicePlay;
      ChangeButtonSprite(voiceButton.get(), voicePlay);
      if (!audio) break;
      audio->SetVoiceFlg(voicePlay);
      // Boy and girl voices have separate index types, so switching voices off takes two stop
      // calls.
      if (!voicePlay) {
        audio->VoiceStop(AudioManager::VOICE_BOY_INDEX::MAX_NUM, false);
        audio->VoiceStop(AudioManager::VOICE_GIRL_INDEX::MAX_NUM, false);
      }
      break;
  }
  PlayButtonSound();
}

void OptionDialog::ClickCloseBtn() {
  if (!IsBtnActive()) return;
  Close();
  PlayButtonSound();
}

void OptionDialog::ClickDesideBtn() { ClickCloseBtn(); }

void OptionDialog::ClickTutorial() {
  if (!IsBtnActive()) {
    engine::Log::Write("OptionDialog", "ClickTutorial: another layer is on top");
    return;
  }
  gameObject().engine().Destroy(&gameObject());
  if (auto manager = SceneManager::Instance()) manager->NextScene(SceneManager::SceneType::TUTORIAL);
  PlayButtonSound();
}
