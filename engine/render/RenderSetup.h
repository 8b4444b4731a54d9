#pragma once
#include <string>

namespace engine {

class Engine;
class RenderSystem;

enum class RenderBackendKind { None, Offscreen, Window };

struct RenderSetup {
  RenderBackendKind backend = RenderBackendKind::Offscreen;
  int screenWidth = 750;
  int screenHeight = 1334;
  std::string windowTitle = "Quorvel";
};

// Adds a render system with the chosen backend to the engine. A window that cannot be opened
// (no display) falls back to offscreen rendering, with a log line.
RenderSystem& InstallRenderSystem(Engine& engine, const RenderSetup& setup = {});

}  // namespace engine
