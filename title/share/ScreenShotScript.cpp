/*
 * Polls the S key on each update; the log line is written even when the engine has no render
 * system to save the picture.
 */
#include "title/share/ScreenShotScript.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"

void ScreenShotScript::Update() {
  if (!engine::Input::GetKey(engine::KeyCode::S)) return;
  if (auto* renderer = gameObject().engine().GetSystem<engine::RenderSystem>()) renderer->SaveScreenshot(kFileName);
  engine::Log::Write("ScreenShotScript", "screenshot");
}
