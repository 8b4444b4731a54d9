#include "backend/RivalPopulation.h"

#include <cstdio>

#include "backend/records/CloudEnums.h"
#include "backend/records/NetworkConstants.h"
#include "backend/steps/account/AccountStep.h"
#include "backend/steps/account/GeneratedSchool.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/datastore/LocalDataStore.h"

namespace {

constexpr const char* kTag = "RivalPopulation";
constexpr int kFirstFounding = 1880;
constexpr int kLastFounding = 2015;

// Read past the rules: the population's own check, made inside another request, answers at once.
bool Held(engine::LocalDataStore& store) {
  return store.backend().Count(engine::DataQuery("WeeklyData").EqualTo("schoolId", RivalPopulation::SchoolId(0))) > 0;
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

bool RivalPopulation::NeedsSchools(const std::string& _kind, const std::string& _target) {
  return _target != "ServerData" && !(_kind == "call" && _target == NetworkConstants::SERVER_TIME_FUNCTION);
}

void RivalPopulation::SeedWhenNeeded(engine::DataStore& _store) {
  auto* local = dynamic_cast<engine::LocalDataStore*>(&_store);
  if (local == nullptr) return;
  local->DeferUntilNeeded([](const engine::LocalDataStore::CallInfo& request) { return NeedsSchools(request.kind, request.target); },
                          [local] { SeedIfMissing(*local); });
}

bool RivalPopulation::SeedIfMissing(engine::DataStore& _store) {
  auto* local = dynamic_cast<engine::LocalDataStore*>(&_store);
  if (local == nullptr || Held(*local)) return true;
  // Each sign-up must make its own installation, never adopt the caller's.
  const std::string token = local->sessionToken();
  local->SetSessionToken("");
  engine::Random::State game = engine::Random::Save();
  engine::Random::Seed(kSeed);
  int failed = 0;
  // Answered at once: polling here would hand over the answers of whatever request is waiting.
  for (int no = 0; no < kCount; ++no) {
    local->CallAtOnce("signUp", SignUpParams(no), [&](std::optional<engine::DataError> error, const nlohmann::json&) {
      if (error) ++failed;
    });
  }
  engine::Random::Restore(std::move(game));
  local->SetSessionToken(token);
  if (failed > 0) {
    engine::Log::Write(kTag, "generated rivals: " + std::to_string(failed) + " sign-ups failed");
    return false;
  }
  return true;
}
