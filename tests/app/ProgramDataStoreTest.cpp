#include <cstdlib>

#include "engine/datastore/SqliteDataStore.h"
#include "tests/app/ProgramFixture.h"

namespace program_testing {
namespace {

// What the play command runs: no settings, so the embedded store in the data folder, with the
// online classes and functions, answering through the frame loop.
TEST_F(ProgramFixture, TheProgramUsesTheEmbeddedStoreByDefault) {
  unsetenv("QUORVEL_DATASTORE_MODE");
  Launch();
  auto* embedded = dynamic_cast<engine::SqliteDataStore*>(&program->dataStore());
  ASSERT_NE(embedded, nullptr);
  EXPECT_EQ(engine::DataStore::Current(), embedded);
  EXPECT_TRUE(fs::exists(dir / "datastore.sqlite"));
  std::optional<std::string> time;
  embedded->Call("serverTime", nlohmann::json::object(), [&](auto error, nlohmann::json result) {
    EXPECT_FALSE(error);
    time = result["time"].value("iso", "");
  });
  Step();
  ASSERT_TRUE(time.has_value()) << "answered in the next frame";
  EXPECT_EQ(time->size(), 24u);
  engine::DataQuery server("ServerData");
  std::optional<size_t> rows;
  embedded->Find(server, [&](auto, auto found) { rows = found.size(); });
  Step();
  EXPECT_EQ(rows, 1u) << "one server record of defaults";
}

}  // namespace
}  // namespace program_testing
