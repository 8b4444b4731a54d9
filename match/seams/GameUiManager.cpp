/*
 * Stores a side's score, with any number but 1 counting as side 0.
 */
#include "match/seams/GameUiManager.h"

void GameUiManager::UpdateScoreDisplay(int teamNo, int score) { score_[teamNo == 1 ? 1 : 0] = score; }
