/*
 * Counts frames against real time and writes the rate to a text line; mDebugTool decides at Start
 * whether the overlay is active.
 */
#include "framework/debug/DebugTool.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void DebugTool::SetDebugText(const std::string& _text) {
  if (DebugText()) DebugText()->SetText(_text);
}

void DebugTool::Start() {
  if (mFPS) mFPS->gameObject().SetActive(mDebugTool);
  if (mDebugText) mDebugText->gameObject().SetActive(mDebugTool);
  mOldTime = engine::Time::RealtimeSinceStartup();
  gameObject().SetActive(mDebugTool);
}

void DebugTool::Update() {
  if (!mDebugTool) return;
  ++mFrame;
  float now = engine::Time::RealtimeSinceStartup();
  float elapsed = now - mOldTime;
  // Frames add up until the interval is over, which also keeps the divisor above zero: 30 frames
  // in 0.5 seconds show 60.
  if (elapsed < INTERVAL) return;
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(static_cast<float>(mFrame) / elapsed));
  if (FpsText()) FpsText()->SetText(std::string("FPS : ") + text);
  mFrame = 0;
  mOldTime = now;
}
