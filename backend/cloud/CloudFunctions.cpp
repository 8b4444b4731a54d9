/*
 * Registers the server's functions by name in the in-process store. Define wraps a method of a
 * function family so that each call gets its own family object, while one CloudState is shared
 * between these wrappers and the test functions. A thrown CloudRefusal becomes a failed answer
 * with its code and message. The test functions reset the data, move the clock and script draws,
 * and need the master key.
 */
#include "backend/cloud/CloudFunctions.h"

#include <memory>

#include "backend/cloud/AccountFunctions.h"
#include "backend/cloud/BattleFunctions.h"
#include "backend/cloud/CloudSchema.h"
#include "backend/cloud/LoginFunctions.h"
#include "backend/cloud/ProfileFunctions.h"
#include "engine/datastore/DataCodec.h"

namespace {

using engine::DataValue;
using nlohmann::json;
namespace Code = engine::DataErrorCode;

// The lambda holds the shared pointer by value, so the state lives as long as the registered
// function does. Exceptions other than CloudRefusal are not caught here.
template <class Family>
void Define(engine::LocalDataStore& store, const std::shared_ptr<CloudState>& state, const char* name, json (Family::*method)()) {
  store.AddFunction(name, [state, method](engine::FunctionCall& call) {
    try {
      Family family(call, *state);
      return engine::FunctionAnswer{std::nullopt, (family.*method)()};
    } catch (const CloudRefusal& refusal) {
      return engine::FunctionAnswer::Fail(refusal.code, refusal.message);
    }
  });
}

engine::FunctionAnswer ServerTime(engine::FunctionCall& call) {
  return {std::nullopt, {{"time", engine::DataCodec::EncodeValue(DataValue(call.now))}}};
}

// Asks the store's clock rather than using the call's time, so the answer reflects the offset the
// calling function has just set.
engine::FunctionAnswer ClockAnswer(engine::FunctionCall& call) {
  return {std::nullopt, {{"time", engine::DataCodec::EncodeValue(DataValue(call.store.Now()))}}};
}

void DefineTestFunctions(engine::LocalDataStore& store, const std::shared_ptr<CloudState>& state) {
  // Wraps a function so that a call without the master key is refused before its body runs.
  auto masterOnly = [](engine::LocalFunction function) {
    return [function](engine::FunctionCall& call) {
      if (!call.master) return engine::FunctionAnswer::Fail(Code::kOperationForbidden, "master key needed");
      return function(call);
    };
  };
  // _Secret is not among the emptied classes, so the key for take-over codes stays. The schema is
  // added again only after the deletions.
  store.AddFunction("testReset", masterOnly([state](engine::FunctionCall& call) {
    for (const char* c : {"WeeklyData", "UserData", "ServerData", "_SchoolOwner", "_CodeHash", "_CreditedLoss", "_HandedRival",
                          "_DailySearch", "_WeekRegistration", "_Session", "_User", "ContractCase"}) {
      call.db.DeleteAll(c);
    }
    call.store.SetClockOffset({});
    state->draws.clear();
    AddCloudSchema(call.store);
    return engine::FunctionAnswer{std::nullopt, {{"ok", true}}};
  }));
  store.AddFunction("testOffsetClock", masterOnly([](engine::FunctionCall& call) {
    auto hours = call.params.find("hours");
    if (hours == call.params.end() || !hours->is_number()) return engine::FunctionAnswer::Fail(CloudCall::kInvalidValue, "bad hours");
    // Replaces the offset instead of adding to it: 1.5 hours sent twice still gives 90 minutes.
    call.store.SetClockOffset(engine::TimeSpan(static_cast<int64_t>(hours->get<double>() * static_cast<double>(CloudCall::kHour))));
    return ClockAnswer(call);
  }));
  // Moves the clock on from where it stands, as a match or a wait would.
  store.AddFunction("testAdvanceClock", masterOnly([](engine::FunctionCall& call) {
    auto seconds = call.params.find("seconds");
    // Negative seconds are refused, so the clock is not turned back here; testOffsetClock can do
    // that with a smaller offset.
    if (seconds == call.params.end() || !seconds->is_number() || seconds->get<double>() < 0) {
      return engine::FunctionAnswer::Fail(CloudCall::kInvalidValue, "bad seconds");
    }
    const auto ticks = static_cast<int64_t>(seconds->get<double>() * static_cast<double>(engine::TimeSpan::TicksPerSecond));
    call.store.SetClockOffset(engine::TimeSpan(call.store.ClockOffset().Ticks() + ticks));
    return ClockAnswer(call);
  }));
  // Replaces the queued draws instead of adding to them; each must be a whole number from 2 to 4.
  store.AddFunction("testSeedDraws", masterOnly([state](engine::FunctionCall& call) {
    auto draws = call.params.find("draws");
    if (draws == call.params.end() || !draws->is_array()) return engine::FunctionAnswer::Fail(CloudCall::kInvalidValue, "bad draws");
    state->draws.clear();
    for (const json& d : *draws) {
      if (!d.is_number_integer() || d.get<int>() < 2 || d.get<int>() > 4) return engine::FunctionAnswer::Fail(CloudCall::kInvalidValue, "bad draws");
      state->draws.push_back(d.get<int>());
    }
    return engine::FunctionAnswer{std::nullopt, {{"ok", true}}};
  }));
}

}  // namespace

void AddCloudFunctions(engine::LocalDataStore& store) {
  // Made anew for each store, so two stores in one process do not share their draws.
  auto state = std::make_shared<CloudState>();
  store.AddFunction("serverTime", &ServerTime);
  Define(store, state, "signUp", &AccountFunctions::SignUp);
  Define(store, state, "login", &LoginFunctions::Login);
  Define(store, state, "takeOver", &AccountFunctions::TakeOver);
  Define(store, state, "updateProfile", &ProfileFunctions::UpdateProfile);
  Define(store, state, "newUserData", &ProfileFunctions::NewUserData);
  Define(store, state, "rollOver", &ProfileFunctions::RollOver);
  Define(store, state, "findRival", &BattleFunctions::FindRival);
  Define(store, state, "battleResult", &BattleFunctions::BattleResult);
  DefineTestFunctions(store, state);
}
