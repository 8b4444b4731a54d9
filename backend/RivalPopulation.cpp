#include "backend/RivalPopulation.h"

#include <cstdio>

#include "backend/records/CloudEnums.h"
#include "backend/steps/account/AccountStep.h"
#include "backend/steps/account/GeneratedSchool.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/datastore/LocalDataStore.h"

namespace {

constexpr const char* kTag = "RivalPopulation";
// Enough polls for every answer of the in-process store, which answers within a few.
constexpr int kMostPolls = 100000;
constexpr int kFirstFounding = 1880;
constexpr int kLastFounding = 2015;

bool AnswersDone(engine::DataStore& store) {
  for (int i = 0; i < kMostPolls && store.HasPending(); ++i) store.Poll();
  return !store.HasPending();
}

bool Held(engine::DataStore& store) {
  int64_t found = -1;
  store.Count(engine::DataQuery("WeeklyData").EqualTo("schoolId", RivalPopulation::SchoolId(0)),
              [&](std::optional<engine::DataError> error, int64_t count) { found = error ? -1 : count; });
  return AnswersDone(store) && found > 0;
}

nlohmann::json SignUpParams(int no) {
  TeamData school = GeneratedSchool::DummySchoolData(no % RivalPopulation::kPrefectures, -1);
  // The generator leaves the founding year unset, which a rival's record may not be.
  if (school.foundationDay < 0) school.foundationDay = engine::Random::Range(kFirstFounding, kLastFounding + 1);
  return {{"schoolId", RivalPopulation::SchoolId(no)},
          {"profile", AccountStep::Profile(school)},
          {"platform", static_cast<int>(PLATFORM::OTHER)}};
}

}  // namespace

std::string RivalPopulation::SchoolId(int _no) {
  char id[24];
  std::snprintf(id, sizeof id, "GeneratedRival%04d", _no);
  return id;
}

bool RivalPopulation::SeedIfMissing(engine::DataStore& _store) {
  if (!dynamic_cast<engine::LocalDataStore*>(&_store) || Held(_store)) return true;
  // Each sign-up must make its own installation, never adopt the caller's.
  const std::string token = _store.sessionToken();
  _store.SetSessionToken("");
  engine::Random::State game = engine::Random::Save();
  engine::Random::Seed(kSeed);
  int failed = 0;
  for (int no = 0; no < kCount; ++no) {
    _store.Call("signUp", SignUpParams(no), [&](std::optional<engine::DataError> error, nlohmann::json) {
      if (error) ++failed;
    });
  }
  bool answered = AnswersDone(_store);
  engine::Random::Restore(std::move(game));
  _store.SetSessionToken(token);
  if (!answered || failed > 0) {
    engine::Log::Write(kTag, "generated rivals: " + std::to_string(failed) + " sign-ups failed");
    return false;
  }
  return true;
}
