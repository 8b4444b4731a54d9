/*
 * Runs the request step that reads the store's server record, decides whether the request may go
 * on, and then sets the server clock. Run fetches the record, ReadServerData copies it into the
 * hub's shared reply, and EndsOnStatus either ends the request or lets AskServerTime make a second
 * call. Finish starts the clock from that answer before it works out the week and drops old
 * rivals. Failures on the way end the step through AccessEnd with FALSE.
 */
#include "backend/clock/ClockStep.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "backend/steps/StepGuard.h"
#include "backend/records/RecordFields.h"
#include "backend/state/NetworkText.h"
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
  // from_chars stops quietly at the first character it can't use, so the end is checked too: " 3 "
  // gives 3, while "3x", "+3" and a number too large for int give 0.
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

void ClockStep::Run(StepHub& hub, uint64_t generation) {
  engine::DataStore* store = engine::DataStore::Current();
  if (!engine::DeviceServices::Current().reachability().IsReachable() || !store) {
    hub.AccessEnd(RESULT::FALSE);
    return;
  }
  store->Find(engine::DataQuery("ServerData").Limit(1),
              StepGuard::For(hub, generation,
                      [generation](StepHub& n, const std::optional<engine::DataError>& error,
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
                        // EndsOnStatus has already ended the step when it returns true, so going
                        // on to the time call then would end it twice.
                        if (!EndsOnStatus(n)) AskServerTime(n, generation);
                      }));
}

void ClockStep::ReadServerData(StepHub& hub, const engine::DataObject& server) {
  using RecordFields::Read;
  ReturnData::ServerData& data = hub.Reply().serverData;
  data.Init();
  // Every platform other than iOS reads the android_ fields, for example "android_version".
  std::string prefix = hub.Own().myData.platform == PLATFORM::iOS ? "iOS_" : "android_";
  Read(server, prefix + "version", data.version);
  Read(server, prefix + "message", data.message);
  int status = static_cast<int>(SERVER_STATUS::NORMAL);
  Read(server, prefix + "status", status);
  // The number is checked before the cast, so a status outside 0 to STOP leaves data.status as it
  // was.
  if (status >= 0 && status <= static_cast<int>(SERVER_STATUS::STOP)) data.status = static_cast<SERVER_STATUS>(status);
  Read(server, "appNum", data.appNum);
  Read(server, "appTextNum", data.appTextNum);
  Read(server, "nativeNum", data.nativeNum);
  Read(server, "showAppData", data.showAppData);
  Read(server, "showNativeData", data.showNativeData);
  // A record without weights leaves the stored ones (or the reader's default) in place.
  if (server.Has(CloudFieldNames::FIELD_DIFFICULTY_DATA)) {
    Read(server, CloudFieldNames::FIELD_DIFFICULTY_DATA, data.difficultyData);
    engine::PreferenceStore::Current().SetString(NetworkConstants::DEFINE_DIFFICULTY_DATA, data.difficultyData);
  }
  ReadReleaseSwitches(hub, server);
}

// An entry that is not an integer reads as 0.
void ClockStep::ReadReleaseSwitches(StepHub& hub, const engine::DataObject& server) {
  std::string text = server.Get("showReleaseDialog").AsText();
  // Empty text leaves the switches as they stand, but any other text sets them all: with two
  // entries, the third switch and those after it become 0.
  if (text.empty()) return;
  std::vector<std::string> parts = NetworkText::SplitString(text);
  for (std::size_t i = 0; i < hub.Releases().size(); ++i) {
    hub.Releases()[i] = i < parts.size() ? LenientInt(parts[i]) : 0;
  }
}

// The version is tested first, so a client below the record's version gets OLD_VERSION even while
// the status is STOP. An equal or lower version in the record passes.
bool ClockStep::EndsOnStatus(StepHub& hub) {
  ReturnData::ServerData& data = hub.Reply().serverData;
  RESULT result;
  if (data.version > NetworkConstants::NETWORK_VERSION) {
    data.status = SERVER_STATUS::OLD;
    result = RESULT::OLD_VERSION;
  } else if (data.status == SERVER_STATUS::STOP) {
    result = RESULT::SERVER_STOP;
  } else if (data.status == SERVER_STATUS::INFO) {
    result = RESULT::SERVER_INFO;
  } else {
    return false;
  }
  // The queue is emptied before the step ends, so that AccessEnd finds no further step to run.
  hub.AccessSuspend();
  hub.AccessEnd(result);
  return true;
}

void ClockStep::AskServerTime(StepHub& hub, uint64_t generation) {
  // The store is looked up again because this runs from the answer to the first call, when the
  // check made in Run may no longer hold.
  engine::DataStore* store = engine::DataStore::Current();
  if (!store) {
    hub.AccessEnd(RESULT::FALSE);
    return;
  }
  store->Call(NetworkConstants::SERVER_TIME_FUNCTION, nlohmann::json::object(),
              StepGuard::For(hub, generation,
                      [](StepHub& n, const std::optional<engine::DataError>& error, const nlohmann::json& answer) {
                        if (error) {
                          engine::Log::Write(kTag, "e:" + error->message);
                          n.ForgetRevokedSession(*error);
                          n.AccessEnd(RESULT::FALSE);
                          return;
                        }
                        Finish(n, answer);
                      }));
}

void ClockStep::Finish(StepHub& hub, const nlohmann::json& answer) {
  // The key is tested before it is read, since indexing a const JSON object with a missing key is
  // undefined behaviour.
  auto time = answer.is_object() && answer.contains("time") ? engine::DataCodec::DecodeValue(answer["time"]) : std::nullopt;
  auto date = time ? time->AsDate() : std::nullopt;
  if (!date) {
    engine::Log::Write(kTag, "e:the server time could not be read");
    hub.AccessEnd(RESULT::FALSE);
    return;
  }
  hub.StartClock(*date);
  // Week 2, for example, starts 14 days after WeeklyDefaultDate.
  hub.Week().weeklyStartDate = StepHub::WeeklyDefaultDate().AddDays(7.0 * hub.CheckWeeklyNum());
  hub.Tournament().tournamentType = GameSaveDataTournament::GetTournamentNeedOpponentData();
  ExpireBattleRivals(hub);
  hub.Reply().InvalidateCaches();
  // With no week stored, the default -1 differs from any week number of 0 or more, so changeWeekly
  // becomes true.
  int checkedWeek = engine::PreferenceStore::Current().GetInt(NetworkConstants::DEFINE_WEEK_NUM, -1);
  hub.Week().changeWeekly = checkedWeek != hub.CheckWeeklyNum();
  hub.AccessEnd(RESULT::SUCCESS);
}

// Drops battles more than an hour old: at a server time of 15:00, one from 13:59 goes and one from
// 14:00 stays. The id and time lists are matched by index, so an entry must leave both.
void ClockStep::ExpireBattleRivals(StepHub& hub) {
  engine::DateTime limit = hub.ServerTime().AddHours(-1);
  StepHub::RivalBattle& recent = hub.Rival();
  bool removed = false;
  // Walking from the back keeps the indexes still to be visited valid after an erase.
  for (std::size_t i = recent.battleTimeList.size(); i-- > 0;) {
    if (recent.battleTimeList[i] >= limit) continue;
    recent.battleTimeList.erase(recent.battleTimeList.begin() + static_cast<std::ptrdiff_t>(i));
    // The id list may be shorter than the time list, so its index is checked separately.
    if (i < recent.battleIdList.size()) recent.battleIdList.erase(recent.battleIdList.begin() + static_cast<std::ptrdiff_t>(i));
    removed = true;
  }
  if (!removed) return;
  PlayerPrefsUtility::SaveList(NetworkConstants::DEFINE_BATTLE_ID_LIST, recent.battleIdList);
  PlayerPrefsUtility::SaveList(NetworkConstants::DEFINE_BATTLE_TIME_LIST, recent.battleTimeList);
}
