/*
 * Maps the tournament level to a court, a CPU strength and a ball by fixed tables; the default
 * branch of each switch serves the national level.
 */
#include "tournament/matchsetup/TournamentMatchRules.h"

#include "engine/core/Random.h"

int TournamentMatchRules::Court(TournamentType _type, int _courtChoice) {
  const bool first = _courtChoice == 0;
  switch (_type) {
    case TournamentType::PREFECTURAL_COMPE: return first ? STAGE_PRE1 : STAGE_PRE2;
    case TournamentType::REGIONAL_COMPE: return first ? STAGE_REG1 : STAGE_REG2;
    default: return first ? STAGE_NAT1 : STAGE_NAT2;
  }
}

TournamentMatchRules::AiStrength TournamentMatchRules::Strength(TournamentType _type, float w) {
  switch (_type) {
    case TournamentType::PREFECTURAL_COMPE:
      return w >= 0.8f ? AiStrength::STRONG : w >= 0.5f ? AiStrength::COMMON : AiStrength::WEAK;
    case TournamentType::REGIONAL_COMPE:
      return w >= 0.7f ? AiStrength::STRONG : w >= 0.3f ? AiStrength::COMMON : AiStrength::WEAK;
    default:
      return w >= 0.7f ? AiStrength::VERY_STRONG : w >= 0.3f ? AiStrength::STRONG : AiStrength::COMMON;
  }
}

// The ranges follow on from each other, one level's upper bound being the next one's start.
int TournamentMatchRules::Ball(TournamentType _type) {
  switch (_type) {
    case TournamentType::PREFECTURAL_COMPE: return engine::Random::Range(0, 2);
    case TournamentType::REGIONAL_COMPE: return engine::Random::Range(2, 6);
    default: return engine::Random::Range(6, 8);
  }
}
