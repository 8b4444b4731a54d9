/*
 * Compares the stored start time with the device clock through MiniGameTime.
 */
#include "match_presentation/minigame/MiniGameManager.h"

#include "engine/datetime/DeviceClock.h"

bool MiniGameManager::CheckTime() {
  return MiniGameTime::CheckTime(MiniGameTime::GetSaveTime(), engine::DeviceClock::Current().Now());
}
