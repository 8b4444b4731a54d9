#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/sprite/TextRenderer.h"

// Scrolls a text sideways, after a wait, when it is wider than its box; a text that fits stays
// put. A changed text starts again from its place and waits again. The text is expected to be
// left-anchored on this component's object.
class NativeAdTextScroll : public engine::Component {
 public:
  // Scene data.
  engine::Ref<engine::TextRenderer> mText;
  float SCROLL_SPEED = 60.0f;
  float START_INTERVAL = 1.5f;
  // The width of the text's box, in the text's local units.
  float BOX_WIDTH = 400.0f;

  float mPosXDef = 0.0f;
  float mStartInterval = 0.0f;
  std::string mShowText;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  float TextWidth() const;
};
