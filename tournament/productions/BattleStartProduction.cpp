/*
 * Runs the scene before a match as one timed routine: the backdrop dims, the guide speaks, a touch
 * moves on, the two school plates slide in, the letters spin and the screen fades out. OnEnable
 * puts the elements in their starting state, Play fills in the texts and starts ProductionRoutine,
 * and the handler given to Play is called at its end. Apart from the delay and the wait for a
 * touch it lasts 8 s.
 */
#include "tournament/productions/BattleStartProduction.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/character/CharacterManager.h"
#include "tournament/TournamentManagerWordList.h"
#include "tournament/productions/ProductionParts.h"

using P = ProductionParts;

void BattleStartProduction::OnEnable() {
  // The list needs its size before TakeRestingPositions writes to it by index.
  if (schoolNameBackDefPosX.empty()) schoolNameBackDefPosX.resize(schoolNameBack.size());
  TakeRestingPositions();
  Reset();
}

// SlideIn measures its starting points from these x values.
void BattleStartProduction::TakeRestingPositions() {
  for (std::size_t i = 0; i < schoolNameBack.size(); ++i) {
    if (schoolNameBack[i]) schoolNameBackDefPosX[i] = schoolNameBack[i]->transform().localPosition().x;
  }
}

void BattleStartProduction::Reset() {
  if (back) P::SetAlpha(back.get(), 0.0f);
  P::Show(back.get(), false);
  P::SetAlpha(fade.get(), 0.0f);
  TakeRestingPositions();
  for (std::size_t i = 0; i < schoolNameBack.size(); ++i) {
    SlicedSpriteController* plate = schoolNameBack[i].get();
    if (!plate) continue;
    // Plates and texts are shown but fully transparent, so the later fades need to change nothing
    // but alpha.
    P::SetAlpha(plate, 0.0f);
    engine::Vector3 at = plate->transform().localPosition();
    at.x = schoolNameBackDefPosX[i];
    plate->transform().SetLocalPosition(at);
    P::Show(plate, true);
  }
  for (const auto& name : schoolNameText) {
    P::SetAlpha(name.get(), 0.0f);
    P::Show(name.get(), true);
  }
  P::SetAlpha(battleDataTextBack.get(), 0.0f);
  P::Show(battleDataTextBack.get(), true);
  P::SetAlpha(battleDataText.get(), 0.0f);
  P::Show(battleDataText.get(), true);
  if (vsProduction) {
    vsProduction->Clear();
    vsProduction->Stop();
  }
  // The letters rest hidden until their spin.
  for (const auto& effect : vsEffect) {
    if (!effect) continue;
    effect->Reset();
    P::Show(effect.get(), false);
  }
}

float BattleStartProduction::Fade(SpriteController* _element, float _alpha) { return P::Fade(_element, _alpha); }
float BattleStartProduction::Fade(SlicedSpriteController* _element, float _alpha) { return P::Fade(_element, _alpha); }
float BattleStartProduction::Fade(engine::TextRenderer* _element, float _alpha) { return P::Fade(_element, _alpha); }

void BattleStartProduction::Play(int _battleNum, int _battleNo, const std::string& _firstSchoolName,
                                 const std::string& _secondSchoolName, int _playerBenchNo, float _delay,
                                 std::function<void()> _OnFinishProduction) {
  if (battleDataText) battleDataText->SetText(P::BattleCaption(_battleNum, _battleNo));
  OnFinishProduction = std::move(_OnFinishProduction);
  // Plate i takes name i, so there can be no more than two plates. A _playerBenchNo other than 0
  // or 1 marks neither as the player's.
  const std::array<const std::string*, 2> names{&_firstSchoolName, &_secondSchoolName};
  for (std::size_t i = 0; i < schoolNameBack.size(); ++i) {
    if (schoolNameText[i]) schoolNameText[i]->SetText(*names[i]);
    if (schoolNameBack[i])
      schoolNameBack[i]->SetTextureName(static_cast<int>(i) == _playerBenchNo ? PLATE_OWN : PLATE_OTHER);
  }
  // The names are already in the text elements here, so the routine holds no reference to the
  // caller's strings.
  StartRoutine(ProductionRoutine(_delay));
}

// Runs as a routine of its own, so the caller goes on without waiting for the sound; its arguments
// are taken by value because they must outlive the call.
engine::Routine BattleStartProduction::_SePlay(AudioManager::SE_INDEX _index, float _delay) {
  co_await engine::Wait(_delay);
  if (auto audio = AudioManager::Instance()) audio->SePlay(_index);
}

engine::Routine BattleStartProduction::ProductionRoutine(float _delay) {
  P::SetAlpha(back.get(), 0.0f);
  P::Show(back.get(), true);
  co_await engine::Wait(_delay);

  if (auto audio = AudioManager::Instance()) audio->BgmVolumeChange(0.375f);
  Fade(back.get(), 0.5f);
  co_await engine::Wait(0.5f);

  const std::string& word = TournamentManagerWordList::GetRandomMatchStart();
  if (auto guide = CharacterManager::Instance()) {
    engine::Vector3 at = navigatorAnchor ? navigatorAnchor->transform().position() : engine::Vector3{};
    guide->Show(0, at, CharacterManager::FaceType::SP_1, 1.0f, true, 0.5f);
    guide->ShowWord(word, 0.75f);
  }
  if (auto audio = AudioManager::Instance())
    audio->VoicePlay(TournamentManagerWordList::GetWordData().voice, false, 0, 1, 1, 0.75f);
  // Touches are not looked at until this wait is over; after it the routine checks once a frame.
  co_await engine::Wait(1.5f);

  while (!P::IsTouched(back ? &back->gameObject() : nullptr)) co_await engine::NextFrame();
  // The guide is fetched and tested again, as frames have passed since it was shown.
  if (auto guide = CharacterManager::Instance()) {
    guide->Hide(0.0f, true, 0.5f);
    guide->HideWord();
  }
  co_await engine::Wait(0.5f);

  SlideIn();
  // Matches the 1 s slide, so the letters start once the plates have arrived.
  co_await engine::Wait(1.0f);

  SpinBurst();
  co_await engine::Wait(4.0f);

  // The cover gets 0.5 s before the backdrop is hidden, and it is still up when the handler runs.
  Fade(fade.get(), 1.0f);
  co_await engine::Wait(0.5f);
  P::Show(back.get(), false);
  if (OnFinishProduction) OnFinishProduction();
}

void BattleStartProduction::SlideIn() {
  Fade(back.get(), 0.8f);
  for (std::size_t i = 0; i < schoolNameBack.size(); ++i) {
    SlicedSpriteController* plate = schoolNameBack[i].get();
    if (!plate) continue;
    Fade(plate, 1.0f);
    // Plate 0 comes from the left, the other from the right.
    const float side = i == 0 ? -SLIDE_DISTANCE : SLIDE_DISTANCE;
    engine::Vector3 from = plate->transform().localPosition();
    from.x = schoolNameBackDefPosX[i] + side;
    // The tween runs from the offset point back to where the plate stands, along x alone.
    engine::Tween::MoveFrom(plate->gameObject(), from, engine::Axes::X).Local().Time(1.0f);
  }
  if (auto audio = AudioManager::Instance()) audio->SePlay(AudioManager::SE_INDEX::SLIDE_IN);
  for (const auto& name : schoolNameText) Fade(name.get(), 1.0f);
  Fade(battleDataTextBack.get(), 1.0f);
  Fade(battleDataText.get(), 1.0f);
}

// An absent effect or particle system counts as no delay.
float BattleStartProduction::StartDelay(const engine::Ref<ParticleController>& _effect) {
  return _effect && _effect->Particle() ? _effect->Particle()->startDelay : 0.0f;
}

// Each spinning element starts when its own particle system does; the explosion follows the
// second element by 0.3 s.
void BattleStartProduction::SpinBurst() {
  if (vsProduction) vsProduction->Play();
  for (const auto& effect : vsEffect) {
    if (!effect) continue;
    P::Show(effect.get(), true);
    engine::GameObject& object = effect->gameObject();
    // A spin left from an earlier run is stopped before the new one is set up.
    engine::Tween::Stop(object);
    engine::Vector3 at = object.transform().localPosition();
    at.z = 0.0f;
    object.transform().SetLocalPosition(at);
    // 1080 degrees are three full turns, made in 0.4 s and gathering speed.
    engine::Tween::RotateTo(object, {0, 0, 1080.0f}, engine::Axes::Z)
        .Local()
        .Time(0.4f)
        .Ease(engine::EaseType::easeInQuad)
        .Delay(StartDelay(effect));
  }
  // If the second element starts at 0.5 s, the explosion sounds at 0.8 s; without a second element
  // it sounds at 0.3 s.
  const float second = vsEffect.size() > 1 ? StartDelay(vsEffect[1]) : 0.0f;
  StartRoutine(_SePlay(AudioManager::SE_INDEX::EXPLOSION, second + 0.3f));
}
