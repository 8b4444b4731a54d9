/*
 * Builds the test screen in code: Register stores Build under the template's name, and Build fills
 * the root object it is given. It adds the NetworkTest component first, because the labels are
 * then stored in its fields and the buttons call its handlers. The buttons come from one table of
 * names and member functions, so a button for another handler needs only a new row there.
 */
#include "backend/debug/NetworkTestTemplate.h"

#include <string>
#include <utility>

#include "backend/debug/NetworkTest.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/sprite/RichLabel.h"
#include "services/ads/PanelBuilder.h"

namespace {

using Handler = void (NetworkTest::*)();

struct ButtonRow {
  const char* name;
  Handler handler;
};

// The order here is the order on the screen, three buttons to a row.
constexpr ButtonRow kButtons[] = {
    {"ClickTime", &NetworkTest::ClickTime},
    {"ClickSignUp", &NetworkTest::ClickSignUp},
    {"ClickLogin", &NetworkTest::ClickLogin},
    {"ClickTakeOver", &NetworkTest::ClickTakeOver},
    {"ClickUpdate", &NetworkTest::ClickUpdate},
    {"ClickFindRival", &NetworkTest::ClickFindRival},
    {"ClickFindRivalCompetition", &NetworkTest::ClickFindRivalCompetition},
    {"ClickBattleResult", &NetworkTest::ClickBattleResult},
    {"ClickGetProfileRanking", &NetworkTest::ClickGetProfileRanking},
    {"ClickGetDailyRanking", &NetworkTest::ClickGetDailyRanking},
    {"ClickRewardCheck", &NetworkTest::ClickRewardCheck},
    {"CallNewUserData", &NetworkTest::CallNewUserData},
};

constexpr int kColumns = 3;
constexpr float kButtonWidth = 236.0f;
constexpr float kButtonHeight = 84.0f;

engine::RichLabel* TextLabel(PanelBuilder& build, engine::GameObject& parent, const char* name, engine::Vector3 at,
                             engine::TextAnchor anchor) {
  engine::RichLabel* label = build.Label(parent, name, "", 20, at, 2);
  // The texts hold school names from the records, so markup in them is shown as plain characters.
  label->SetRichText(false);
  label->SetAnchor(anchor);
  label->SetAlignment(engine::TextAlignment::Left);
  return label;
}

void AddButtons(PanelBuilder& build, engine::GameObject& root, NetworkTest& screen) {
  engine::Ref<NetworkTest> self(&screen);
  for (std::size_t i = 0; i < std::size(kButtons); ++i) {
    // The columns lie at x -246, 0 and 246; integer division gives the row, so twelve buttons fill
    // four rows at y -250, -344, -438 and -532.
    float x = (static_cast<float>(i % kColumns) - 1.0f) * (kButtonWidth + 10.0f);
    float y = -250.0f - static_cast<float>(i / kColumns) * (kButtonHeight + 10.0f);
    auto* button = build.Panel(root, kButtons[i].name, "network_test_button", {x, y, 0}, {kButtonWidth, kButtonHeight}, 1);
    build.Label(*button, "Text", kButtons[i].name, 18, {0, 0, 0}, 2);
    Handler handler = kButtons[i].handler;
    // The handler keeps a Ref to the screen, not the bare reference, and a click does nothing once
    // that Ref is empty.
    build.MakeButton(*button, {kButtonWidth, kButtonHeight}, [self, handler] {
      if (self) (self.get()->*handler)();
    });
  }
}

}  // namespace

void NetworkTestTemplate::Register(engine::Engine& engine) { engine.templates().Register(kTemplate, Build); }

void NetworkTestTemplate::Build(engine::GameObject& root) {
  PanelBuilder build("network_test", kOrder);
  auto* screen = root.AddComponent<NetworkTest>();
  build.Panel(root, "Backdrop", "network_test_frame", {0, 0, 0}, {750, 1334}, 0);
  screen->clockText = build.Label(root, "ClockText", "", 30, {0, 620, 0}, 2);
  // The two team texts stand side by side at the same height; the rival list starts 420 units
  // below the own team's text, which limits how long that text can grow.
  screen->myDataText = TextLabel(build, root, "MyDataText", {-360, 580, 0}, engine::TextAnchor::UpperLeft);
  screen->rivalDataText = TextLabel(build, root, "RivalDataText", {10, 580, 0}, engine::TextAnchor::UpperLeft);
  screen->rivalDataListText = TextLabel(build, root, "RivalDataListText", {-360, 160, 0}, engine::TextAnchor::UpperLeft);
  AddButtons(build, root, *screen);
}
