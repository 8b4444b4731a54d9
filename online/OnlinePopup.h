#pragma once
#include "engine/core/GameObject.h"

// The online screen's pop-up shape: a panel grows from nothing to full size, and shrinks back,
// in 0.2 s with easeOutQuad on its local x and y scale.
namespace online_popup {

inline constexpr float POP_TIME = 0.2f;
// Pop-ups switch their objects on or off this long after opening or closing starts.
inline constexpr float SWITCH_DELAY = 0.3f;

void PopIn(engine::GameObject& panel);
void PopOut(engine::GameObject& panel);

}  // namespace online_popup
