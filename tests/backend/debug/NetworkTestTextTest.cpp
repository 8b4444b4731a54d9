/*
 * Checks the two wordings of a result code: the five-way text names an old version, a server
 * message and a server stop, while the two-way text calls these a success and only FALSE a
 * failure.
 */
#include <gtest/gtest.h>

#include "backend/debug/NetworkTest.h"

namespace {

TEST(NetworkTestTextTest, ResultTextsFollowTheResultCodes) {
  struct Case {
    RESULT result;
    const char* fiveWay;
    const char* twoWay;
  };
  for (const Case& c : {Case{RESULT::FALSE, "通信失敗", "通信失敗"}, Case{RESULT::OLD_VERSION, "バージョンが古い", "通信成功"},
                        Case{RESULT::SERVER_INFO, "メッセージを表示", "通信成功"},
                        Case{RESULT::SERVER_STOP, "ログインさせたくない", "通信成功"},
                        Case{RESULT::SUCCESS, "通信成功", "通信成功"}, Case{RESULT::NOT_FOUND, "通信成功", "通信成功"}}) {
    EXPECT_EQ(NetworkTest::FiveWayText(c.result), c.fiveWay);
    EXPECT_EQ(NetworkTest::TwoWayText(c.result), c.twoWay);
  }
}

}  // namespace
