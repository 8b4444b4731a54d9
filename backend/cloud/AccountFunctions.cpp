/*
 * Creates a school's account and moves it between users. Both functions work on the same rows:
 * _SchoolOwner ties a school to a user, _CodeHash holds the keyed hash of its take-over code, and
 * WeeklyData and UserData hold its records. SignUp adds only the rows it does not find, so a
 * repeat by the owner fills in what is lacking. TakeOver finds the school by the code's hash,
 * changes the owner and replaces the code.
 */
#include "backend/cloud/AccountFunctions.h"

#include <openssl/hmac.h>

#include "engine/core/Random.h"

namespace {

using engine::DataObject;
using engine::DataQuery;
using engine::DataValue;
using nlohmann::json;
namespace Code = engine::DataErrorCode;

// The take-over code's characters, as the shared server accepts them.
constexpr std::string_view kCodeCharacters = "123456789abcdefghijkmnopqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ";

json TokenOrNull(const std::string& token) { return token.empty() ? json(nullptr) : json(token); }

}  // namespace

// Gives the HMAC-SHA256 of the code as 64 lowercase hex digits, under a random key made on first
// use. The same code must give the same text each time, since TakeOver looks a school up by it;
// replacing the _Secret row would leave the stored hashes unmatched.
std::string AccountFunctions::Hash(const std::string& code) {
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

// Callers start with an empty token, so it stays empty when no user had to be made and is answered
// as null.
std::string AccountFunctions::NewUser(std::string& token) {
  std::string user = call_.store.CreateUser();
  token = call_.store.IssueSession(user);
  return user;
}

// Builds the record in memory for either class; the caller saves it. The profile goes in first, so
// a later Set of the same field wins, as noBattle does for UserData.
DataObject AccountFunctions::NewRecord(const char* className, const std::string& schoolId,
                                       const std::map<std::string, DataValue>& profile, int platform, const std::string& user) {
  engine::DateTime t = call_.now;
  DataObject record(className);
  record.Set("schoolId", schoolId);
  for (const auto& [field, value] : profile) record.Set(field, value);
  for (const char* zero : {"totalBattle", "totalWin", "totalLose", "totalDraw", "totalScore", "battleChallenged", "ban", "oldData",
                           "weeklyBattle", "weeklyWin", "weeklyLose", "weeklyDraw", "weeklyScore", "weeklyScoreRate"}) {
    record.Set(zero, 0);
  }
  record.Set("editableTime", DataValue(t.AddTicks(7 * kDay)));
  record.Set("loginTime", DataValue(t));
  for (const char* time : {"weeklyWinTime", "weeklyScoreTime", "weeklyScoreRateTime"}) record.Set(time, DataValue(t));
  record.Set("platform", platform);
  record.Set("geoPoint", engine::GeoPoint{engine::Random::Range(-90.0f, 90.0f), engine::Random::Range(-180.0f, 180.0f)});
  record.Set("weeklyNum", WeekOf(t));
  record.Set("_owner", user);
  if (std::string(className) == "UserData") record.Set("noBattle", 0);
  return record;
}

json AccountFunctions::SignUp() {
  const json& params = call_.params;
  std::string schoolId = SchoolIdParam(params, "schoolId");
  auto profile = ProfileParams(params);
  int platform = IntParam(params, "platform", 0, 2);
  std::optional<std::string> givenCode;
  // The last parameter check, still before the first write, so a bad parameter leaves no half-made
  // account.
  if (params.contains("takeoverCode")) givenCode = TextParam(params, "takeoverCode", 10, 10, kCodeCharacters);
  std::optional<std::string> user = call_.userId;
  std::string token;
  if (auto owner = Owner(schoolId)) {
    std::string ownerUser = owner->Get("owner").AsText();
    if (!user || *user != ownerUser) {
      // A retry whose answer was lost: the take-over code, a secret, proves the school.
      auto stored = First(DataQuery("_CodeHash").EqualTo("schoolId", schoolId));
      // A caller with another user's session is refused even with the right code; only one without
      // a session can recover this way, and gets a new session of the owner.
      if (user || !givenCode || !stored || stored->Get("hash").AsText() != Hash(*givenCode)) {
        throw CloudRefusal{Code::kOperationForbidden, "this school id belongs to another installation"};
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
    // Returned only when it was drawn here; a caller that sent its own code gets null.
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
    // NewRecord draws a random point each time, so the copy keeps both records at the same place.
    mirror->Set("geoPoint", weekly->Get("geoPoint"));
    Save(*mirror);
  }
  return {{"sessionToken", TokenOrNull(token)}, {"takeoverCode", code}, {"weekly", Public(*weekly)}, {"user", Public(*mirror)}};
}

json AccountFunctions::TakeOver() {
  std::string code = TextParam(call_.params, "code", 10, 10, kCodeCharacters);
  auto hash = First(DataQuery("_CodeHash").EqualTo("hash", Hash(code)));
  if (!hash) throw CloudRefusal{Code::kObjectNotFound, "no school has this code"};
  std::string schoolId = hash->Get("schoolId").AsText();
  auto owner = Owner(schoolId);
  if (!owner) throw CloudRefusal{Code::kObjectNotFound, "no school has this code"};
  std::string oldUser = owner->Get("owner").AsText();
  std::string token;
  std::string user = call_.userId ? *call_.userId : NewUser(token);
  // A caller who already owns the school keeps its sessions, but the code is still replaced below.
  if (user != oldUser) {
    owner->Set("owner", user);
    Save(*owner);
    call_.store.RevokeSessions(oldUser);
  }
  std::string newCode = RandomCode(10);
  // Overwriting the hash in the same row is what ends the old code.
  hash->Set("hash", Hash(newCode));
  Save(*hash);
  auto weekly = Live(schoolId);
  auto mirror = Mirror(schoolId);
  for (auto* record : {&weekly, &mirror}) {
    // A school may lack either record; it is skipped here and answered as null.
    if (!*record) continue;
    (*record)->Set("battleChallenged", 0);
    (*record)->Set("loginTime", DataValue(call_.now));
    (*record)->Set("_owner", user);
    Save(**record);
  }
  return {{"sessionToken", TokenOrNull(token)}, {"schoolId", schoolId}, {"takeoverCode", newCode},
          {"weekly", PublicOrNull(weekly)}, {"user", PublicOrNull(mirror)}};
}
