/*
 * Runs the defeat scene as one coroutine that alternates fixed waits with touch tests. Enabling
 * the component calls Reset, which clears isActive, so a caller must enable first, then call
 * SetData, then Play. The routine steps through the lights, letters, the guide's two lines and
 * Close, and its waits depend on the tween times set in those methods. Scene references may be
 * empty: the helpers for fading and showing skip a null element.
 */
#include "tournament/productions/LoseProduction.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/audio/AudioManager.h"
#include "framework/character/CharacterManager.h"
#include "tournament/TournamentManagerWordList.h"
#include "tournament/productions/ProductionParts.h"

using P = ProductionParts;

// Setting an alpha also stops that element's running fade, so a cut-off run can't go on changing
// it. The plates and texts stay active at alpha 0 because FadePlates changes just their alpha,
// while the dimmer is switched off and the routine has to show it again.
void LoseProduction::Reset() {
  P::SetAlpha(back.get(), 0.0f);
  P::Show(back.get(), false);
  P::SetAlpha(schoolNameBack.get(), 0.0f);
  P::Show(schoolNameBack.get(), true);
  P::SetAlpha(schoolNameText.get(), 0.0f);
  P::Show(schoolNameText.get(), true);
  P::SetAlpha(battleDataTextBack.get(), 0.0f);
  P::Show(battleDataTextBack.get(), true);
  P::SetAlpha(battleDataText.get(), 0.0f);
  P::Show(battleDataText.get(), true);
  if (vsProduction) {
    vsProduction->Clear();
    vsProduction->Stop();
  }
  // The letters rest hidden until they drop.
  for (const auto& letter : vsText) {
    if (!letter) continue;
    letter->Reset();
    P::Show(letter.get(), false);
  }
  for (const auto& light : spotLight) {
    if (!light) continue;
    engine::Tween::Stop(*light);
    engine::Vector3 scale = light->transform().localScale();
    // A width of 0 shuts the beam; y and z are kept, so opening it needs just an X tween.
    scale.x = 0.0f;
    light->transform().SetLocalScale(scale);
  }
  P::SetAlpha(ball.get(), 0.0f);
  isActive = false;
}

void LoseProduction::SetData(int _battleNum, int _battleNo, const std::string& _schoolName) {
  if (battleDataText) battleDataText->SetText(P::BattleCaption(_battleNum, _battleNo));
  if (schoolNameText) schoolNameText->SetText(_schoolName);
  isActive = true;
}

// The handler is stored in either case, but unless SetData has set isActive no routine starts and
// this call doesn't lead to it.
void LoseProduction::Play(float _delay, std::function<void()> _OnFinishProduction) {
  OnFinishProduction = std::move(_OnFinishProduction);
  if (isActive) StartRoutine(ProductionRoutine(_delay));
}

bool LoseProduction::Touched() const { return P::IsTouched(back ? &back->gameObject() : nullptr); }

engine::Routine LoseProduction::ProductionRoutine(float _delay) {
  co_await engine::Wait(_delay);

  P::Fade(back.get(), 0.8f);
  P::Show(back.get(), true);
  FadePlates(1.0f);
  if (auto audio = AudioManager::Instance()) audio->BgmStop();
  // Equal to ProductionParts::FADE_TIME, so the dimmer and plates are fully in before the lights
  // open.
  co_await engine::Wait(0.5f);

  OpenSpotLights();
  co_await engine::Wait(0.5f);

  DropLetters();
  // Letters move for 2 s after their start delay; with the template's delays of 0.1 and 0.35 the
  // last one rests at 2.35 s, inside this wait.
  co_await engine::Wait(3.0f);

  ShowRegret();
  co_await engine::Wait(1.0f);

  // Each touch test comes first when its wait ends: a touch inside a wait is lost, while a
  // finger kept on the dimmer is seen again at the next test.
  while (!Touched()) co_await engine::NextFrame();
  ShowEncourage();
  co_await engine::Wait(1.5f);

  while (!Touched()) co_await engine::NextFrame();
  if (auto guide = CharacterManager::Instance()) {
    guide->Hide(0.0f, true, 0.5f);
    guide->HideWord();
  }
  P::Fade(navigatorBack.get(), 0.0f);
  co_await engine::Wait(0.5f);

  while (!Touched()) co_await engine::NextFrame();
  Close();
  // Close starts fades of 0.5 s, so the dimmer is switched off once its fade has run, and the
  // handler comes last.
  co_await engine::Wait(0.5f);
  P::Show(back.get(), false);
  if (OnFinishProduction) OnFinishProduction();
}

void LoseProduction::FadePlates(float _alpha) {
  P::Fade(schoolNameBack.get(), _alpha);
  P::Fade(schoolNameText.get(), _alpha);
  P::Fade(battleDataTextBack.get(), _alpha);
  P::Fade(battleDataText.get(), _alpha);
}

void LoseProduction::OpenSpotLights() {
  for (const auto& light : spotLight) {
    if (!light) continue;
    engine::Tween::Stop(*light);
    engine::Vector3 scale = light->transform().localScale();
    scale.x = 0.0f;
    light->transform().SetLocalScale(scale);
    engine::Tween::ScaleTo(*light, {1, 1, 1}, engine::Axes::X).Time(0.2f).Ease(engine::EaseType::easeOutExpo);
  }
  P::Fade(ball.get(), 0.8f, 0.2f);
}

// Each letter hangs under its anchor: the anchor drops it from 400 up and the letter spins,
// both from the moment the letter's own particle system starts.
void LoseProduction::DropLetters() {
  if (vsProduction) vsProduction->Play();
  if (auto audio = AudioManager::Instance()) audio->SePlay(AudioManager::SE_INDEX::LOSE);
  for (std::size_t i = 0; i < vsText.size(); ++i) {
    ParticleController* letter = vsText[i].get();
    if (!letter) continue;
    P::Show(letter, true);
    engine::GameObject& object = letter->gameObject();
    engine::Tween::Stop(object);
    engine::Vector3 at = object.transform().localPosition();
    at.z = 0.0f;
    object.transform().SetLocalPosition(at);
    // The two lists are matched by index; a letter without an anchor still spins but doesn't fall.
    engine::GameObject* anchor = i < vsTextAnchor.size() ? vsTextAnchor[i].get() : nullptr;
    if (anchor) {
      engine::Vector3 place = anchor->transform().localPosition();
      // Height 0 under the parent is where the drop has to end, so it is set before the tween from
      // 400 is made.
      place.y = 0.0f;
      anchor->transform().SetLocalPosition(place);
    }
    letter->Reset();
    letter->SetIsSimulateActive(true);
    if (auto* particle = letter->Particle()) particle->Play();
    const float delay = letter->Particle() ? letter->Particle()->startDelay : 0.0f;
    // 1800 degrees is five full turns, so the letter comes to rest upright.
    engine::Tween::RotateTo(object, {0, 0, 1800.0f}, engine::Axes::Z)
        .Local()
        .Time(2.0f)
        .Ease(engine::EaseType::easeOutQuart)
        .Delay(delay);
    if (anchor) {
      engine::Tween::MoveFrom(*anchor, {0, 400.0f, 0}, engine::Axes::Y)
          .Local()
          .Time(2.0f)
          .Ease(engine::EaseType::easeOutBounce)
          .Delay(delay);
    }
  }
}

void LoseProduction::ShowRegret() {
  // Keep this pick ahead of the GetWordData call below, which supplies the voice for the line.
  const std::string& word = TournamentManagerWordList::GetRandomLoseRegret();
  if (auto guide = CharacterManager::Instance()) {
    engine::Vector3 at = navigatorAnchor ? navigatorAnchor->transform().position() : engine::Vector3{};
    guide->Show(0, at, CharacterManager::FaceType::SP_3, 1.0f, true, 0.5f);
    guide->SetEffectVisible(false);
    guide->ShowWord(word, 0.75f);
  }
  if (auto audio = AudioManager::Instance())
    audio->VoicePlay(TournamentManagerWordList::GetWordData().voice, false, 0, 1, 1, 0.75f);
  P::Fade(navigatorBack.get(), 0.5f);
  P::Show(navigatorBack.get(), true);
}

void LoseProduction::ShowEncourage() {
  // Read before the next pick, because GetWordData is read again after it for the new line's
  // voice; this value is needed to stop the regret line.
  const auto regret = TournamentManagerWordList::GetWordData().voice;
  if (auto audio = AudioManager::Instance()) audio->VoiceStop(regret);
  const std::string& word = TournamentManagerWordList::GetRandomLoseEncourage();
  if (auto guide = CharacterManager::Instance()) {
    engine::Vector3 at = navigatorAnchor ? navigatorAnchor->transform().position() : engine::Vector3{};
    guide->Show(0, at, CharacterManager::FaceType::SP_0, 1.0f, false);
    guide->SetEffectVisible(false);
    guide->ShowWord(word, 0.0f);
  }
  if (auto audio = AudioManager::Instance()) audio->VoicePlay(TournamentManagerWordList::GetWordData().voice);
}

void LoseProduction::Close() {
  for (const auto& letter : vsText)
    if (letter && letter->Particle()) letter->Particle()->Play();
  P::Fade(back.get(), 0.0f);
  FadePlates(0.0f);
  for (const auto& light : spotLight)
    if (light) engine::Tween::ScaleTo(*light, {0, 1, 1}, engine::Axes::X).Time(0.1f);
  // A time of 0 is used as given, since a negative one selects the default; the ball vanishes at
  // once while the plates fade.
  P::Fade(ball.get(), 0.0f, 0.0f);
  if (auto audio = AudioManager::Instance()) audio->BgmPlay(AudioManager::BGM_INDEX::TOURNAMENT, true);
}
