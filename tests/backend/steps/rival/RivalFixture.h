#pragma once
// The backend client on the in-memory double (CloudNetworkFixture) with the catalogue the
// program loads, an own school signed up through the store's function, and other schools'
// week records put into the store as their owners' clients would have left them.
#include <string>
#include <vector>

#include "data/GameDataSetup.h"
#include "data/catalogue/CatalogueData.h"
#include "data/catalogue/CatalogueQueries.h"
#include "data/catalogue/UniformListManager.h"
#include "support/SchoolCalls.h"
#include "tests/backend/CloudNetworkFixture.h"

namespace backend_testing {

class RivalFixture : public CloudNetworkFixture {
 protected:
  static constexpr const char* kOwnId = "OwnSchool0000000000A";

  RivalFixture() {
    GameDataSetup::BuildManagers(*resident, std::move(*GameDataSetup::LoadAll()));
    engine_.Step(kFrame);  // the catalogue fills its colour classes when it starts
    store.SetUpdateTime(kNow);
    prefs.SetString(CloudNetwork::DEFINE_SCHOOL_ID, kOwnId);
    quorvel_test::SignUp(store, kOwnId);
  }
  ~RivalFixture() override { CatalogueQueries::Reset(); }

  UniformListManager& Uniforms() { return *engine_.FindObjectOfType<UniformListManager>(); }

  // A live week record of this week that every search may offer, changed by `change`.
  engine::DataObject School(const std::string& id, const std::function<void(engine::DataObject&)>& change = {}) {
    engine::DataObject record("WeeklyData");
    record.Set("schoolId", id);
    record.Set("schoolName", "name" + id);
    record.Set("address", 12);
    record.Set("genderNo", 0);
    record.Set("uniformNo", 1);
    record.Set("battleChallenged", 0);
    record.Set("oldData", 0);
    record.Set("noBattle", 0);
    record.Set("ban", 0);
    record.Set("weeklyNum", WeekNow());
    record.Set("loginTime", kNow.AddMinutes(-1.0 * static_cast<double>(++seeded_)));
    record.Set("geoPoint", engine::GeoPoint{static_cast<double>(seeded_ % 170) - 85.0, static_cast<double>(seeded_ * 7 % 350) - 175.0});
    if (change) change(record);
    return store.Seed(record);
  }

  // The week number of kNow on the server's clock, as CheckWeeklyNum counts it.
  static int WeekNow() {
    double days = std::floor((kNow.AddHours(CloudNetwork::SERVER_TIME_OFFSET_HOURS) - DateTime(2017, 6, 6)).TotalDays());
    return static_cast<int>(std::floor(days / 7.0));
  }

  // Runs one request to its answer.
  ReturnData Run(const std::function<void(CloudNetwork&, CloudNetwork::CallBackData)>& call) {
    Answers answers;
    call(Network(), answers.Delegate());
    EXPECT_TRUE(StepUntil([&] { return !answers.data.empty(); }));
    return answers.data.empty() ? ReturnData{} : answers.data.back();
  }

  static inline const DateTime kNow{2024, 5, 8, 3, 0, 0, 0, engine::DateTimeKind::Utc};

 private:
  int seeded_ = 0;
};

}  // namespace backend_testing
