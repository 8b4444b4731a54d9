/*
 * Runs the first-start greeting as a small state machine around wordNo. Enabling the object
 * registers a close handler with SceneManager, plays the voice, shows the guide and fades the
 * cover in; taps then advance the text. Taps and the back key both count only while this prompt's
 * handler is the current one, which IsActive checks.
 */
#include "title/screen/TutorialStartManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "framework/audio/AudioManager.h"
#include "framework/character/CharacterManager.h"
#include "framework/widgets/ColorPalet.h"
#include "framework/widgets/TitleWidgets.h"

void TutorialStartManager::OnEnable() {
  OpenLayer();
  if (auto audio = AudioManager::Instance()) audio->VoicePlay(AudioManager::VOICE_GIRL_INDEX::TUTORIAL_0);
  if (auto guide = CharacterManager::Instance()) {
    guide->Show(0, charaAnchor->transform().position(), CharacterManager::FaceType::SP_1, 1.0f, false);
  }
  if (charaFadeObj) {
    engine::Tween::Stop(charaFadeObj->gameObject());
    engine::Color target = ColorPalet::black;
    // 166/255 is about 0.65, so the title stays dimly visible behind the guide.
    target.a = kFadeAlpha;
    engine::Ref<SpriteController> cover = charaFadeObj;
    engine::Tween::ColorTo(charaFadeObj->gameObject(), [cover] { return cover ? cover->Color() : engine::Color(); },
                           [cover](engine::Color c) {
                             if (cover) cover->SetColor(c);
                           },
                           target)
        .Time(0.25f);
  }
  engine::Log::Write("TutorialStartManager", "表示");
  wordNo = 0;
  ShowText();
}

void TutorialStartManager::OnDisable() {
  HideGuide();
  gameObject().SetActive(false);
}

void TutorialStartManager::HideGuide() {
  if (auto guide = CharacterManager::Instance()) {
    guide->Hide(0.0f, false, 0.5f);
    guide->HideWord();
  }
}

void TutorialStartManager::OpenLayer() {
  if (auto manager = SceneManager::Instance()) manager->AddNowLayerCloseCallBack(Handler());
}

// False as soon as another layer's handler is on top, and also when there is no SceneManager.
bool TutorialStartManager::IsActive() {
  auto manager = SceneManager::Instance();
  return manager && manager->GetNowLayerCloseCallBack() == Handler();
}

void TutorialStartManager::ShowText() {
  if (wordNo < 2) {
    if (auto guide = CharacterManager::Instance()) guide->ShowWord(arrayText[static_cast<std::size_t>(wordNo)], 0.0f);
  } else if (wordNo == 2) {
    if (auto manager = SceneManager::Instance()) manager->NextScene(SceneManager::SceneType::TUTORIAL);
  }
}

void TutorialStartManager::ClickTouch() {
  if (!IsActive()) return;
  ++wordNo;
  ShowText();
  PlayButtonSound();
}

void TutorialStartManager::LayerEnd(SceneManager::LayerCloseType) { ReturnScene(); }

// The back key closes the prompt for good and gives the menu back; leaving it on screen
// without its layer would leave the title with nothing to press.
void TutorialStartManager::ReturnScene() {
  if (!IsActive()) return;
  // The manager needs no null test here because IsActive has just found it.
  SceneManager::Instance()->CloseComplete();
  HideGuide();
  gameObject().SetActive(false);
  if (onClosedByBackKey) onClosedByBackKey();
}
