/*
 * Runs account requests until they are answered, and reads or alters the server's records without
 * going through the client. The request helpers share Run, which turns a callback into a returned
 * result. The record helpers rest on All and MasterCall, which lift the store's access limits for
 * the length of their own request. UseDevice swaps the current preference store and starts a new
 * client on it.
 */
#include "tests/backend/steps/account/AccountFixture.h"

namespace backend_testing {

AccountFixture::AccountFixture() { store.SetUpdateTime(Utc(2024, 5, 7, 3)); }

AccountFixture::~AccountFixture() { engine::PreferenceStore::Install(&prefs); }

ReturnData AccountFixture::Run(const std::function<void(CloudNetwork::CallBackData)>& call) {
  Answers answers;
  call(answers.Delegate());
  EXPECT_TRUE(StepUntil([&] { return !answers.data.empty(); }));
  // An answer that never came has already failed the expectation; the default result keeps the
  // test from reading an empty list.
  return answers.data.empty() ? ReturnData{} : answers.data.back();
}

ReturnData AccountFixture::SignUp(const std::string& name, int address, int noBattle) {
  return Run([&](CloudNetwork::CallBackData done) {
    Network().CallSignUp(name, address, 1990, "team", 1, 4, 2, 1, 3, 5, 7, noBattle, std::move(done));
  });
}

ReturnData AccountFixture::Login() {
  return Run([&](CloudNetwork::CallBackData done) { Network().CallLogin(std::move(done)); });
}

ReturnData AccountFixture::TakeOver(const std::string& code) {
  return Run([&](CloudNetwork::CallBackData done) { Network().CallTakeOver(code, std::move(done)); });
}

std::vector<engine::DataObject> AccountFixture::All(engine::DataQuery query) {
  std::optional<std::vector<engine::DataObject>> found;
  store.SetMasterAccess(true);
  store.Find(query.Limit(1000), [&](auto, std::vector<engine::DataObject> objects) { found = std::move(objects); });
  while (!found) store.Poll();
  store.SetMasterAccess(false);
  return *found;
}

std::optional<engine::DataObject> AccountFixture::Live(const std::string& schoolId) {
  auto found = All(engine::DataQuery("WeeklyData").EqualTo("schoolId", schoolId).EqualTo("oldData", 0));
  // No live record and more than one both give nullopt, so a test that finds a value has also
  // checked that it is the only one.
  if (found.size() != 1) return std::nullopt;
  return found.front();
}

void AccountFixture::ChangeLive(const std::string& schoolId, const std::function<void(engine::DataObject&)>& change) {
  auto record = Live(schoolId);
  // A failed ASSERT leaves this helper alone; the calling test goes on.
  ASSERT_TRUE(record.has_value());
  change(*record);
  // The change was made to a copy, which reaches the store with this call.
  store.Seed(*record);
}

void AccountFixture::SeedDraws(const std::vector<int>& draws) { MasterCall("testSeedDraws", {{"draws", draws}}); }

void AccountFixture::MasterCall(const std::string& function, nlohmann::json params) {
  // The outer optional says whether the answer has come, the inner one whether it carried an
  // error.
  std::optional<std::optional<engine::DataError>> answered;
  store.SetMasterAccess(true);
  store.Call(function, std::move(params), [&](auto error, auto) { answered = error; });
  while (!answered) store.Poll();
  store.SetMasterAccess(false);
  ASSERT_FALSE(answered->has_value()) << (*answered)->message;
}

void AccountFixture::UseDevice(engine::PreferenceStore& devicePrefs) {
  if (network) {
    engine_.DestroyImmediate(&network->gameObject());
    network = nullptr;
  }
  // Switched between the end of the old client and the start of the new one, so neither works on
  // the other's preferences.
  engine::PreferenceStore::Install(&devicePrefs);
  // Another device has a connection of its own, with no credential on it yet.
  store.SetSessionToken("");
  Network();
  CompleteFirstRequest();
}

}  // namespace backend_testing
