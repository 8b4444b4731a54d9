/*
 * Keeps one screen size for the whole process in two file-local ints, raising anything below 1 to
 * 1.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {
namespace {
int screenWidth = 750;
int screenHeight = 1334;
}  // namespace

int Screen::width() { return screenWidth; }
int Screen::height() { return screenHeight; }

void Screen::SetSize(int width, int height) {
  screenWidth = std::max(1, width);
  screenHeight = std::max(1, height);
}

}  // namespace engine
