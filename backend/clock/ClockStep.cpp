#include "backend/clock/ClockStep.h"

#include <charconv>

#include "backend/CloudNetwork.h"
#include "backend/records/RecordFields.h"
#include "backend/state/PlayerPrefsUtility.h"
#include "engine/core/Log.h"
#include "engine/datastore/DataCodec.h"
#include "engine/datastore/DataStore.h"
#include "engine/device/DeviceServices.h"
#include "engine/prefs/PreferenceStore.h"

namespace {

constexpr const char* kTag = "CloudNetwork";

int LenientInt(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

// The answer reaches the client only while the step that asked is still the running one.
template <class F>
auto ClockStep::ForStep(CloudNetwork& network, uint64_t generation, F f) {
  return [self = engine::Ref<CloudNetwork>(&network), generation, f](auto&&... answer) {
    CloudNetwork* client = self.get();
    if (client && client->IsCurrentStep(generation)) f(*client, answer...);
  };
}

void ClockStep::Run(CloudNetwork& network, uint64_t generation) {
  engine::DataStore* store = engine::DataStore::Current();
  if (!engine::DeviceServices::Current().reachability().IsReachable() || !store) {
    network.AccessEnd(RESULT::FALSE);
    return;
  }
  store->Find(engine::DataQuery("ServerData").Limit(1),
              ForStep(network, generation,
                      [generation](CloudNetwork& n, const std::optional<engine::DataError>& error,
                                   const std::vector<engine::DataObject>& objects) {
                        if (error) {
                          engine::Log::Write(kTag, "e:" + error->message);
                          n.ForgetRevokedSession(*error);
                          n.AccessEnd(RESULT::FALSE);
                          return;
                        }
                        // No record at all is an answer too: end now rather than by the watchdog.
                        if (objects.empty()) {
                          n.AccessEnd(RESULT::FALSE);
                          return;
                        }
                        ReadServerData(n, objects.front());
                        if (!EndsOnStatus(n)) AskServerTime(n, generation);
                      }));
}

void ClockStep::ReadServerData(CloudNetwork& network, const engine::DataObject& server) {
  using RecordFields::Read;
  ReturnData::ServerData& data = network.returnData.serverData;
  data.Init();
  std::string prefix = network.myData.platform == PLATFORM::iOS ? "iOS_" : "android_";
  Read(server, prefix + "version", data.version);
  Read(server, prefix + "message", data.message);
  int status = static_cast<int>(SERVER_STATUS::NORMAL);
  Read(server, prefix + "status", status);
  if (status >= 0 && status <= static_cast<int>(SERVER_STATUS::STOP)) data.status = static_cast<SERVER_STATUS>(status);
  Read(server, "appNum", data.appNum);
  Read(server, "appTextNum", data.appTextNum);
  Read(server, "nativeNum", data.nativeNum);
  Read(server, "showAppData", data.showAppData);
  Read(server, "showNativeData", data.showNativeData);
  // A record without weights leaves the stored ones (or the reader's default) in place.
  if (server.Has(CloudNetwork::FIELD_DIFFICULTY_DATA)) {
    Read(server, CloudNetwork::FIELD_DIFFICULTY_DATA, data.difficultyData);
    engine::PreferenceStore::Current().SetString(CloudNetwork::DEFINE_DIFFICULTY_DATA, data.difficultyData);
  }
  ReadReleaseSwitches(network, server);
}

// An entry that is not an integer reads as 0.
void ClockStep::ReadReleaseSwitches(CloudNetwork& network, const engine::DataObject& server) {
  std::string text = server.Get("showReleaseDialog").AsText();
  if (text.empty()) return;
  std::vector<std::string> parts = CloudNetwork::SplitString(text);
  for (std::size_t i = 0; i < network.showReleaseDialog.size(); ++i) {
    network.showReleaseDialog[i] = i < parts.size() ? LenientInt(parts[i]) : 0;
  }
}

bool ClockStep::EndsOnStatus(CloudNetwork& network) {
  ReturnData::ServerData& data = network.returnData.serverData;
  RESULT result;
  if (data.version > CloudNetwork::NETWORK_VERSION) {
    data.status = SERVER_STATUS::OLD;
    result = RESULT::OLD_VERSION;
  } else if (data.status == SERVER_STATUS::STOP) {
    result = RESULT::SERVER_STOP;
  } else if (data.status == SERVER_STATUS::INFO) {
    result = RESULT::SERVER_INFO;
  } else {
    return false;
  }
  network.AccessSuspend();
  network.AccessEnd(result);
  return true;
}

void ClockStep::AskServerTime(CloudNetwork& network, uint64_t generation) {
  engine::DataStore* store = engine::DataStore::Current();
  if (!store) {
    network.AccessEnd(RESULT::FALSE);
    return;
  }
  store->Call(CloudNetwork::SERVER_TIME_FUNCTION, nlohmann::json::object(),
              ForStep(network, generation,
                      [](CloudNetwork& n, const std::optional<engine::DataError>& error, const nlohmann::json& answer) {
                        if (error) {
                          engine::Log::Write(kTag, "e:" + error->message);
                          n.ForgetRevokedSession(*error);
                          n.AccessEnd(RESULT::FALSE);
                          return;
                        }
                        Finish(n, answer);
                      }));
}

void ClockStep::Finish(CloudNetwork& network, const nlohmann::json& answer) {
  auto time = answer.is_object() && answer.contains("time") ? engine::DataCodec::DecodeValue(answer["time"]) : std::nullopt;
  auto date = time ? time->AsDate() : std::nullopt;
  if (!date) {
    engine::Log::Write(kTag, "e:the server time could not be read");
    network.AccessEnd(RESULT::FALSE);
    return;
  }
  network.StartClock(*date);
  network.weeklyStartDate = network.weeklyDefaultDate.AddDays(7.0 * network.CheckWeeklyNum());
  network.tournamentType = GameSaveDataTournament::GetTournamentNeedOpponentData();
  ExpireBattleRivals(network);
  network.returnData.InvalidateCaches();
  int checkedWeek = engine::PreferenceStore::Current().GetInt(CloudNetwork::DEFINE_WEEK_NUM, -1);
  network.changeWeekly = checkedWeek != network.CheckWeeklyNum();
  network.AccessEnd(RESULT::SUCCESS);
}

void ClockStep::ExpireBattleRivals(CloudNetwork& network) {
  engine::DateTime limit = network.serverTime.AddHours(-1);
  bool removed = false;
  for (std::size_t i = network.battleTimeList.size(); i-- > 0;) {
    if (network.battleTimeList[i] >= limit) continue;
    network.battleTimeList.erase(network.battleTimeList.begin() + static_cast<std::ptrdiff_t>(i));
    if (i < network.battleIdList.size()) network.battleIdList.erase(network.battleIdList.begin() + static_cast<std::ptrdiff_t>(i));
    removed = true;
  }
  if (!removed) return;
  PlayerPrefsUtility::SaveList(CloudNetwork::DEFINE_BATTLE_ID_LIST, network.battleIdList);
  PlayerPrefsUtility::SaveList(CloudNetwork::DEFINE_BATTLE_TIME_LIST, network.battleTimeList);
}
