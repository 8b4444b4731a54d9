#pragma once
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

// A light in the scene: its colour and intensity, shining along its transform's forward.
// The software renderer still shades with the single white light of RenderSystem::SetLight;
// this component holds what a scene says of its lights so game code can set and read it.
class Light : public Component {
 public:
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  float intensity() const { return intensity_; }
  void SetIntensity(float i) { intensity_ = i < 0.0f ? 0.0f : i; }

 private:
  Color color_ = Color::white();
  float intensity_ = 1.0f;
};

}  // namespace engine
