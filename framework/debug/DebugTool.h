#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/sprite/TextMesh.h"
#include "framework/core/SingletonCustom.h"

// A frame-rate overlay on real time (it goes on while the game is paused), with a second free
// text line.
class DebugTool : public SingletonCustom<DebugTool> {
 public:
  static constexpr float INTERVAL = 0.5f;

  void SetDebugText(const std::string& _text);
  void Start() override;
  void Update() override;

  bool mDebugTool = false;
  engine::Ref<engine::TextMesh> mFPS;
  engine::Ref<engine::TextMesh> mDebugText;
  float mOldTime = 0.0f;
  int mFrame = 0;

  engine::TextMesh* FpsText() const { return mFPS.get(); }
  engine::TextMesh* DebugText() const { return mDebugText.get(); }
};
