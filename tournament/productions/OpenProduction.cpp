/*
 * Announces a tournament with a headline plate, a ball and a particle burst over a dimmed screen.
 * Awake records the plate's width and the ball's place, and LayOut works from those records, so
 * Awake has to run before Play. Play raises isPlay and starts the routine, which lowers it again
 * on both of its ways out.
 */
#include "tournament/productions/OpenProduction.h"

#include "engine/core/GameObject.h"
#include "engine/text/Utf16.h"
#include "engine/tween/Tween.h"
#include "framework/audio/AudioManager.h"
#include "framework/screens/SceneManager.h"
#include "tournament/productions/ProductionParts.h"

using P = ProductionParts;

std::string OpenProduction::PlateName(int _tournamentTypeNo) {
  if (_tournamentTypeNo == 2) return "underlay46";
  if (_tournamentTypeNo == 1) return "underlay45";
  return "underlay03";
}

// Taken before LayOut changes anything: widths and ball places are worked out from these values,
// so repeated plays don't add up.
void OpenProduction::Awake() {
  if (tournamentNameBack) headLineBackWidth = tournamentNameBack->DimensionsX();
  if (ballSprite) headLineBallDefPos = ballSprite->transform().localPosition();
}

void OpenProduction::Reset() {
  if (fade) {
    engine::Tween::Stop(fade->gameObject());
    P::Show(fade.get(), false);
  }
  if (openEffect) {
    if (auto* particle = openEffect->Particle()) {
      particle->Clear();
      particle->Stop();
    }
    openEffect->Reset();
  }
  P::SetAlpha(tournamentNameBack.get(), 0.0f);
  P::Show(tournamentNameBack.get(), false);
  P::SetAlpha(ballSprite.get(), 0.0f);
  P::SetAlpha(tournamentNameText.get(), 0.0f);
  isPlay = false;
}

void OpenProduction::Play(float _delay, const std::string& _tournamentName, int _tournamentTypeNo,
                          bool _firstTournament) {
  // Raised before the routine and its delay, so a screen polling isPlay sees the production as
  // running from this call on.
  isPlay = true;
  LayOut(_tournamentName, _tournamentTypeNo);
  StartRoutine(ProductionRoutine(_delay, _firstTournament));
}

// Names past four characters widen the plate by a tenth of the font size per character and
// keep the ball at the plate's left end.
void OpenProduction::LayOut(const std::string& _tournamentName, int _tournamentTypeNo) {
  if (tournamentNameText) tournamentNameText->SetText(_tournamentName);
  // Counts UTF-16 units, so a character outside the basic plane counts as two.
  const int count = engine::Utf16Length(_tournamentName);
  if (count > 3) {
    const float fontSize = tournamentNameText ? static_cast<float>(tournamentNameText->fontSize()) : 0.0f;
    // With font size 56, a name of six gives 56 * 0.1 * 2 = 11.2 extra width and moves the ball
    // 5.6 to the left; a name of four gives 0.
    const float extra = fontSize * 0.1f * static_cast<float>(count - 4);
    if (tournamentNameBack) {
      tournamentNameBack->SetDimensionsX(headLineBackWidth + extra);
      tournamentNameBack->SetTextureName(PlateName(_tournamentTypeNo));
    }
    if (ballSprite) {
      engine::Vector3 at = ballSprite->transform().localPosition();
      at.x = headLineBallDefPos.x - extra * 0.5f;
      ballSprite->transform().SetLocalPosition(at);
    }
  }
  if (tournamentNameBack) {
    // Matches the text anywhere in the name. The scale is set in both cases, so a shrunken plate
    // returns to full size for the next name; the ball and text are the plate's children and
    // shrink with it.
    const bool longRegion = _tournamentName.find("北海道東北") != std::string::npos;
    tournamentNameBack->transform().SetLocalScale(longRegion ? engine::Vector3{0.85f, 0.85f, 1} : engine::Vector3{1, 1, 1});
  }
}

engine::Routine OpenProduction::ProductionRoutine(float _delay, bool _firstTournament) {
  if (fade) engine::Tween::Stop(fade->gameObject());
  P::SetAlpha(fade.get(), 0.0f);
  // The dimmer is active but transparent during the delay; its fade to 0.8 starts after it.
  P::Show(fade.get(), true);
  co_await engine::Wait(_delay);

  P::Fade(fade.get(), 0.8f);
  P::Show(tournamentNameBack.get(), true);
  P::Fade(tournamentNameBack.get(), 1.0f);
  P::Fade(ballSprite.get(), 1.0f);
  P::Fade(tournamentNameText.get(), 1.0f);
  if (auto audio = AudioManager::Instance()) audio->BgmStop();
  // The fades take 0.5 s, which leaves the headline standing for a second before the burst.
  co_await engine::Wait(1.5f);

  if (openEffect) {
    openEffect->Reset();
    openEffect->SetIsSimulateActive(true);
    if (auto* particle = openEffect->Particle()) particle->Play(true);
  }
  if (auto audio = AudioManager::Instance()) audio->SePlay(AudioManager::SE_INDEX::TOURNAMENT_OPEN);
  co_await engine::Wait(3.0f);

  while (!P::IsTouched(fade ? &fade->gameObject() : nullptr)) co_await engine::NextFrame();
  // This way out skips Close: the headline stays up and the tournament music isn't restarted here,
  // as the scene change takes over.
  if (_firstTournament) {
    if (auto manager = SceneManager::Instance()) manager->NextScene(SceneManager::SceneType::SCHOOL_EDIT_SELECT);
    isPlay = false;
    co_return;
  }
  Close();
  co_await engine::Wait(0.5f);
  // Close's fades have run for their 0.5 s by now; isPlay drops last, after the dimmer is off.
  P::Show(fade.get(), false);
  isPlay = false;
}

void OpenProduction::Close() {
  if (openEffect && openEffect->Particle()) openEffect->Particle()->Play(false);
  P::Fade(tournamentNameBack.get(), 0.0f);
  P::Fade(ballSprite.get(), 0.0f);
  P::Fade(tournamentNameText.get(), 0.0f);
  P::Fade(fade.get(), 0.0f);
  if (auto audio = AudioManager::Instance())
    audio->BgmPlay(AudioManager::BGM_INDEX::TOURNAMENT, true, 0, TOURNAMENT_BGM_VOLUME);
}
