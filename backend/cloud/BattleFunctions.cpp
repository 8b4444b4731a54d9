/*
 * Hands a school a rival and later books the match between them. FindRival writes a _HandedRival
 * row under a random battle id, and BattleResult books a result only against such a row of the
 * same school, inside a time window and once. ApplyResult does the booking for each side, on the
 * live record of the current week. Both functions begin by checking that the caller owns the
 * school.
 */
#include "backend/cloud/BattleFunctions.h"

#include "backend/cloud/CloudRules.h"
#include "engine/core/Random.h"

namespace {

using engine::DataObject;
using engine::DataQuery;
using engine::DataValue;
using nlohmann::json;
namespace Code = engine::DataErrorCode;

// Parse's code for a refused quota, as the shared server answers it.
constexpr int kExceededQuota = 140;
// An exclusive bound: a school with 19 is still offered, one with 20 is not.
constexpr int kChallengedMax = 20;
constexpr int kRivalCandidates = 50;
constexpr std::size_t kUniformsMax = 100;
constexpr std::string_view kBattleIdCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

}  // namespace

// An absent list counts as empty, while a wrong type, too many elements or one bad element refuses
// the whole call. A school id is wrapped in a small object so that it passes the same check as a
// single id parameter.
std::vector<DataValue> BattleFunctions::ListParam(const char* name, std::size_t longest, bool schoolIds) const {
  std::vector<DataValue> values;
  auto it = call_.params.find(name);
  if (it == call_.params.end()) return values;
  if (!it->is_array() || it->size() > longest) throw CloudRefusal{kInvalidValue, std::string("bad ") + name};
  for (const json& value : *it) {
    if (schoolIds) {
      values.emplace_back(SchoolIdParam(json{{name, value}}, name));
    } else if (value.is_number_integer()) {
      values.emplace_back(value.get<int64_t>());
    } else {
      throw CloudRefusal{kInvalidValue, std::string("bad ") + name};
    }
  }
  return values;
}

// The day's searches of a school (Japan time), refused past the bound.
void BattleFunctions::CountSearch(const std::string& schoolId) {
  // Adding 9 hours before dividing starts the day at 15:00 UTC, so 14:59 and 15:01 UTC on one date
  // count as different days.
  const int64_t day = (call_.now.Ticks() + 9 * kHour) / kDay;
  auto counted = First(DataQuery("_DailySearch").EqualTo("schoolId", schoolId).EqualTo("day", day));
  if (!counted) {
    counted = DataObject("_DailySearch");
    counted->Set("schoolId", schoolId);
    counted->Set("day", day);
  }
  // Checked before counting: with a bound of 50, the search that finds 49 passes and the one that
  // finds 50 is refused.
  if (counted->Get("searches").AsInt() >= DAILY_SEARCHES) throw CloudRefusal{kExceededQuota, "no more battles today"};
  counted->Increment("searches", 1);
  Save(*counted);
}

json BattleFunctions::FindRival() {
  std::string schoolId = OwnSchool();
  std::vector<DataValue> uniforms = ListParam("uniformNos", kUniformsMax, false);
  std::vector<DataValue> excluded = ListParam("excludeIds", EXCLUDED_MAX, true);
  // Keeps a school from being handed to itself.
  excluded.emplace_back(schoolId);
  DataQuery query("WeeklyData");
  query.NotContainedIn("uniformNo", uniforms).NotContainedIn("schoolId", excluded).LessThan("battleChallenged", kChallengedMax)
      .EqualTo("oldData", 0).EqualTo("noBattle", 0).EqualTo("ban", 0).OrderByDescending("loginTime").Limit(kRivalCandidates);
  auto candidates = db_.Find(query);
  // Returning before CountSearch keeps a search that found nobody from using up the day's bound.
  if (candidates.empty()) return {{"battleId", nullptr}, {"rival", nullptr}};
  CountSearch(schoolId);
  const DataObject& rival = candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
  std::string battleId = RandomCode(24);
  DataObject handed("_HandedRival");
  handed.Set("battleId", battleId);
  handed.Set("schoolId", schoolId);
  handed.Set("rivalId", rival.Get("schoolId"));
  handed.Set("handedAt", DataValue(call_.now));
  handed.Set("done", 0);
  Save(handed);
  return {{"battleId", battleId}, {"rival", Public(rival)}};
}

// Counters go up; the derived fields are then computed from the stored counters.
void BattleFunctions::ApplyResult(const std::string& schoolId, int points, const std::array<const char*, 2>& counters, bool winTime) {
  // Fetched through CurrentRecord so that a result arriving after a week change counts in the new
  // week, not in the closed record.
  auto record = CurrentRecord(schoolId);
  if (!record) throw CloudRefusal{Code::kObjectNotFound, "no live record of a school in this battle"};
  record->Increment("weeklyScore", points);
  for (const char* field : counters) record->Increment(field, 1);
  record->Set("weeklyScoreTime", DataValue(call_.now));
  if (winTime) record->Set("weeklyWinTime", DataValue(call_.now));
  auto sum = [&](std::initializer_list<const char*> fields) {
    int64_t total = 0;
    for (const char* f : fields) total += record->Get(f).AsInt();
    return total;
  };
  // Battles are summed from wins, losses and draws after the increments, so they agree with them.
  // With 3 wins, 1 loss, 1 draw and a weekly score of 13, the rate is 13 / 5 = 2.6; no battles
  // give 0.
  int64_t battles = sum({"weeklyWin", "weeklyLose", "weeklyDraw"});
  record->Set("totalBattle", sum({"totalWin", "totalLose", "totalDraw"}));
  record->Set("weeklyBattle", battles);
  float rate = battles > 0 ? static_cast<float>(record->Get("weeklyScore").AsDouble()) / static_cast<float>(battles) : 0.0f;
  record->Set("weeklyScoreRate", static_cast<double>(rate));
  record->Set("weeklyScoreRateTime", DataValue(call_.now));
  Save(*record);
}

// The claim is the handed row's done flag, set in the function's own transaction with both
// records: a battle id is either wholly applied or not at all.
json BattleFunctions::BattleResult() {
  std::string schoolId = OwnSchool();
  const json& params = call_.params;
  std::string battleId = TextParam(params, "battleId", 24, 24, kBattleIdCharacters);
  int result = IntParam(params, "result", 0, 2);
  int myScore = IntParam(params, "myScore", 0, 99);
  int rivalScore = IntParam(params, "rivalScore", 0, 99);
  if (!CloudRules::ScoresAgree(result, myScore, rivalScore)) throw CloudRefusal{kInvalidValue, "the scores disagree with the result"};
  auto handed = First(DataQuery("_HandedRival").EqualTo("battleId", battleId));
  if (!handed || handed->Get("schoolId").AsText() != schoolId) throw CloudRefusal{Code::kObjectNotFound, "no rival was handed under this battle id"};
  std::string rivalId = handed->Get("rivalId").AsText();
  bool applied = false;
  // A repeated result skips the time checks and the booking, and is answered with applied false
  // and the records as they stand.
  if (handed->Get("done").AsInt() == 0) {
    const int64_t age = call_.now.Ticks() - handed->Get("handedAt").AsDate().value_or(engine::DateTime()).Ticks();
    // Both limits are inclusive: exactly 60 seconds and exactly 6 hours pass.
    if (age < SHORTEST_MATCH_SECONDS * engine::TimeSpan::TicksPerSecond) throw CloudRefusal{Code::kOperationForbidden, "no match ends this soon"};
    if (age > HANDED_LIFE_HOURS * kHour) throw CloudRefusal{Code::kObjectNotFound, "the handed rival has expired"};
    // Indexed by the result from the caller's side: 0 win, 1 loss, 2 draw. The rival's table swaps
    // the first two, so result 0 at 3 to 1 gives the caller a win and 3 points, and the rival a
    // loss and 1 point.
    static const std::array<std::array<const char*, 2>, 3> mine{{{"totalWin", "weeklyWin"}, {"totalLose", "weeklyLose"}, {"totalDraw", "weeklyDraw"}}};
    static const std::array<std::array<const char*, 2>, 3> theirs{{{"totalLose", "weeklyLose"}, {"totalWin", "weeklyWin"}, {"totalDraw", "weeklyDraw"}}};
    handed->Set("done", 1);
    Save(*handed);
    ApplyResult(schoolId, myScore, mine[static_cast<size_t>(result)], result == 0);
    ApplyResult(rivalId, rivalScore, theirs[static_cast<size_t>(result)], result == 1);
    applied = true;
  }
  return {{"applied", applied}, {"my", PublicOrNull(Live(schoolId))}, {"rival", PublicOrNull(Live(rivalId))}};
}
