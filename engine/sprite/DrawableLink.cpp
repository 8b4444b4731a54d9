/*
 * Defines linking and unlinking as empty calls that leave the drawable untouched.
 */
#include "engine/sprite/DrawableLink.h"

namespace engine {

void LinkDrawable(Drawable&) {}
void UnlinkDrawable(Drawable&) {}

}  // namespace engine
