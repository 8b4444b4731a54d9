/*
 * Checks on every update whether the sound still plays and restarts it if not, so it resumes by
 * itself once sound effects are switched back on, and stops it on destruction.
 */
#include "match_presentation/ambience/EnvironmentalSound.h"

void EnvironmentalSound::Update() {
  auto audio = AudioManager::Instance();
  if (audio && audio->IsSeFlg() && !audio->IsSePlaying(_seType)) audio->SePlay(_seType, true);
}

void EnvironmentalSound::OnDestroy() {
  if (auto audio = AudioManager::Instance()) audio->SeStop(_seType);
}
