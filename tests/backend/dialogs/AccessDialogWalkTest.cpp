#include <gtest/gtest.h>

#include "backend/CloudNetwork.h"
#include "backend/dialogs/AccessDialogTemplates.h"
#include "backend/dialogs/OnlineAccessDialog.h"
#include "backend/dialogs/OnlineAccessFailedDialog.h"
#include "engine/core/Time.h"
#include "tests/app/ProgramFixture.h"
#include "engine/device/DeviceServices.h"
#include "engine/device/PlaceholderAdvertSdk.h"
#include "engine/device/AdvertPlaceholderView.h"
#include "engine/render/Image.h"

namespace {

using program_testing::Scene;
using Failed = OnlineAccessFailedDialog::FAILED_TYPE;

// The program as main() builds it, on a screen that holds nothing but its layer, making the
// requests a screen makes: the resident access dialog shows on it in both forms, then the
// failure dialog of each kind. Each state is written as a screenshot.
class AccessDialogWalkTest : public program_testing::ProgramFixture {
 protected:
  void Shot(const std::string& name) { EXPECT_TRUE(program->SaveScreenshot((dir / (name + ".png")).string())) << name; }
  // Slot 1 without a loaded house panel shows the network's rectangle at the top.
  int TopRectangles() {
    int shown = 0;
    for (const auto& [id, view] : engine::DeviceServices::Current().placeholderAdverts()->rectangles()) {
      if (view.visible && view.position == engine::AdvertPosition::Top) ++shown;
    }
    return shown;
  }
  // The top rectangle reads as an advert: a light card whose middle carries the dark word.
  void ExpectALabelledAdvertCard(const std::string& shot) {
    auto frame = engine::Image::LoadPng((dir / (shot + ".png")).string());
    ASSERT_TRUE(frame.has_value());
    auto* view = program->engine().FindObjectOfType<engine::AdvertPlaceholderView>();
    engine::Rect card = view->layout().MediumRectangle(engine::AdvertPosition::Top);
    int dark = 0;
    for (int y = static_cast<int>(card.y + card.height * 0.4f); y < card.y + card.height * 0.6f; ++y)
      for (int x = static_cast<int>(card.x + card.width * 0.3f); x < card.x + card.width * 0.7f; ++x)
        dark += frame->At(x, y).r < 0.6f ? 1 : 0;
    EXPECT_GT(dark, 100) << "the word 広告 in the card's middle";
    EXPECT_GT(frame->At(static_cast<int>(card.x + card.width * 0.1f), static_cast<int>(card.y + card.height * 0.2f)).r, 0.85f);
  }
};

TEST_F(AccessDialogWalkTest, EveryRequestingScreenShowsTheResidentDialogsForms) {
  Launch();
  ChangeTo(Scene::MINI_GAME);
  auto network = CloudNetwork::Instance();
  auto* dialog = program->engine().FindObjectOfType<OnlineAccessDialog>();
  ASSERT_NE(dialog, nullptr);

  std::optional<RESULT> clock;
  network->CallTime([&](ReturnData d) { clock = d.result; });
  Step(40);
  EXPECT_TRUE(dialog->IsShow());
  EXPECT_EQ(TopRectangles(), 1) << "the general form brings up native advert slot 1";
  Shot("access_general");
  ExpectALabelledAdvertCard("access_general");
  ASSERT_TRUE(StepUntil([&] { return clock.has_value(); }, 600));
  EXPECT_EQ(*clock, RESULT::SUCCESS);
  Step();
  EXPECT_FALSE(dialog->IsShow());
  EXPECT_EQ(TopRectangles(), 0);

  std::optional<RESULT> search;
  network->CallFindRival([&](ReturnData d) { search = d.result; });
  Step(20);
  EXPECT_TRUE(dialog->findDialog->activeSelf());
  EXPECT_EQ(TopRectangles(), 0) << "the search form shows no advert";
  Shot("access_search");
  ASSERT_TRUE(StepUntil([&] { return search.has_value(); }, 600));

  auto* failed = program->engine().templates().Instantiate(AccessDialogTemplates::kFailedDialogTemplate, &CurrentScreen())
                     ->GetComponent<OnlineAccessFailedDialog>();
  for (auto [type, name] : {std::pair{Failed::NONE, "failed_none"}, std::pair{Failed::TITLE, "failed_title"},
                            std::pair{Failed::DISCONNECT, "failed_disconnect"}}) {
    failed->Show(type);
    Step(30);
    Shot(name);
    failed->ClickHide();
    Step(30);
    EXPECT_FALSE(failed->IsOpen()) << name;
  }
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

// On the embedded store, the first showing of the title asks for the server clock behind the
// access dialog, and its login bonus goes on by the server's clock once it has started.
TEST_F(AccessDialogWalkTest, ANewUserSeesTheTitleWaitForTheServerClock) {
  program = std::make_unique<quorvel::Program>(CommandLine::Parse({"--headless", "--seed", "3", "--data-dir", dir.string()}));
  program->Start();
  OnlineAccessDialog* dialog = nullptr;
  ASSERT_TRUE(StepUntil([&] {
    dialog = program->engine().FindObjectOfType<OnlineAccessDialog>();
    return dialog && dialog->IsShow();
  }, 900));
  auto network = CloudNetwork::Instance();
  EXPECT_TRUE(network->GetAccessFlg());
  EXPECT_FALSE(network->ServerClock().startClockFlg);
  Step(30);
  Shot("title_access");
  ASSERT_TRUE(StepUntil([&] { return !network->GetAccessFlg(); }, 600));
  EXPECT_TRUE(network->ServerClock().startClockFlg);
  EXPECT_EQ(network->Reply().result, RESULT::SUCCESS);
  EXPECT_FALSE(dialog->IsShow());
  Step(120);
  Shot("title_after_access");
}

}  // namespace
