#pragma once
// The battle result step's fixture: the own school and a rival signed up on the in-memory store.
#include <gtest/gtest.h>

#include "tests/backend/CloudNetworkFixture.h"
#include "tests/engine/datastore/DataStoreContract.h"

namespace backend_testing {

// Thursday 12:00 of week 361 on Japan time; the same hour a week earlier.
inline const DateTime kNow(2024, 5, 9, 3, 0, 0, 0, engine::DateTimeKind::Utc);
inline const DateTime kLastWeek = kNow.AddDays(-7);
inline constexpr const char* kRivalId = "RRRRRRRRRRRRRRRRRRRR";

// The own school and a rival signed up through the server functions, a clock step run, and
// the rival handed under a battle id as the rival search leaves it. Out of line
// (BattleResultFixture.cpp): compiled once, not in every test file that uses it.
class BattleResultStepTest : public CloudNetworkFixture {
 protected:
  void SignUpBoth(DateTime rivalTime, DateTime ownTime);
  // Handed a whole match before now, as a played battle leaves it.
  void HandRival();
  engine::DataObject Live(const std::string& schoolId);
  RESULT SendResult(BATTLE_RESULT result, int myScore, int rivalScore);
  static DateTime TimeOf(const engine::DataObject& record, const char* field) {
    return record.Get(field).AsDate().value_or(DateTime{});
  }
};

}  // namespace backend_testing
