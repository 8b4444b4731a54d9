/*
 * Assembles a status gauge from a root node, its component and ten segment sprites, stored from
 * left to right. In the tappable form, presses go to the gauge's Click methods, which do nothing
 * until SetGaugeData has supplied callbacks.
 */
#include "setup/status/TeamStatusGaugeBuilder.h"

#include "engine/core/Ref.h"
#include "framework/widgets/ButtonController.h"
#include "setup/status/TeamStatusParamGauge.h"

namespace team_status_gauge {
namespace {
// Measured from centre to centre, so segments 30 wide stand 4 apart.
constexpr float kSegmentGap = 34.0f;
constexpr engine::Vector2 kSegmentSize{30.0f, 44.0f};
// The last segment ends at 168 and the arrow, 56 wide, begins at 187, so they do not overlap.
constexpr float kArrowOffset = 215.0f;
}  // namespace

TeamStatusParamGauge* Build(engine::GameObject& parent, const std::string& name, const setup_ui::Art& art,
                            engine::Vector3 at, engine::Color fill, bool buttons, int order) {
  engine::GameObject* root = setup_ui::Node(parent, name, at);
  auto* gauge = root->AddComponent<TeamStatusParamGauge>();
  gauge->gaugeColor = fill;
  engine::Ref<TeamStatusParamGauge> ref(gauge);
  // Centres the row on the root: ten segments span nine gaps, from -153 to 153.
  const float left = -kSegmentGap * (kSegmentCount - 1) * 0.5f;
  for (int i = 0; i < kSegmentCount; ++i) {
    engine::Vector3 spot{left + kSegmentGap * static_cast<float>(i), 0, 0};
    std::string segment = "Scale" + std::to_string(i + 1);
    engine::Sprite* sprite;
    if (buttons) {
      // Segments report values from 1, so a tap can't set 0; only the left arrow gets there.
      int value = i + 1;
      auto* button = setup_ui::Button(*root, segment, art, "gauge_segment_panel", spot, kSegmentSize, "", 0, order,
                                      [ref, value] { if (ref) ref->ClickGaugeScaleBtn(value); });
      sprite = button->gameObject().GetComponent<engine::Sprite>();
    } else {
      sprite = setup_ui::Panel(*root, segment, art, "gauge_segment_panel", spot, kSegmentSize, order);
    }
    gauge->gaugeScale.emplace_back(sprite);
  }
  if (buttons) {
    setup_ui::Button(*root, "LeftArrow", art, "btn_arrow_left", {-kArrowOffset, 0, 0}, {56, 56}, "◀", 28, order,
                     [ref] { if (ref) ref->ClickLeftArrow(); }, setup_ui::kBlue);
    setup_ui::Button(*root, "RightArrow", art, "btn_arrow_right", {kArrowOffset, 0, 0}, {56, 56}, "▶", 28, order,
                     [ref] { if (ref) ref->ClickRightArrow(); }, setup_ui::kBlue);
  }
  // Needs the segments in place. The value is still 0, so all of them start in the unfilled
  // colour.
  gauge->UpdateGauge();
  return gauge;
}

}  // namespace team_status_gauge
