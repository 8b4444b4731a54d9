#pragma once
#include "engine/sprite/TextRenderer.h"

namespace engine {

// The engine's text mesh: the font size picks the glyph size, the character size scales the
// result, one font pixel being characterSize × 0.1 local units.
class TextMesh : public TextRenderer {
 public:
  float characterSize() const { return characterSize_; }
  void SetCharacterSize(float size) { characterSize_ = size; }
  float unitsPerPixel() const override { return characterSize_ * 0.1f; }
  // The font's advance for one character at this mesh's font size, in font pixels; 0 when
  // the font lacks it.
  int CharacterAdvance(char32_t codepoint) const;
  bool HasCharacter(char32_t codepoint) const;

 private:
  float characterSize_ = 1.0f;
};

}  // namespace engine
