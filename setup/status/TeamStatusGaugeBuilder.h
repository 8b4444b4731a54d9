#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "setup/common/SetupUi.h"

class TeamStatusParamGauge;

// A gauge of ten segments (values 1 to 10) in the filled colour `fill`. With `buttons` the
// segments are tappable and the gauge has its two arrows; without, it only shows.
namespace team_status_gauge {
inline constexpr int kSegmentCount = 10;
TeamStatusParamGauge* Build(engine::GameObject& parent, const std::string& name, const setup_ui::Art& art,
                            engine::Vector3 at, engine::Color fill, bool buttons, int order);
}  // namespace team_status_gauge
