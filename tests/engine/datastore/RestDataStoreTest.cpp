#include "engine/datastore/RestDataStore.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(RestDataStoreTest, RepliesThatCannotBeReadAreErrors) {
  struct Case {
    long status;
    const char* body;
    bool transportFailed;
    int code;  // 0: no error
  };
  const Case cases[] = {
      {200, R"({"results":[]})", false, 0},
      {200, "<html>proxy</html>", false, DataErrorCode::kMalformedReply},
      {200, "[1,2]", false, DataErrorCode::kMalformedReply},
      {200, "", false, DataErrorCode::kMalformedReply},
      {400, R"({"code":119,"error":"Permission denied"})", false, 119},
      {502, "bad gateway", false, 502},
      {200, R"({"code":141,"error":"failed"})", false, 141},
      {0, "", true, DataErrorCode::kConnectionFailed},
  };
  for (const Case& c : cases) {
    auto reply = RestDataStore::ReadReply(c.status, c.body, c.transportFailed, "refused");
    if (c.code == 0) {
      EXPECT_FALSE(reply.error) << c.body;
    } else {
      ASSERT_TRUE(reply.error) << c.body;
      EXPECT_EQ(reply.error->code, c.code) << c.body;
    }
  }
}

}  // namespace
}  // namespace engine
