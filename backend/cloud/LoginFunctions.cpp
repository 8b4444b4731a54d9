/*
 * Brings a school's live record up to date at login and grants wins for the losses not yet
 * credited. Login takes the live record, adds the wins, saves it and the new loss count, then
 * copies it onto the mirror; with no live record it hands over to Restore, which builds one from
 * the mirror. Both refuse a school that has no mirror record.
 */
#include "backend/cloud/LoginFunctions.h"

#include "engine/core/Random.h"

namespace {

using engine::DataObject;
using engine::DataQuery;
using engine::DataValue;
using nlohmann::json;
namespace Code = engine::DataErrorCode;

}  // namespace

// Rounds of 2 to 4 losses each, at most 10.
int LoginFunctions::AwayWins(int64_t newLosses) {
  int wins = 0;
  while (wins < 10) {
    int draw = 2 + engine::Random::Range(0, 3);
    // A queued draw replaces the random one and is used up even by the round that ends the loop.
    if (!state_.draws.empty()) {
      draw = state_.draws.front();
      state_.draws.pop_front();
    }
    newLosses -= draw;
    // With 7 new losses and draws 3, 3 and 2 the rest goes 4, 1, -1, which gives two wins.
    if (newLosses < 0) break;
    ++wins;
  }
  return wins;
}

json LoginFunctions::Restore(const std::string& schoolId) {
  auto mirror = Mirror(schoolId);
  if (!mirror) throw CloudRefusal{Code::kObjectNotFound, "no record of this school"};
  DataObject restored("WeeklyData");
  for (const auto& [field, value] : mirror->fields()) restored.Set(field, value);
  restored.Set("loginTime", DataValue(call_.now));
  restored.Set("oldData", 0);
  Save(restored);
  return {{"weekly", Public(restored)}, {"user", Public(*mirror)}, {"awayWins", 0}, {"restored", true}};
}

json LoginFunctions::Login() {
  std::string schoolId = OwnSchool();
  auto weekly = Live(schoolId);
  if (!weekly) return Restore(schoolId);
  auto credit = First(DataQuery("_CreditedLoss").EqualTo("schoolId", schoolId));
  if (!credit) {
    credit = DataObject("_CreditedLoss");
    credit->Set("schoolId", schoolId);
  }
  int64_t losses = weekly->Get("totalLose").AsInt();
  int wins = AwayWins(losses - credit->Get("losses").AsInt());
  weekly->Set("battleChallenged", 0);
  weekly->Set("loginTime", DataValue(call_.now));
  if (wins > 0) {
    int64_t points = wins * weekly->Get("weeklyScoreRate").AsInt();
    for (const char* field : {"totalWin", "weeklyWin", "totalBattle", "weeklyBattle"}) weekly->Increment(field, wins);
    weekly->Increment("totalScore", points);
    weekly->Increment("weeklyScore", points);
  }
  Save(*weekly);
  // The full loss count is stored, not just the part the wins used, so leftover losses are not
  // counted again at the next login.
  credit->Set("losses", losses);
  Save(*credit);
  auto mirror = Mirror(schoolId);
  if (!mirror) throw CloudRefusal{Code::kObjectNotFound, "no mirror record of this school"};
  for (const auto& [field, value] : weekly->fields()) {
    // These four are copied only onto a mirror that already has them, and the mirror's takeoverId
    // is never overwritten from the live record.
    bool onlyIfBoth = field == "formationNo" || field == "genderNo" || field == "totalBattle" || field == "weeklyBattle";
    if (field == "takeoverId" || (onlyIfBoth && !mirror->Has(field))) continue;
    mirror->Set(field, value);
  }
  Save(*mirror);
  return {{"weekly", Public(*weekly)}, {"user", Public(*mirror)}, {"awayWins", wins}, {"restored", false}};
}
