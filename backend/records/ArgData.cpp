/*
 * Resets five of the six argument records, sparing takeOver.
 */
#include "backend/records/ArgData.h"

void ArgData::Init() {
  signUp.Init();
  getWeeklyRanking.Init();
  updateUser.Init();
  findRivalCompetition.Init();
  battleResult.Init();
}
