#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"

// The camera of the same object takes the background colour of the language on request.
class CameraLocalizer : public engine::Component {
 public:
  void Start() override;
  void UpdateColor();
  void SetBackColor(engine::Color _col);

  engine::Color m_JapaneseColor = engine::Color::black();
  engine::Color m_EnglishColor = engine::Color::black();

 private:
  engine::Ref<engine::Camera> m_Camera;
};
