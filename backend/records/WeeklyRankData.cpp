/*
 * Fills the weekly counts and scores from a store object. weeklyBatterData, weeklyBattingNum and
 * weeklyBattingAVG are not read here, so a record that is used again carries their old values
 * over.
 */
#include "backend/records/WeeklyRankData.h"

#include "backend/records/CloudFieldNames.h"
#include "backend/records/RecordFields.h"
#include "engine/datastore/DataObject.h"

void WeeklyRankData::Init(const engine::DataObject& _obj) {
  using F = CloudFieldNames;
  using RecordFields::Read;
  Read(_obj, F::FIELD_WEEKLY_NUM, weeklyNum);
  Read(_obj, F::FIELD_WEEKLY_BATTLE, weeklyBattle);
  Read(_obj, F::FIELD_WEEKLY_WIN, weeklyWin);
  Read(_obj, F::FIELD_WEEKLY_LOSE, weeklyLose);
  Read(_obj, F::FIELD_WEEKLY_DRAW, weeklyDraw);
  Read(_obj, F::FIELD_WEEKLY_SCORE, weeklyScore);
  Read(_obj, F::FIELD_WEEKLY_SCORE_RATE, weeklyScoreRate);
  Read(_obj, F::FIELD_OLD_DATA, oldData);
}
