/*
 * Averages the frame rate over at least one second of game time.
 */
#include "framework/debug/FpsMonitor.h"

#include <cstdio>

#include "engine/core/Time.h"

void FpsMonitor::Start() {
  outer = engine::Rect(MARGIN_X, MARGIN_Y, GUI_WIDTH, GUI_HEIGHT);
  // The inner box is 95 - 16 = 79 wide and 40 - 10 = 30 high.
  inner = engine::Rect(MARGIN_X + INNER_X, MARGIN_Y + INNER_Y, GUI_WIDTH - INNER_X * 2, GUI_HEIGHT - INNER_Y * 2);
}

void FpsMonitor::Update() {
  ++tick;
  elapsed += engine::Time::DeltaTime();
  if (elapsed < 1.0f) return;
  fps = static_cast<float>(tick) / elapsed;
  tick = 0;
  elapsed = 0.0f;
}

std::string FpsMonitor::Label() const {
  char text[32];
  std::snprintf(text, sizeof text, "fps : %.1f", static_cast<double>(fps));
  return text;
}
