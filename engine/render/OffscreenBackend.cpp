/*
 * Sizes the screen once at construction, then only counts presented frames, leaving their pixels
 * unread.
 */
#include "engine/render/OffscreenBackend.h"

#include "engine/render/Screen.h"

namespace engine {

OffscreenBackend::OffscreenBackend(int screenWidth, int screenHeight) { Screen::SetSize(screenWidth, screenHeight); }

void OffscreenBackend::Present(const Image& /*frame*/) { ++presented_; }

}  // namespace engine
