/*
 * Deals the board's panels to their places, adds up the points of the panels hit and plays the hit
 * effect with its sound. ShufflePanels gives each panel a callback to PlayHitEffect, which
 * MiniGameRing also calls for a ball through the ring.
 */
#include "match_presentation/minigame/MiniGameTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/CAC.h"

void MiniGameTarget::ShufflePanels() {
  engine::Log::Write("MiniGameTarget", "shuffle");
  engine::Ref<MiniGameTarget> self(this);
  std::vector<engine::Vector3> places;
  for (auto& panel : panels) {
    if (!panel) continue;
    panel->SetCallBack([self](engine::Vector3 pos) { if (self) self->PlayHitEffect(pos); });
    places.push_back(panel->transform().position());
  }
  // The places are all collected before the first panel moves, and each one drawn is erased, so no
  // place is dealt twice.
  for (auto& panel : panels) {
    if (!panel || places.empty()) continue;
    int index = engine::Random::Range(0, static_cast<int>(places.size()));
    panel->transform().SetPosition(places[static_cast<std::size_t>(index)]);
    places.erase(places.begin() + index);
  }
}

int MiniGameTarget::GetPoint() const {
  int sum = 0;
  for (const auto& panel : panels)
    if (panel && panel->IsHit()) sum += panel->GetPoint();
  return sum;
}

void MiniGameTarget::PlayHitEffect(engine::Vector3 pos) {
  if (hitEffect) {
    hitEffect->transform().SetPosition(pos);
    hitEffect->Play();
  }
  if (auto audio = CAC::AM()) audio->SePlay(AudioManager::SE_INDEX::MIMIGAME_EFFECT);
}
