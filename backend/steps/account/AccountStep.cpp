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

nlohmann::json AccountStep::OwnSchool(const CloudNetwork& network) { return {{"schoolId", network.schoolId}}; }

nlohmann::json AccountStep::Profile(const ArgData::SignUp& s) {
  return {{"schoolName", s.schoolName}, {"address", s.address}, {"foundationDay", s.foundationDay},
          {"teamData", s.teamData}, {"tactics", s.tactics}, {"achieve1", s.achieve1}, {"achieve2", s.achieve2},
          {"achieveLink", s.achieveLink}, {"uniformNo", s.uniformNo}, {"formationNo", s.formationNo},
          {"genderNo", s.genderNo}, {"noBattle", s.noBattle}};
}

nlohmann::json AccountStep::Profile(const TeamData& d) {
  return {{"schoolName", d.schoolName}, {"address", d.address}, {"foundationDay", d.foundationDay},
          {"teamData", d.teamData}, {"tactics", d.tactics}, {"achieve1", d.achieve1}, {"achieve2", d.achieve2},
          {"achieveLink", d.achieveLink}, {"uniformNo", d.uniformNo}, {"formationNo", d.formationNo},
          {"genderNo", d.genderNo}, {"noBattle", d.noBattle}};
}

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
