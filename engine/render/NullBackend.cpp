/*
 * Sets the static screen size on construction and nothing else.
 */
#include "engine/render/NullBackend.h"

#include "engine/render/Screen.h"

namespace engine {

NullBackend::NullBackend(int screenWidth, int screenHeight) { Screen::SetSize(screenWidth, screenHeight); }

}  // namespace engine
