/*
 * Gives the server functions their common ground: parameter checks, lookups by school, saving and
 * the weekly roll-over. The parameter checks, Save and OwnSchool throw CloudRefusal on failure, so
 * the lines after them may rely on their success, while a lookup that finds nothing gives an empty
 * optional. A record meant for a client goes through Public, which drops the internal fields.
 */
#include "backend/cloud/CloudCall.h"

#include <openssl/rand.h>

#include <vector>

#include "backend/cloud/CloudRules.h"
#include "engine/datastore/DataCodec.h"

namespace {

using engine::DataObject;
using engine::DataQuery;
using engine::DataValue;
using nlohmann::json;
namespace Code = engine::DataErrorCode;

constexpr std::string_view kIdAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

const std::vector<std::string> kProfileInts{"foundationDay", "tactics", "achieve1", "achieve2", "achieveLink", "uniformNo", "formationNo", "genderNo"};
// Copied by CurrentRecord into a new week's record. A WeeklyData field that is neither here nor in
// kWeeklyCounts, nor set in that method, is lost at the roll-over.
const std::vector<std::string> kCarried{"schoolId", "schoolName", "address", "foundationDay", "teamData", "tactics",
    "achieve1", "achieve2", "achieveLink", "uniformNo", "formationNo", "genderNo", "totalBattle", "totalWin", "totalLose",
    "totalDraw", "totalScore", "battleChallenged", "editableTime", "loginTime", "platform", "noBattle", "ban", "geoPoint",
    "weeklyWinTime", "weeklyScoreTime", "weeklyScoreRateTime", "_owner"};
const std::vector<std::string> kWeeklyCounts{"weeklyBattle", "weeklyWin", "weeklyLose", "weeklyDraw", "weeklyScore", "weeklyScoreRate"};

CloudRefusal Bad(const char* name) { return CloudRefusal{CloudCall::kInvalidValue, std::string("bad ") + name}; }

}  // namespace

// Weeks are numbered from midnight of 6 June 2017 in Japan time, so they change on Mondays at
// 15:00 UTC. Eight days after that start is week 1. The negative branch rounds down, so one tick
// before the start is week -1 and not 0.
int64_t CloudCall::WeekOf(engine::DateTime utc) {
  int64_t zero = engine::DateTime(2017, 6, 6).Ticks();
  int64_t span = utc.Ticks() + 9 * kHour - zero;
  int64_t week = 7 * kDay;
  return span >= 0 ? span / week : -((-span + week - 1) / week);
}

// The alphabet has 57 characters and 256 % 57 is 28, so bytes from 228 up are drawn again; each
// character then stands for exactly 4 byte values.
std::string CloudCall::RandomCode(size_t length) {
  const size_t n = std::char_traits<char>::length(kCodeAlphabet);
  std::string out;
  while (out.size() < length) {
    unsigned char byte = 0;
    if (RAND_bytes(&byte, 1) != 1) throw CloudRefusal{Code::kScriptFailed, "no random source"};
    // Rejection keeps every character equally likely.
    if (byte < 256 - (256 % n)) out += kCodeAlphabet[byte % n];
  }
  return out;
}

// Works on a copy, so the caller's object keeps the fields hidden here: takeoverId and names
// beginning with an underscore, such as _owner.
json CloudCall::Public(const DataObject& object) {
  DataObject shown = object;
  std::vector<std::string> hidden{"takeoverId"};
  for (const auto& [field, value] : object.fields()) {
    if (!field.empty() && field.front() == '_') hidden.push_back(field);
  }
  for (const std::string& field : hidden) shown.RemoveStored(field);
  return engine::DataCodec::EncodeObject(shown);
}

json CloudCall::PublicOrNull(const std::optional<DataObject>& object) { return object ? Public(*object) : json(nullptr); }

std::string CloudCall::TextParam(const json& params, const char* name, size_t minLength, size_t maxLength,
                                 std::string_view alphabet) {
  auto it = params.find(name);
  if (it == params.end() || !it->is_string()) throw Bad(name);
  const std::string& text = it->get_ref<const std::string&>();
  if (text.size() < minLength || text.size() > maxLength || text.find_first_not_of(alphabet) != std::string::npos) throw Bad(name);
  return text;
}

std::string CloudCall::SchoolIdParam(const json& params, const char* name) { return TextParam(params, name, 1, 40, kIdAlphabet); }

int CloudCall::IntParam(const json& params, const char* name, int min, int max) {
  auto it = params.find(name);
  // Compared as 64-bit before the narrowing, so 4294967297 is refused rather than cut to 1.
  if (it == params.end() || !it->is_number_integer() || it->get<int64_t>() < min || it->get<int64_t>() > max) throw Bad(name);
  return it->get<int>();
}

// Only the fields named here are copied, so an extra one in the form, such as ban, has no effect.
std::map<std::string, DataValue> CloudCall::ProfileParams(const json& params) {
  auto p = params.find("profile");
  if (p == params.end() || !p->is_object()) throw Bad("profile");
  auto text = [&](const char* name, bool (*rule)(std::string_view)) {
    auto it = p->find(name);
    if (it == p->end() || !it->is_string() || !rule(it->get_ref<const std::string&>())) throw Bad(name);
    return it->get<std::string>();
  };
  std::map<std::string, DataValue> profile{{"schoolName", text("schoolName", &CloudRules::IsSchoolName)},
                                           {"teamData", text("teamData", &CloudRules::IsTeamData)}};
  for (const std::string& field : kProfileInts) profile[field] = IntParam(*p, field.c_str(), -1000000, 1000000);
  // Reads what the loop above has stored, so it must stay after it: indexing a missing field would
  // insert an empty value.
  auto word = [&](const char* field) { return static_cast<int>(profile[field].AsInt()); };
  if (!CloudRules::AreTitleWords(word("achieve1"), word("achieve2"), word("achieveLink"))) throw Bad("title words");
  profile["address"] = IntParam(*p, "address", 0, 46);
  profile["noBattle"] = IntParam(*p, "noBattle", 0, 1);
  return profile;
}

// Sets no order, so with several matches the choice is left to the store; callers should query by
// fields that single out one row.
std::optional<DataObject> CloudCall::First(DataQuery query) {
  auto found = db_.Find(query.Limit(1));
  if (found.empty()) return std::nullopt;
  return std::move(found.front());
}

// CurrentRecord closes the old record before it opens the next, so this filter finds the newer
// one.
std::optional<DataObject> CloudCall::Live(const std::string& schoolId) {
  return First(DataQuery("WeeklyData").EqualTo("schoolId", schoolId).EqualTo("oldData", 0));
}

std::optional<DataObject> CloudCall::Mirror(const std::string& schoolId) {
  return First(DataQuery("UserData").EqualTo("schoolId", schoolId));
}

std::optional<DataObject> CloudCall::Owner(const std::string& schoolId) {
  return First(DataQuery("_SchoolOwner").EqualTo("schoolId", schoolId));
}

// The types are checked before the write, and either error ends the call.
void CloudCall::Save(DataObject& object) {
  if (auto error = call_.store.CheckTypes(object)) throw CloudRefusal{error->code, error->message};
  if (auto error = db_.Save(object, call_.now)) throw CloudRefusal{error->code, error->message};
}

// A school without an owner and one owned by another user are refused alike.
std::string CloudCall::OwnSchool() {
  if (!call_.userId) throw CloudRefusal{Code::kInvalidSessionToken, "a session is needed"};
  std::string schoolId = SchoolIdParam(call_.params, "schoolId");
  auto owner = Owner(schoolId);
  if (!owner || owner->Get("owner").AsText() != *call_.userId) throw CloudRefusal{Code::kOperationForbidden, "not your school"};
  return schoolId;
}

std::optional<DataObject> CloudCall::CurrentRecord(const std::string& schoolId) {
  int64_t week = WeekOf(call_.now);
  auto live = Live(schoolId);
  // No live record gives an empty result, which the caller must check. After a gap only the
  // current week gets a record: going from week 10 to week 13 makes none for 11 or 12.
  if (!live || live->Get("weeklyNum").AsInt() >= week) return live;
  live->Set("oldData", 1);
  Save(*live);
  DataObject next("WeeklyData");
  for (const std::string& field : kCarried) {
    if (live->Has(field)) next.Set(field, live->Get(field));
  }
  for (const std::string& count : kWeeklyCounts) next.Set(count, 0);
  next.Set("weeklyNum", week);
  next.Set("oldData", 0);
  Save(next);
  return next;
}
