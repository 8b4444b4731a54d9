#include "backend/cloud/CloudFunctions.h"

#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <array>
#include <deque>
#include <memory>
#include <regex>

#include "backend/cloud/CloudSchema.h"
#include "engine/core/Random.h"
#include "engine/datastore/DataCodec.h"
#include "engine/datastore/LocalDataStore.h"

namespace {

using engine::DataObject;
using engine::DataQuery;
using engine::DataValue;
using engine::DateTime;
using nlohmann::json;
namespace Code = engine::DataErrorCode;

constexpr int kInvalidValue = 162;
constexpr int64_t kHour = engine::TimeSpan::TicksPerHour;
constexpr int64_t kDay = engine::TimeSpan::TicksPerDay;
constexpr int kChallengedMax = 20;
constexpr int kRivalCandidates = 50;
constexpr const char* kCodeAlphabet = "123456789abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ";

const std::vector<std::string> kProfileInts{"foundationDay", "tactics", "achieve1", "achieve2", "achieveLink", "uniformNo", "formationNo", "genderNo"};
const std::vector<std::string> kCarried{"schoolId", "schoolName", "address", "foundationDay", "teamData", "tactics",
    "achieve1", "achieve2", "achieveLink", "uniformNo", "formationNo", "genderNo", "totalBattle", "totalWin", "totalLose",
    "totalDraw", "totalScore", "battleChallenged", "editableTime", "loginTime", "platform", "noBattle", "ban", "geoPoint"};
const std::vector<std::string> kWeeklyCounts{"weeklyBattle", "weeklyWin", "weeklyLose", "weeklyDraw", "weeklyScore", "weeklyScoreRate"};
const std::vector<std::string> kWeeklyTimes{"weeklyWinTime", "weeklyScoreTime", "weeklyScoreRateTime"};

struct Refusal {
  int code;
  std::string message;
};

// What the functions keep between calls: the scripted draws of the test mode.
struct CloudState {
  std::deque<int> draws;
};

std::string RandomCode(size_t length) {
  const size_t n = std::char_traits<char>::length(kCodeAlphabet);
  std::string out;
  while (out.size() < length) {
    unsigned char byte = 0;
    if (RAND_bytes(&byte, 1) != 1) throw Refusal{Code::kScriptFailed, "no random source"};
    if (byte < 256 - (256 % n)) out += kCodeAlphabet[byte % n];
  }
  return out;
}

int64_t WeekOf(DateTime utc) {
  int64_t zero = DateTime(2017, 6, 6).Ticks();
  int64_t span = utc.Ticks() + 9 * kHour - zero;
  int64_t week = 7 * kDay;
  return span >= 0 ? span / week : -((-span + week - 1) / week);
}

std::string TextParam(const json& params, const char* name, const std::regex& pattern) {
  auto it = params.find(name);
  if (it == params.end() || !it->is_string() || !std::regex_match(it->get<std::string>(), pattern)) {
    throw Refusal{kInvalidValue, std::string("bad ") + name};
  }
  return it->get<std::string>();
}

int IntParam(const json& params, const char* name, int min, int max) {
  auto it = params.find(name);
  if (it == params.end() || !it->is_number_integer() || it->get<int64_t>() < min || it->get<int64_t>() > max) {
    throw Refusal{kInvalidValue, std::string("bad ") + name};
  }
  return it->get<int>();
}

const std::regex& SchoolIdPattern() {
  static const std::regex pattern("[A-Za-z0-9]{1,40}");
  return pattern;
}

const std::regex& CodePattern() {
  static const std::regex pattern("[1-9a-km-zA-HJ-NP-Z]{10}");
  return pattern;
}

std::map<std::string, DataValue> ProfileParams(const json& params) {
  auto p = params.find("profile");
  if (p == params.end() || !p->is_object()) throw Refusal{kInvalidValue, "bad profile"};
  auto text = [&](const char* name, size_t longest) {
    auto it = p->find(name);
    if (it == p->end() || !it->is_string() || it->get<std::string>().size() > longest) throw Refusal{kInvalidValue, std::string("bad ") + name};
    return it->get<std::string>();
  };
  std::map<std::string, DataValue> profile{{"schoolName", text("schoolName", 64 * 4)}, {"teamData", text("teamData", 8192)}};
  for (const std::string& field : kProfileInts) profile[field] = IntParam(*p, field.c_str(), -1000000, 1000000);
  profile["address"] = IntParam(*p, "address", 0, 46);
  profile["noBattle"] = IntParam(*p, "noBattle", 0, 1);
  return profile;
}

json Public(const DataObject& object) {
  DataObject shown = object;
  std::vector<std::string> hidden{"takeoverId"};
  for (const auto& [field, value] : object.fields()) {
    if (!field.empty() && field.front() == '_') hidden.push_back(field);
  }
  for (const std::string& field : hidden) shown.RemoveStored(field);
  return engine::DataCodec::EncodeObject(shown);
}

json PublicOrNull(const std::optional<DataObject>& object) { return object ? Public(*object) : json(nullptr); }

class Cloud {
 public:
  Cloud(engine::FunctionCall& call, CloudState& state) : call_(call), db_(call.db), state_(state) {}

  json ServerTime() { return {{"time", engine::DataCodec::EncodeValue(DataValue(call_.now))}}; }
  json SignUp();
  json Login();
  json TakeOver();
  json UpdateProfile();
  json NewUserData();
  json RollOver() { return {{"weekly", PublicOrNull(CurrentRecord(OwnSchool(), nullptr))}}; }
  json FindRival();
  json BattleResult();

 private:
  std::optional<DataObject> First(DataQuery query) {
    auto found = db_.Find(query.Limit(1));
    if (found.empty()) return std::nullopt;
    return std::move(found.front());
  }
  std::optional<DataObject> Live(const std::string& schoolId) {
    return First(DataQuery("WeeklyData").EqualTo("schoolId", schoolId).EqualTo("oldData", 0));
  }
  std::optional<DataObject> Mirror(const std::string& schoolId) {
    return First(DataQuery("UserData").EqualTo("schoolId", schoolId));
  }
  std::optional<DataObject> Owner(const std::string& schoolId) {
    return First(DataQuery("_SchoolOwner").EqualTo("schoolId", schoolId));
  }
  void Save(DataObject& object) {
    if (auto error = call_.store.CheckTypes(object)) throw Refusal{error->code, error->message};
    if (auto error = db_.Save(object, call_.now)) throw Refusal{error->code, error->message};
  }
  std::string Hash(const std::string& code);
  std::string OwnSchool();
  std::string NewUser(std::string& token);
  DataObject NewRecord(const char* className, const std::string& schoolId, const std::map<std::string, DataValue>& profile,
                       int platform, const std::string& user);
  std::optional<DataObject> CurrentRecord(const std::string& schoolId, const std::map<std::string, DataValue>* profile);
  void ApplyProfile(DataObject& record, const std::map<std::string, DataValue>& profile, bool editable);
  int AwayWins(int64_t newLosses);
  void ApplyResult(const std::string& schoolId, int points, const std::array<const char*, 2>& counters, bool winTime);

  engine::FunctionCall& call_;
  engine::LocalBackend& db_;
  CloudState& state_;
};

std::string Cloud::Hash(const std::string& code) {
  auto secret = First(DataQuery("_Secret"));
  if (!secret) {
    DataObject made("_Secret");
    made.Set("key", RandomCode(40));
    Save(made);
    secret = made;
  }
  std::string key = secret->Get("key").AsText();
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(code.data()),
       code.size(), digest, &length);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  for (unsigned int i = 0; i < length; ++i) {
    hex += kHex[digest[i] >> 4];
    hex += kHex[digest[i] & 15];
  }
  return hex;
}

std::string Cloud::OwnSchool() {
  if (!call_.userId) throw Refusal{Code::kInvalidSessionToken, "a session is needed"};
  std::string schoolId = TextParam(call_.params, "schoolId", SchoolIdPattern());
  auto owner = Owner(schoolId);
  if (!owner || owner->Get("owner").AsText() != *call_.userId) throw Refusal{Code::kOperationForbidden, "not your school"};
  return schoolId;
}

std::string Cloud::NewUser(std::string& token) {
  std::string user = call_.store.CreateUser();
  token = call_.store.IssueSession(user);
  return user;
}

DataObject Cloud::NewRecord(const char* className, const std::string& schoolId,
                            const std::map<std::string, DataValue>& profile, int platform, const std::string& user) {
  DateTime t = call_.now;
  DataObject record(className);
  record.Set("schoolId", schoolId);
  for (const auto& [field, value] : profile) record.Set(field, value);
  for (const char* zero : {"totalBattle", "totalWin", "totalLose", "totalDraw", "totalScore", "battleChallenged", "ban", "oldData"}) {
    record.Set(zero, 0);
  }
  for (const std::string& count : kWeeklyCounts) record.Set(count, 0);
  record.Set("editableTime", DataValue(t.AddTicks(7 * kDay)));
  record.Set("loginTime", DataValue(t));
  for (const std::string& time : kWeeklyTimes) record.Set(time, DataValue(t));
  record.Set("platform", platform);
  record.Set("geoPoint", engine::GeoPoint{engine::Random::Range(-90.0f, 90.0f), engine::Random::Range(-180.0f, 180.0f)});
  record.Set("weeklyNum", WeekOf(t));
  record.Set("_owner", user);
  if (std::string(className) == "UserData") record.Set("noBattle", 0);
  return record;
}

json Cloud::SignUp() {
  const json& params = call_.params;
  std::string schoolId = TextParam(params, "schoolId", SchoolIdPattern());
  auto profile = ProfileParams(params);
  int platform = IntParam(params, "platform", 0, 2);
  std::optional<std::string> givenCode;
  if (params.contains("takeoverCode")) givenCode = TextParam(params, "takeoverCode", CodePattern());
  std::optional<std::string> user = call_.userId;
  std::string token;
  if (auto owner = Owner(schoolId)) {
    std::string ownerUser = owner->Get("owner").AsText();
    if (!user || *user != ownerUser) {
      // A retry whose answer was lost: the take-over code, a secret, proves the school.
      auto stored = First(DataQuery("_CodeHash").EqualTo("schoolId", schoolId));
      if (user || !givenCode || !stored || stored->Get("hash").AsText() != Hash(*givenCode)) {
        throw Refusal{Code::kOperationForbidden, "this school id belongs to another installation"};
      }
      user = ownerUser;
      token = call_.store.IssueSession(ownerUser);
    }
  } else {
    if (!user) user = NewUser(token);
    DataObject made("_SchoolOwner");
    made.Set("schoolId", schoolId);
    made.Set("owner", *user);
    Save(made);
  }
  json code = nullptr;
  if (!First(DataQuery("_CodeHash").EqualTo("schoolId", schoolId))) {
    std::string chosen = givenCode.value_or(RandomCode(10));
    DataObject hash("_CodeHash");
    hash.Set("schoolId", schoolId);
    hash.Set("hash", Hash(chosen));
    Save(hash);
    if (!givenCode) code = chosen;
  }
  auto weekly = Live(schoolId);
  if (!weekly) {
    weekly = NewRecord("WeeklyData", schoolId, profile, platform, *user);
    Save(*weekly);
  }
  auto mirror = Mirror(schoolId);
  if (!mirror) {
    mirror = NewRecord("UserData", schoolId, profile, platform, *user);
    mirror->Set("geoPoint", weekly->Get("geoPoint"));
    Save(*mirror);
  }
  return {{"sessionToken", token.empty() ? json(nullptr) : json(token)}, {"takeoverCode", code},
          {"weekly", Public(*weekly)}, {"user", Public(*mirror)}};
}

int Cloud::AwayWins(int64_t newLosses) {
  int wins = 0;
  while (wins < 10) {
    int draw = 2 + engine::Random::Range(0, 3);
    if (!state_.draws.empty()) {
      draw = state_.draws.front();
      state_.draws.pop_front();
    }
    newLosses -= draw;
    if (newLosses < 0) break;
    ++wins;
  }
  return wins;
}

json Cloud::Login() {
  std::string schoolId = OwnSchool();
  auto weekly = Live(schoolId);
  if (!weekly) {
    auto mirror = Mirror(schoolId);
    if (!mirror) throw Refusal{Code::kObjectNotFound, "no record of this school"};
    DataObject restored("WeeklyData");
    for (const auto& [field, value] : mirror->fields()) restored.Set(field, value);
    restored.Set("loginTime", DataValue(call_.now));
    restored.Set("oldData", 0);
    Save(restored);
    return {{"weekly", Public(restored)}, {"user", Public(*mirror)}, {"awayWins", 0}, {"restored", true}};
  }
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
  credit->Set("losses", losses);
  Save(*credit);
  auto mirror = Mirror(schoolId);
  if (!mirror) throw Refusal{Code::kObjectNotFound, "no mirror record of this school"};
  for (const auto& [field, value] : weekly->fields()) {
    bool onlyIfBoth = field == "formationNo" || field == "genderNo" || field == "totalBattle" || field == "weeklyBattle";
    if (field == "takeoverId" || (onlyIfBoth && !mirror->Has(field))) continue;
    mirror->Set(field, value);
  }
  Save(*mirror);
  return {{"weekly", Public(*weekly)}, {"user", Public(*mirror)}, {"awayWins", wins}, {"restored", false}};
}

json Cloud::TakeOver() {
  std::string code = TextParam(call_.params, "code", CodePattern());
  auto hash = First(DataQuery("_CodeHash").EqualTo("hash", Hash(code)));
  if (!hash) throw Refusal{Code::kObjectNotFound, "no school has this code"};
  std::string schoolId = hash->Get("schoolId").AsText();
  auto owner = Owner(schoolId);
  if (!owner) throw Refusal{Code::kObjectNotFound, "no school has this code"};
  std::string oldUser = owner->Get("owner").AsText();
  std::string token;
  std::string user = call_.userId ? *call_.userId : NewUser(token);
  if (user != oldUser) {
    owner->Set("owner", user);
    Save(*owner);
    call_.store.RevokeSessions(oldUser);
  }
  std::string newCode = RandomCode(10);
  hash->Set("hash", Hash(newCode));
  Save(*hash);
  auto weekly = Live(schoolId);
  auto mirror = Mirror(schoolId);
  for (auto* record : {&weekly, &mirror}) {
    if (!*record) continue;
    (*record)->Set("battleChallenged", 0);
    (*record)->Set("loginTime", DataValue(call_.now));
    (*record)->Set("_owner", user);
    Save(**record);
  }
  return {{"sessionToken", token.empty() ? json(nullptr) : json(token)}, {"schoolId", schoolId}, {"takeoverCode", newCode},
          {"weekly", PublicOrNull(weekly)}, {"user", PublicOrNull(mirror)}};
}

void Cloud::ApplyProfile(DataObject& record, const std::map<std::string, DataValue>& profile, bool editable) {
  for (const auto& [field, value] : profile) record.Set(field, value);
  if (editable) record.Set("editableTime", DataValue(call_.now.AddTicks(7 * kDay)));
}

json Cloud::UpdateProfile() {
  std::string schoolId = OwnSchool();
  auto profile = ProfileParams(call_.params);
  auto weekly = Live(schoolId);
  if (!weekly) throw Refusal{Code::kObjectNotFound, "no live record of this school"};
  ApplyProfile(*weekly, profile, call_.params.value("editableTimeFlg", true));
  Save(*weekly);
  return {{"weekly", Public(*weekly)}};
}

// A record already of this week keeps its counts: other players' results may be in it.
json Cloud::NewUserData() {
  std::string schoolId = OwnSchool();
  auto profile = ProfileParams(call_.params);
  auto weekly = CurrentRecord(schoolId, &profile);
  if (!weekly) throw Refusal{Code::kObjectNotFound, "no live record of this school"};
  ApplyProfile(*weekly, profile, call_.params.value("editableTimeFlg", true));
  Save(*weekly);
  return {{"weekly", Public(*weekly)}};
}

std::optional<DataObject> Cloud::CurrentRecord(const std::string& schoolId, const std::map<std::string, DataValue>* profile) {
  int64_t week = WeekOf(call_.now);
  auto live = Live(schoolId);
  if (!live || live->Get("weeklyNum").AsInt() >= week) return live;
  live->Set("oldData", 1);
  Save(*live);
  DataObject next("WeeklyData");
  for (const std::string& field : kCarried) {
    if (live->Has(field)) next.Set(field, live->Get(field));
  }
  for (const std::string& field : kWeeklyTimes) {
    if (live->Has(field)) next.Set(field, live->Get(field));
  }
  next.Set("_owner", live->Get("_owner"));
  if (profile) {
    for (const auto& [field, value] : *profile) next.Set(field, value);
  }
  for (const std::string& count : kWeeklyCounts) next.Set(count, 0);
  next.Set("weeklyNum", week);
  next.Set("oldData", 0);
  Save(next);
  return next;
}

json Cloud::FindRival() {
  std::string schoolId = OwnSchool();
  const json& params = call_.params;
  std::vector<DataValue> uniforms;
  std::vector<DataValue> excluded{schoolId};
  auto list = [&](const char* name) {
    auto it = params.find(name);
    if (it == params.end()) return json::array();
    if (!it->is_array() || it->size() > 1000) throw Refusal{kInvalidValue, std::string("bad ") + name};
    return *it;
  };
  for (const json& n : list("uniformNos")) {
    if (!n.is_number_integer()) throw Refusal{kInvalidValue, "bad uniformNos"};
    uniforms.emplace_back(n.get<int64_t>());
  }
  for (const json& id : list("excludeIds")) {
    if (!id.is_string() || !std::regex_match(id.get<std::string>(), SchoolIdPattern())) throw Refusal{kInvalidValue, "bad excludeIds"};
    excluded.emplace_back(id.get<std::string>());
  }
  DataQuery query("WeeklyData");
  query.NotContainedIn("uniformNo", uniforms).NotContainedIn("schoolId", excluded).LessThan("battleChallenged", kChallengedMax)
      .EqualTo("oldData", 0).EqualTo("noBattle", 0).EqualTo("ban", 0).OrderByDescending("loginTime").Limit(kRivalCandidates);
  auto candidates = db_.Find(query);
  if (candidates.empty()) return {{"battleId", nullptr}, {"rival", nullptr}};
  const DataObject& rival = candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
  std::string battleId = RandomCode(24);
  DataObject handed("_HandedRival");
  handed.Set("battleId", battleId);
  handed.Set("schoolId", schoolId);
  handed.Set("rivalId", rival.Get("schoolId"));
  Save(handed);
  return {{"battleId", battleId}, {"rival", Public(rival)}};
}

// Counters go up; the derived fields are then computed from the stored counters.
void Cloud::ApplyResult(const std::string& schoolId, int points, const std::array<const char*, 2>& counters, bool winTime) {
  auto record = CurrentRecord(schoolId, nullptr);
  if (!record) throw Refusal{Code::kObjectNotFound, "no live record of a school in this battle"};
  record->Increment("weeklyScore", points);
  for (const char* field : counters) record->Increment(field, 1);
  record->Set("weeklyScoreTime", DataValue(call_.now));
  if (winTime) record->Set("weeklyWinTime", DataValue(call_.now));
  auto sum = [&](std::initializer_list<const char*> fields) {
    int64_t total = 0;
    for (const char* f : fields) total += record->Get(f).AsInt();
    return total;
  };
  int64_t battles = sum({"weeklyWin", "weeklyLose", "weeklyDraw"});
  record->Set("totalBattle", sum({"totalWin", "totalLose", "totalDraw"}));
  record->Set("weeklyBattle", battles);
  float rate = battles > 0 ? static_cast<float>(record->Get("weeklyScore").AsDouble()) / static_cast<float>(battles) : 0.0f;
  record->Set("weeklyScoreRate", static_cast<double>(rate));
  record->Set("weeklyScoreRateTime", DataValue(call_.now));
  Save(*record);
}

json Cloud::BattleResult() {
  std::string schoolId = OwnSchool();
  const json& params = call_.params;
  static const std::regex battlePattern("[A-Za-z0-9]{24}");
  std::string battleId = TextParam(params, "battleId", battlePattern);
  int result = IntParam(params, "result", 0, 2);
  int myScore = IntParam(params, "myScore", 0, 99);
  int rivalScore = IntParam(params, "rivalScore", 0, 99);
  auto handed = First(DataQuery("_HandedRival").EqualTo("battleId", battleId));
  if (!handed || handed->Get("schoolId").AsText() != schoolId) throw Refusal{Code::kObjectNotFound, "no rival was handed under this battle id"};
  std::string rivalId = handed->Get("rivalId").AsText();
  bool applied = false;
  // One transaction does both sides, so a battle id is either done or not.
  if (!First(DataQuery("_BattleDone").EqualTo("battleId", battleId))) {
    static const std::array<std::array<const char*, 2>, 3> mine{{{"totalWin", "weeklyWin"}, {"totalLose", "weeklyLose"}, {"totalDraw", "weeklyDraw"}}};
    static const std::array<std::array<const char*, 2>, 3> theirs{{{"totalLose", "weeklyLose"}, {"totalWin", "weeklyWin"}, {"totalDraw", "weeklyDraw"}}};
    ApplyResult(schoolId, myScore, mine[static_cast<size_t>(result)], result == 0);
    ApplyResult(rivalId, rivalScore, theirs[static_cast<size_t>(result)], result == 1);
    DataObject done("_BattleDone");
    done.Set("battleId", battleId);
    Save(done);
    applied = true;
  }
  return {{"applied", applied}, {"my", PublicOrNull(Live(schoolId))}, {"rival", PublicOrNull(Live(rivalId))}};
}

void Define(engine::LocalDataStore& store, const std::shared_ptr<CloudState>& state, const char* name, json (Cloud::*method)()) {
  store.AddFunction(name, [state, method](engine::FunctionCall& call) {
    try {
      Cloud cloud(call, *state);
      return engine::FunctionAnswer{std::nullopt, (cloud.*method)()};
    } catch (const Refusal& refusal) {
      return engine::FunctionAnswer::Fail(refusal.code, refusal.message);
    }
  });
}

void DefineTestFunctions(engine::LocalDataStore& store, const std::shared_ptr<CloudState>& state) {
  auto masterOnly = [](engine::LocalFunction function) {
    return [function](engine::FunctionCall& call) {
      if (!call.master) return engine::FunctionAnswer::Fail(Code::kOperationForbidden, "master key needed");
      return function(call);
    };
  };
  store.AddFunction("testReset", masterOnly([state](engine::FunctionCall& call) {
    for (const char* c : {"WeeklyData", "UserData", "ServerData", "_SchoolOwner", "_CodeHash", "_CreditedLoss",
                          "_HandedRival", "_BattleDone", "_Session", "_User", "ContractCase"}) {
      call.db.DeleteAll(c);
    }
    call.store.SetClockOffset({});
    state->draws.clear();
    AddCloudSchema(call.store);
    return engine::FunctionAnswer{std::nullopt, {{"ok", true}}};
  }));
  store.AddFunction("testOffsetClock", masterOnly([](engine::FunctionCall& call) {
    auto hours = call.params.find("hours");
    if (hours == call.params.end() || !hours->is_number()) return engine::FunctionAnswer::Fail(kInvalidValue, "bad hours");
    call.store.SetClockOffset(engine::TimeSpan(static_cast<int64_t>(hours->get<double>() * static_cast<double>(kHour))));
    return engine::FunctionAnswer{std::nullopt, {{"time", engine::DataCodec::EncodeValue(DataValue(call.store.Now()))}}};
  }));
  store.AddFunction("testSeedDraws", masterOnly([state](engine::FunctionCall& call) {
    auto draws = call.params.find("draws");
    if (draws == call.params.end() || !draws->is_array()) return engine::FunctionAnswer::Fail(kInvalidValue, "bad draws");
    state->draws.clear();
    for (const json& d : *draws) {
      if (!d.is_number_integer() || d.get<int>() < 2 || d.get<int>() > 4) return engine::FunctionAnswer::Fail(kInvalidValue, "bad draws");
      state->draws.push_back(d.get<int>());
    }
    return engine::FunctionAnswer{std::nullopt, {{"ok", true}}};
  }));
}

}  // namespace

void AddCloudFunctions(engine::LocalDataStore& store) {
  auto state = std::make_shared<CloudState>();
  Define(store, state, "serverTime", &Cloud::ServerTime);
  Define(store, state, "signUp", &Cloud::SignUp);
  Define(store, state, "login", &Cloud::Login);
  Define(store, state, "takeOver", &Cloud::TakeOver);
  Define(store, state, "updateProfile", &Cloud::UpdateProfile);
  Define(store, state, "newUserData", &Cloud::NewUserData);
  Define(store, state, "rollOver", &Cloud::RollOver);
  Define(store, state, "findRival", &Cloud::FindRival);
  Define(store, state, "battleResult", &Cloud::BattleResult);
  DefineTestFunctions(store, state);
}
