#include "backend/steps/account/AccountStep.h"

#include "backend/CloudNetwork.h"
#include "engine/core/Log.h"
#include "engine/datastore/DataCodec.h"
#include "engine/datastore/DataStore.h"
#include "engine/prefs/PreferenceStore.h"

namespace {

constexpr const char* kTag = "CloudNetwork";

}  // namespace

void AccountStep::Call(CloudNetwork& network, uint64_t generation, const char* function, nlohmann::json params,
                       Answer answer, Refusal refusal) {
  engine::DataStore* store = engine::DataStore::Current();
  if (!store) {
    network.AccessEnd(RESULT::FALSE);
    return;
  }
  store->Call(function, std::move(params),
              [self = engine::Ref<CloudNetwork>(&network), generation, answer = std::move(answer),
               refusal = std::move(refusal)](const std::optional<engine::DataError>& error, const nlohmann::json& result) {
                CloudNetwork* client = self.get();
                if (!client || !client->IsCurrentStep(generation)) return;
                if (error) {
                  engine::Log::Write(kTag, "e:" + error->message);
                  client->ForgetRevokedSession(*error);
                  client->AccessEnd(refusal ? refusal(*error) : RESULT::FALSE);
                  return;
                }
                answer(*client, result);
              });
}

nlohmann::json AccountStep::OwnSchool(const CloudNetwork& network) {
  return {{CloudFieldNames::FIELD_SCHOOL_ID, network.schoolId}};
}

namespace {

// The sign-up arguments and a team record carry the profile under the same member names.
template <class Record>
nlohmann::json ProfileOf(const Record& r) {
  using F = CloudFieldNames;
  return {{F::FIELD_SCHOOL_NAME, r.schoolName}, {F::FIELD_ADDRESS, r.address},
          {F::FIELD_FOUNDATION_DAY, r.foundationDay}, {F::FIELD_TEAM_DATA, r.teamData},
          {F::FIELD_TACTICS, r.tactics}, {"achieve1", r.achieve1}, {"achieve2", r.achieve2},
          {F::FIELD_ACHIEVE_LINK, r.achieveLink}, {F::FIELD_UNIFORM_NO, r.uniformNo},
          {F::FIELD_FORMATION_NO, r.formationNo}, {F::FIELD_GENDER_NO, r.genderNo},
          {F::FIELD_NO_BATTLE, r.noBattle}};
}

}  // namespace

nlohmann::json AccountStep::Profile(const ArgData::SignUp& s) { return ProfileOf(s); }

nlohmann::json AccountStep::Profile(const TeamData& d) { return ProfileOf(d); }

bool AccountStep::ReadOwnRecord(CloudNetwork& network, const nlohmann::json& answer, const char* key) {
  if (!answer.is_object() || !answer.contains(key)) return false;
  std::optional<engine::DataObject> record = engine::DataCodec::DecodeObject(answer[key]);
  if (!record) return false;
  network.myObject = std::make_shared<engine::DataObject>(std::move(*record));
  network.myData.Init(*network.myObject);
  network.myWeeklyData.Init(*network.myObject);
  return true;
}

void AccountStep::AdoptSession(CloudNetwork& network, const nlohmann::json& answer) {
  auto token = answer.find("sessionToken");
  if (token == answer.end() || !token->is_string() || token->get<std::string>().empty()) return;
  network.sessionToken = token->get<std::string>();
  engine::PreferenceStore::Current().SetString(CloudNetwork::DEFINE_SESSION_TOKEN, network.sessionToken);
  engine::PreferenceStore::Current().Save();
  if (engine::DataStore* store = engine::DataStore::Current()) store->SetSessionToken(network.sessionToken);
}

void AccountStep::AdoptTakeoverCode(CloudNetwork& network, const std::string& code) {
  network.takeoverId = code;
  engine::PreferenceStore::Current().SetString(CloudNetwork::DEFINE_TAKEOVER_ID, code);
}
