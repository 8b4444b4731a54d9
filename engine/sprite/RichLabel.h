#pragma once
#include "engine/sprite/TextRenderer.h"

namespace engine {

// The toolkit's rich text label: one font pixel is one local unit (a screen pixel under the
// interface camera), and it reports the size its text needs.
class RichLabel : public TextRenderer {
 public:
  RichLabel() { SetAnchor(TextAnchor::MiddleCenter); }
  float unitsPerPixel() const override { return 1.0f; }
  // Width of the widest line and height of all lines, in local units at scale 1.
  float preferredWidth() const { return size().x; }
  float preferredHeight() const { return size().y; }
  int lineCount() const { return static_cast<int>(Layout().lines().size()); }
};

}  // namespace engine
