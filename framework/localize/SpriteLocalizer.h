#pragma once

#include "framework/localize/Localizer.h"

// Applies nothing: the sprite wrappers choose their own pictures by language.
class SpriteLocalizer : public Localizer {};
