/*
 * Holds the server's store to the query and write contracts taken from the datastore tests, and
 * checks that a failed connection reaches the callback as an error.
 */
#include "support/ServerFixture.h"
#include "tests/engine/datastore/DataStoreContract.h"

namespace quorvel_test {
namespace {

class ServerContractTest : public ServerTest {};

TEST_F(ServerContractTest, QueriesFollowTheSharedRules) { RunQueryContract(master()); }

TEST_F(ServerContractTest, SetsIncrementsAndUpdateTimes) { RunWriteContract(master()); }

TEST_F(ServerContractTest, AMalformedAddressIsAnErrorNotACrash) {
  engine::RestDataStore broken({"http://127.0.0.1:1/parse", "quorvel", "", 2000});
  std::optional<engine::DataError> error;
  // Success is turned into code 0, so the wait ends either way and the code check decides.
  broken.Count(engine::DataQuery(kContractClass), [&](auto e, int64_t) { error = e.value_or(engine::DataError{0, "none"}); });
  ASSERT_TRUE(PollUntil(broken, [&] { return error.has_value(); }));
  EXPECT_EQ(error->code, engine::DataErrorCode::kConnectionFailed);
}

}  // namespace
}  // namespace quorvel_test
