#include <gtest/gtest.h>

#include "backend/CloudNetwork.h"
#include "backend/debug/NetworkTest.h"
#include "backend/debug/NetworkTestTemplate.h"
#include "engine/core/Log.h"
#include "engine/sprite/RichLabel.h"
#include "tests/app/ProgramFixture.h"

namespace {

using program_testing::Scene;
using program_testing::ScreenPoint;

// The developer build places the backend test screen where a developer asks for it; here, on a
// screen without buttons of its own. Each button is pressed in turn on the embedded store, its
// log line read, and the screen with its four labels filled is written as a screenshot.
class NetworkTestWalkTest : public program_testing::ProgramFixture {};

#ifdef QUORVEL_DEBUG_TOOLS
TEST_F(NetworkTestWalkTest, EveryButtonRunsItsRequestAndTheLabelsFill) {
  Launch();
  ChangeTo(Scene::MINI_GAME);
  engine::GameObject* object = program->engine().templates().Instantiate(NetworkTestTemplate::kTemplate, &CurrentScreen());
  ASSERT_NE(object, nullptr) << "the developer build has the template";
  NetworkTest* screen = object->GetComponent<NetworkTest>();
  auto network = CloudNetwork::Instance();

  struct Press {
    const char* button;
    const char* logged;  // nullptr: a step another part of the client brings
  };
  // The embedded store's generated schools give the rival search a rival; the screen reports the
  // battle it hands at once, as a win at 1:10, which no whole match gives, so the store refuses it.
  const Press presses[] = {
      {"ClickTime", "通信成功"},         {"ClickSignUp", "通信成功"},   {"ClickLogin", "通信成功"},
      {"ClickTakeOver", "通信成功"},     {"ClickUpdate", "通信成功"},   {"ClickFindRival", nullptr},
      {"ClickFindRivalCompetition", nullptr}, {"ClickBattleResult", "通信失敗"}, {"ClickGetProfileRanking", "通信失敗"},
      {"ClickGetDailyRanking", nullptr}, {"ClickRewardCheck", nullptr}, {"CallNewUserData", "通信成功"},
  };
  for (std::size_t i = 0; i < std::size(presses); ++i) {
    SCOPED_TRACE(presses[i].button);
    engine::Log::Capture log;
    float x = (static_cast<float>(i % 3) - 1.0f) * 246.0f;
    float y = -250.0f - static_cast<float>(i / 3) * 94.0f;
    Tap(ScreenPoint(x, y));
    ASSERT_TRUE(StepUntil([&] { return network->GetAccessFlg(); }, 30)) << "the press started a request";
    ASSERT_TRUE(StepUntil([&] { return !network->GetAccessFlg(); }, 1200));
    Step(2);
    std::vector<std::string> lines;
    for (const auto& line : log.Lines()) {
      if (line.tag == NetworkTest::LOG_TAG) lines.push_back(line.text);
    }
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lines.front() == "通信成功" || lines.front() == "通信失敗") << lines.front();
    if (presses[i].logged) {
      EXPECT_EQ(lines.front(), presses[i].logged);
    }
  }
  Step(30);
  EXPECT_EQ(screen->myDataText->text().rfind("名前:てすと", 0), 0u) << screen->myDataText->text();
  const std::string rival = screen->rivalDataText->text();
  EXPECT_EQ(rival.rfind("名前:", 0), 0u) << rival;
  EXPECT_NE(rival.rfind("名前:\n", 0), 0u) << "the rival found has a name: " << rival;
  EXPECT_EQ(screen->rivalDataListText->text().rfind("大会:\n", 0), 0u);
  EXPECT_EQ(screen->clockText->text(), network->GetClock().Format("H:mm:ss"));
  EXPECT_TRUE(program->SaveScreenshot((dir / "network_test.png").string()));
}
#else
TEST_F(NetworkTestWalkTest, OnlyTheDeveloperBuildHasTheScreen) {
  Launch();
  EXPECT_FALSE(program->engine().templates().Has(NetworkTestTemplate::kTemplate));
}
#endif

}  // namespace
