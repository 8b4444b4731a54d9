/*
 * Signs up a school, puts one rival's name into the client's records by hand, and checks that the
 * screen's labels repeat those records once frames have passed.
 */
#include "tests/backend/debug/NetworkTestFixture.h"

#include "engine/sprite/RichLabel.h"

namespace backend_testing {
namespace {

TEST_F(NetworkTestTest, TheLabelsShowTheClientsRecordsEveryFrame) {
  ASSERT_EQ(SignUp("北高校", 12).result, RESULT::SUCCESS);
  Network().Tournament().rivalDataList[0].schoolName = "東高校";
  Seconds(0.1f);
  // The first call builds the screen; the frames after it fill the labels.
  Screen();
  Seconds(0.1f);
  const std::string mine = Screen().myDataText->text();
  EXPECT_EQ(mine.rfind("名前:北高校\n県名:12\n住所:12\n情報:team\n作戦:1\n", 0), 0u) << mine;
  EXPECT_NE(mine.find("\n編集時間:" + Network().ServerTime().AddDays(7).Format("yyyy/MM/dd") + "\n"), std::string::npos);
  const char* platforms[] = {"ANDROID", "iOS", "OTHER"};
  const std::string platformLine = std::string("\n機種:") + platforms[static_cast<int>(Network().Own().myData.platform)] + "\n";
  EXPECT_EQ(mine.substr(mine.size() - platformLine.size()), platformLine);
  EXPECT_EQ(Screen().rivalDataText->text().rfind("名前:\n", 0), 0u);
  // Entries without a name still take a line, hence the bare line breaks after the one named.
  EXPECT_EQ(Screen().rivalDataListText->text(), "大会:\n東高校\n\n\n\n\n\n\n\n");
  EXPECT_EQ(Screen().clockText->text(), Network().GetClock().Format("H:mm:ss"));
}

}  // namespace
}  // namespace backend_testing
