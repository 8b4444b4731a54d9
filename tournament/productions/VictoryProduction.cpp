/*
 * Runs the championship as one coroutine that Play starts. ProductionRoutine resets the elements,
 * then steps through fades, fireworks, burst, guide girl, reward dialog, points and review prompt
 * with fixed waits, and stops twice until a touch comes. The level is read from the save data and
 * decides the fireworks, the congratulation and the reward shown. Scene references may be empty:
 * each step checks its own or hands the pointer on to ProductionParts. The finish callback runs
 * last, after the fade-out.
 */
#include "tournament/productions/VictoryProduction.h"

#include "data/points/PointGetProduction.h"
#include "data/school/SchoolData.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/audio/AudioManager.h"
#include "framework/character/CharacterManager.h"
#include "title/ReviewDialog.h"
#include "tournament/TournamentManagerWordList.h"
#include "tournament/productions/ProductionParts.h"

using P = ProductionParts;

namespace {
constexpr float kPointHeight = -100.0f;
}

float VictoryProduction::Fade(SpriteController* _element, float _alpha, float _time) {
  return P::Fade(_element, _alpha, _time);
}
float VictoryProduction::Fade(SlicedSpriteController* _element, float _alpha, float _time) {
  return P::Fade(_element, _alpha, _time);
}
float VictoryProduction::Fade(engine::TextRenderer* _element, float _alpha, float _time) {
  return P::Fade(_element, _alpha, _time);
}

// One callback is kept, and the routine reads it at its very end, so a second Play before then
// replaces the callback of the first.
void VictoryProduction::Play(float _delay, const std::string& /*_tournamentName*/,
                             std::function<void()> _OnFinishProduction) {
  OnFinishProduction = std::move(_OnFinishProduction);
  StartRoutine(ProductionRoutine(_delay));
}

// Kinds are switched by index: the prefectural level keeps kind 0, the regional level kinds 0 to 2
// and the national level every kind, so five kinds would give 1, 3 and 5. The rate is 5 for
// prefectural and 10 for the other two. A level outside the three leaves the manager as it was.
void VictoryProduction::SettingCreateFireworksType() {
  if (!fireWorksManager) return;
  const TournamentType type = GameSaveDataTournament::GetNowTournamentType();
  if (type != TournamentType::PREFECTURAL_COMPE && type != TournamentType::REGIONAL_COMPE &&
      type != TournamentType::NATIONAL_COMPE)
    return;
  for (int i = 0; i < fireWorksManager->FireworksTypeNum(); ++i) {
    bool enabled = true;
    if (type == TournamentType::PREFECTURAL_COMPE) enabled = i == 0;
    if (type == TournamentType::REGIONAL_COMPE) enabled = i <= 2;
    fireWorksManager->SetIsCreateEffective(enabled, i);
  }
  fireWorksManager->createRate = type == TournamentType::PREFECTURAL_COMPE ? 5.0f : 10.0f;
}

bool VictoryProduction::Touched() const {
  return P::IsTouched(fireWorksManagerFade ? &fireWorksManagerFade->gameObject() : nullptr);
}

// A missing dialog counts as closed, so the waiting loop in ProductionRoutine ends at once.
bool VictoryProduction::RewardDialogOpen() const {
  return tournamentRewardDialog && tournamentRewardDialog->IsOpen();
}

// Each element gets alpha 0 before it is shown, so that nothing flashes up during the start delay.
void VictoryProduction::Prepare() {
  const int slot = GameSaveDataTournament::GetTournamentPtNo();
  if (victorySchoolName)
    victorySchoolName->SetText(SchoolData::GetSchoolName(slot, SchoolData::SchoolNameType::NORMAL, SchoolData::DataType::TOURNAMENT));
  P::SetAlpha(fireWorksManagerFade.get(), 0.0f);
  P::Show(fireWorksManagerFade.get(), true);
  P::SetAlpha(navigatorBack.get(), 0.0f);
  P::Show(navigatorBack.get(), true);
  P::SetAlpha(victorySchoolNameBack.get(), 0.0f);
  P::Show(victorySchoolNameBack.get(), true);
  P::SetAlpha(victorySchoolName.get(), 0.0f);
  P::Show(victorySchoolName.get(), true);
}

// Counted from the end of _delay, the burst starts at 1.5 seconds, the guide girl at 4.5, and a
// touch is looked for from 7.0 on.
engine::Routine VictoryProduction::ProductionRoutine(float _delay) {
  Prepare();
  co_await engine::Wait(_delay);

  Fade(fireWorksManagerFade.get(), 0.5f);
  Fade(victorySchoolNameBack.get(), 1.0f);
  Fade(victorySchoolName.get(), 1.0f);
  if (auto audio = AudioManager::Instance()) audio->BgmVolumeChange(0.375f);
  StartFireworks();
  co_await engine::Wait(1.5f);

  if (victoryEffect) {
    victoryEffect->Reset();
    victoryEffect->SetIsSimulateActive(true);
    if (auto* particle = victoryEffect->Particle()) particle->Play();
  }
  if (auto audio = AudioManager::Instance()) {
    audio->SePlay(AudioManager::SE_INDEX::TOURNAMENT_VICTORY);
    audio->SePlay(AudioManager::SE_INDEX::CHEER_JOY);
  }
  co_await engine::Wait(3.0f);

  Congratulate();
  co_await engine::Wait(2.5f);

  while (!Touched()) co_await engine::NextFrame();
  if (auto guide = CharacterManager::Instance()) {
    guide->Hide(0.0f, true, 0.5f);
    guide->HideWord();
  }
  Fade(navigatorBack.get(), 0.0f);
  co_await engine::Wait(0.5f);

  // Switched off after the half second given to its fade, which would otherwise be cut short.
  P::Show(navigatorBack.get(), false);
  // Read once, so that the dialog and the points speak of the same level. RewardPoint is also what
  // TournamentRewards::Grant pays, 1500 for level 1.
  const TournamentType type = GameSaveDataTournament::GetNowTournamentType();
  if (tournamentRewardDialog) tournamentRewardDialog->Open(type, false);
  while (RewardDialogOpen()) co_await engine::NextFrame();
  if (auto points = PointGetProduction::Instance())
    points->Play(TournamentRewardDialog::RewardPoint(type), false, nullptr, kPointHeight, true);
  co_await engine::Wait(1.0f);

  ReviewDialog::Show();
  while (ReviewDialog::IsOpen()) co_await engine::NextFrame();

  while (!Touched()) co_await engine::NextFrame();
  Close();
  co_await engine::Wait(0.5f);
  // The dimming sprite is what Touched tests, so it stays active until the last touch has come and
  // its fade has had its time.
  P::Show(fireWorksManagerFade.get(), false);
  if (OnFinishProduction) OnFinishProduction();
}

// Old fireworks are cleared and the kinds and rate set before playing starts, so the first ones
// already fit the level.
void VictoryProduction::StartFireworks() {
  if (!fireWorksManager) return;
  fireWorksManager->Clear();
  SettingCreateFireworksType();
  fireWorksManager->SetIsPlay(true);
}

void VictoryProduction::Congratulate() {
  const bool national = GameSaveDataTournament::GetNowTournamentType() == TournamentType::NATIONAL_COMPE;
  // The word is picked before GetWordData is read for the voice below.
  const std::string& word = TournamentManagerWordList::GetRandomVictory(national);
  if (auto guide = CharacterManager::Instance()) {
    engine::Vector3 at = navigatorAnchor ? navigatorAnchor->transform().position() : engine::Vector3{};
    guide->Show(0, at, CharacterManager::FaceType::SP_1, 1.0f, true, 0.5f);
    guide->ShowWord(word, 1.0f);
  }
  if (auto audio = AudioManager::Instance())
    audio->VoicePlay(TournamentManagerWordList::GetWordData().voice, false, 0, 1, 1, 1.0f);
  Fade(navigatorBack.get(), 0.5f);
}

// Starts the fades without waiting for them; the caller waits. The music rises from the 0.375 of
// the production to 0.75.
void VictoryProduction::Close() {
  if (fireWorksManager) {
    fireWorksManager->SetIsPlay(false);
    fireWorksManager->FadeOut(5.0f);
  }
  if (victoryEffect && victoryEffect->Particle()) victoryEffect->Particle()->Play(false);
  Fade(fireWorksManagerFade.get(), 0.0f);
  Fade(victorySchoolNameBack.get(), 0.0f);
  Fade(victorySchoolName.get(), 0.0f);
  if (auto audio = AudioManager::Instance()) audio->BgmVolumeChange(0.75f);
}
