#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/sprite/TextMesh.h"
#include "framework/SingletonCustom.h"

// A frame-rate overlay on real time (it goes on while the game is paused), with a second free
// text line.
class DebugTool : public SingletonCustom<DebugTool> {
 public:
  static constexpr float INTERVAL = 0.5f;

  void SetDebugText(const std::string& _text);
  void Start() override;
  void Update() override;

  bool mDebugTool = false;
  // Held as components: the text anchor of a text mesh hides the handle's liveness anchor.
  engine::Ref<engine::Component> mFPS;
  engine::Ref<engine::Component> mDebugText;
  float mOldTime = 0.0f;
  int mFrame = 0;

  engine::TextMesh* FpsText() const { return static_cast<engine::TextMesh*>(mFPS.get()); }
  engine::TextMesh* DebugText() const { return static_cast<engine::TextMesh*>(mDebugText.get()); }
};
