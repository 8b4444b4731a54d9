/*
 * Registers the rules of each record class with the store, then puts in the first server record.
 * The two school classes take their field types from one shared map and differ in their unique
 * index and sorting, while the server-only classes come from a table of names and keys. The rules
 * are added before the seed record is saved, and that record is written only into an empty class,
 * so a store that already holds one keeps its values.
 */
#include "backend/cloud/CloudSchema.h"

#include "engine/datastore/LocalDataStore.h"

namespace {

using Type = engine::DataValue::Type;

const std::map<std::string, Type>& RecordFields() {
  static const std::map<std::string, Type> fields = [] {
    std::map<std::string, Type> f;
    for (const char* text : {"schoolId", "schoolName", "teamData", "takeoverId"}) f[text] = Type::Text;
    for (const char* number : {"address", "foundationDay", "tactics", "achieve1", "achieve2", "achieveLink", "uniformNo",
                               "formationNo", "genderNo", "totalBattle", "totalWin", "totalLose", "totalDraw", "totalScore",
                               "battleChallenged", "platform", "noBattle", "ban", "weeklyNum", "weeklyBattle", "weeklyWin",
                               "weeklyLose", "weeklyDraw", "weeklyScore", "weeklyScoreRate", "oldData"}) {
      f[number] = Type::Double;
    }
    for (const char* date : {"editableTime", "loginTime", "weeklyWinTime", "weeklyScoreTime", "weeklyScoreRateTime"}) {
      f[date] = Type::Date;
    }
    f["geoPoint"] = Type::Geo;
    return f;
  }();
  return fields;
}

// Both school classes are made here, so a field added to RecordFields gets the same type in
// WeeklyData and UserData.
engine::ClassRules RecordRules(const char* className, std::vector<engine::UniqueIndex> unique) {
  engine::ClassRules rules;
  rules.className = className;
  rules.fields = RecordFields();
  rules.protectedFields = {"takeoverId"};
  rules.uniqueIndexes = std::move(unique);
  return rules;
}

void SeedServerData(engine::LocalDataStore& store) {
  if (store.backend().Count(engine::DataQuery("ServerData")) > 0) return;
  engine::DataObject data("ServerData");
  for (const char* number : {"android_version", "iOS_version"}) data.Set(number, 25);
  for (const char* number : {"android_status", "iOS_status", "appNum", "appTextNum", "nativeNum", "field"}) data.Set(number, 0);
  for (const char* text : {"android_message", "iOS_message", "showAppData", "showNativeData", "showReleaseDialog"}) data.Set(text, "");
  data.Set("difficultyData", "0,0,20,50,30:0,0,0,30,70");
  store.backend().Save(data, store.Now());
}

}  // namespace

void AddCloudSchema(engine::LocalDataStore& store) {
  engine::ClassRules server;
  server.className = "ServerData";
  store.AddRules(std::move(server));
  // Uniqueness holds among the records whose oldData is 0, so a school can keep past records
  // beside its one live record.
  auto weekly = RecordRules("WeeklyData", {engine::UniqueIndex{{"schoolId"}, "oldData", 0}});
  // The rival search takes the latest logins first.
  weekly.sortIndexes = {"loginTime"};
  store.AddRules(std::move(weekly));
  store.AddRules(RecordRules("UserData", {engine::UniqueIndex{{"schoolId"}, "", 0}}));
  // The server-only records, each unique by its key.
  const std::pair<const char*, std::vector<std::string>> hidden[] = {
      {"_SchoolOwner", {"schoolId"}}, {"_CodeHash", {"schoolId"}}, {"_CreditedLoss", {"schoolId"}},
      {"_HandedRival", {"battleId"}}, {"_DailySearch", {"schoolId", "day"}}, {"_WeekRegistration", {"schoolId", "week"}}};
  for (const auto& [className, key] : hidden) {
    engine::ClassRules rules;
    rules.className = className;
    rules.clientRead = false;
    // A key of two fields is unique as a pair: a school may have a _WeekRegistration for week 10
    // and another for week 11, but not two for week 10.
    rules.uniqueIndexes = {engine::UniqueIndex{key, "", 0}};
    store.AddRules(std::move(rules));
  }
  SeedServerData(store);
}
