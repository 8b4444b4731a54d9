#pragma once

namespace engine {

class Drawable;

// Where the toolkit's drawables meet the render system: each registers while it is live.
void LinkDrawable(Drawable& drawable);
void UnlinkDrawable(Drawable& drawable);

}  // namespace engine
