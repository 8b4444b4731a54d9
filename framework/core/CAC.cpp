/*
 * Each shortcut runs the function installed for it in one shared table and hands back its answer,
 * or an empty result when nothing is installed. The audio manager bypasses the table and comes
 * from its own singleton.
 */
#include "framework/core/CAC.h"

#include "framework/audio/AudioManager.h"

namespace {

template <class F>
auto Ask(const F& lookup) -> decltype(lookup()) {
  if (lookup) return lookup();
  return {};
}

}  // namespace

CAC::Lookups& CAC::lookups() {
  // Built on the first call, so a subsystem can install its look-up during start-up whatever the
  // order in which static objects are initialised.
  static Lookups installed;
  return installed;
}

void CAC::ResetLookups() { lookups() = Lookups{}; }

engine::Ref<FieldManager> CAC::FM() { return Ask(lookups().FM); }
engine::Ref<GameUiManager> CAC::GUM() { return Ask(lookups().GUM); }
engine::Ref<BallManager> CAC::BM() { return Ask(lookups().BM); }
engine::Ref<BallScript> CAC::Ball() { return Ask(lookups().Ball); }
engine::Ref<MainGameManager> CAC::MGM() { return Ask(lookups().MGM); }
engine::Ref<ControllerManager> CAC::CM() { return Ask(lookups().CM); }
engine::Ref<MainCharacterManager> CAC::MCM() { return Ask(lookups().MCM); }
MetaArtificialIntelligence* CAC::MAI() { return Ask(lookups().MAI); }
CpuArtificialIntelligence* CAC::CAI() { return Ask(lookups().CAI); }
engine::Ref<AudioManager> CAC::AM() { return AudioManager::Instance(); }
engine::Ref<SchoolDetailsDialog> CAC::SDD() { return Ask(lookups().SDD); }
engine::Ref<UniformListManager> CAC::ULM() { return Ask(lookups().ULM); }
