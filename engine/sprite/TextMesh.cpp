/*
 * Answers character queries of the text mesh from its current font, with advances at its own font
 * size.
 */
#include "engine/sprite/TextMesh.h"

#include "engine/sprite/Font.h"

namespace engine {

int TextMesh::CharacterAdvance(char32_t codepoint) const {
  return HasCharacter(codepoint) ? font().Advance(codepoint, fontSize()) : 0;
}

bool TextMesh::HasCharacter(char32_t codepoint) const { return font().HasGlyph(codepoint); }

}  // namespace engine
