#pragma once
#include <deque>
#include <map>
#include <optional>
#include <string>

#include "engine/datastore/LocalDataStore.h"

// What the server functions keep between calls: the scripted draws of the test mode.
struct CloudState {
  std::deque<int> draws;
};

// A server function's refusal: its error code and message, as the shared server answers them.
struct CloudRefusal {
  int code;
  std::string message;
};

// One call of a server function in the in-process store, with what every function family
// needs: the parameter checks, the caller's own school, the records by school, the week's
// roll-over and the records as a client may see them. A refusal is thrown as CloudRefusal.
class CloudCall {
 public:
  static constexpr int kInvalidValue = 162;
  static constexpr int64_t kHour = engine::TimeSpan::TicksPerHour;
  static constexpr int64_t kDay = engine::TimeSpan::TicksPerDay;
  static constexpr const char* kCodeAlphabet = "123456789abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ";

  CloudCall(engine::FunctionCall& call, CloudState& state) : call_(call), db_(call.db), state_(state) {}

  static int64_t WeekOf(engine::DateTime utc);
  static std::string RandomCode(size_t length);
  static nlohmann::json Public(const engine::DataObject& object);
  static nlohmann::json PublicOrNull(const std::optional<engine::DataObject>& object);

 protected:
  // A text parameter of [minLength, maxLength] characters, each of `alphabet`.
  static std::string TextParam(const nlohmann::json& params, const char* name, size_t minLength, size_t maxLength,
                               std::string_view alphabet);
  static std::string SchoolIdParam(const nlohmann::json& params, const char* name);
  static int IntParam(const nlohmann::json& params, const char* name, int min, int max);
  // The profile form's fields, each within the game's rules, checked before anything is written.
  static std::map<std::string, engine::DataValue> ProfileParams(const nlohmann::json& params);

  std::optional<engine::DataObject> First(engine::DataQuery query);
  std::optional<engine::DataObject> Live(const std::string& schoolId);
  std::optional<engine::DataObject> Mirror(const std::string& schoolId);
  std::optional<engine::DataObject> Owner(const std::string& schoolId);
  void Save(engine::DataObject& object);
  // The caller's own school, or a refusal.
  std::string OwnSchool();
  // The live record of the current week: a record of an earlier week is closed and carried forward.
  std::optional<engine::DataObject> CurrentRecord(const std::string& schoolId);

  engine::FunctionCall& call_;
  engine::LocalBackend& db_;
  CloudState& state_;
};
