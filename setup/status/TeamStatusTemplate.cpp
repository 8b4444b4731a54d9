/*
 * Builds the team status screen in one pass: it attaches the scene component, lays out the frame,
 * plates, captions and one gauge row per status, and adds the return and decision buttons. The
 * school name, point label and gauges are handed to the scene's fields as they are made. Control
 * comes back the other way through the button callbacks, which share one reference to the scene.
 */
#include "setup/status/TeamStatusTemplate.h"

#include <array>

#include "engine/core/Ref.h"
#include "setup/common/SetupTemplate.h"
#include "setup/status/Scene_TeamStatus.h"
#include "setup/status/TeamStatusGaugeBuilder.h"

namespace {
using namespace setup_ui;
// The row number indexes both this table and kStatusColors, as well as the scene's gauges, so the
// three must keep one order.
constexpr std::array<const char*, 4> kStatusNames = {"攻撃", "守備", "スピード", "ジャンプ"};
const std::array<engine::Color, 4> kStatusColors = {engine::Color::FromBytes(255, 110, 90), kBlue, kGreen,
                                                    engine::Color::FromBytes(250, 200, 60)};
}  // namespace

void BuildTeamStatusTemplate(engine::GameObject& screenObject) {
  Art art = MakeArt("team_status", {});
  auto* scene = screenObject.AddComponent<Scene_TeamStatus>();
  engine::GameObject& screen = ScreenRoot(screenObject);
  // Each button callback copies this Ref and tests it before calling, so a tap does nothing once
  // the Ref is empty.
  engine::Ref<Scene_TeamStatus> ref(scene);
  setup_template::Frame(screen, art, "text_team_status_title");
  setup_template::HelpButton(screen, art, [ref] { if (ref) ref->ClickHelpBtn(); });
  // Plates take order + 1 and the texts at the same position take + 2, which keeps the two layers
  // apart.
  Panel(screen, "NamePlate", art, "name_plate", {0, 450, 0}, {560, 90}, kScreenOrder + 1);
  scene->schoolNameText = Label(screen, "SchoolName", "", 44, {0, 450, 0}, kScreenOrder + 2);
  Label(screen, "PointCaption", "残りポイント", 36, {-80, 340, 0}, kScreenOrder + 2);
  Panel(screen, "PointPlate", art, "point_plate", {120, 340, 0}, {130, 80}, kScreenOrder + 1);
  scene->teamStatusPointText = Label(screen, "TeamStatusPoint", "0", 48, {120, 340, 0}, kScreenOrder + 2, kAccent);
  for (int no = 0; no < Scene_TeamStatus::STATUS_NUM; ++no) {
    // Rows go down in steps of 150: numbers 0 to 3 give y = 180, 30, -120 and -270, with each
    // caption 52 above its gauge.
    float y = 180.0f - 150.0f * static_cast<float>(no);
    Label(screen, std::string("StatusName") + std::to_string(no), kStatusNames[no], 34, {-180, y + 52, 0},
          kScreenOrder + 2);
    scene->teamStatusParamGauge[no] = team_status_gauge::Build(screen, "Gauge" + std::to_string(no), art,
                                                               {0, y, 0}, kStatusColors[no], true, kScreenOrder + 2);
  }
  setup_template::ReturnButton(screen, art, [ref] { if (ref) ref->ClickReturnBtn(); });
  setup_template::DecisionButton(screen, art, [ref] { if (ref) ref->ClickDecisionBtn(); });
#ifdef QUORVEL_DEBUG_TOOLS
  Button(screen, "DebugPointBtn", art, "btn_debug", {0, -560, 0}, {200, 70}, "+40", 30, kScreenOrder + 2,
         [ref] { if (ref) ref->ClickDebugPointBtn(); }, kGrey);
#endif
}
