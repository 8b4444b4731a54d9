#pragma once
// Calls of the school functions as a client makes them, for the tests of both the shared
// server and the in-process stores.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/datastore/DataCodec.h"
#include "support/ServerFixture.h"

namespace quorvel_test {

// The server takes a battle's result only once a whole match could have been played.
constexpr int kShortestMatchSeconds = 61;

inline nlohmann::json SchoolProfile(const std::string& name, int uniformNo = 1, int address = 12) {
  return {{"schoolName", name}, {"teamData", "team"}, {"address", address}, {"noBattle", 0}, {"foundationDay", 1990},
          {"tactics", 0}, {"achieve1", 0}, {"achieve2", 0}, {"achieveLink", 0}, {"uniformNo", uniformNo},
          {"formationNo", 0}, {"genderNo", 0}};
}

struct Installation {
  std::string schoolId;
  std::string code;
  std::string token;
};

// Signs a new school up from a store without a session; the store then holds the credential.
inline Installation SignUp(engine::DataStore& store, const std::string& schoolId, int uniformNo = 1) {
  // The name follows the game's rules: at most ten characters.
  auto answer = CallNow(store, "signUp",
                        {{"schoolId", schoolId}, {"platform", 2}, {"profile", SchoolProfile(schoolId.substr(0, 10), uniformNo)}});
  EXPECT_FALSE(answer.error) << answer.error->message;
  Installation made{schoolId, answer.result.value("takeoverCode", ""), answer.result.value("sessionToken", "")};
  store.SetSessionToken(made.token);
  return made;
}

inline engine::DataObject WeeklyOf(const nlohmann::json& answer, const char* key = "weekly") {
  auto object = engine::DataCodec::DecodeObject(answer.at(key));
  EXPECT_TRUE(object.has_value());
  return object.value_or(engine::DataObject("WeeklyData"));
}

// Two schools signed up, each from a store of its own: for what one client may do to the other.
class TwoSchoolsServerTest : public ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    a_ = MakeStore(false);
    b_ = MakeStore(false);
    schoolA_ = SignUp(*a_, "AAAAAAAAAAAAAAAAAAAA", 1);
    schoolB_ = SignUp(*b_, "BBBBBBBBBBBBBBBBBBBB", 30);
  }

  std::unique_ptr<engine::RestDataStore> a_, b_;
  Installation schoolA_, schoolB_;
};

}  // namespace quorvel_test
