#pragma once

namespace engine {
class GameObject;
}
class FireWorksManager;

// Builds the fireworks launcher under `parent`: its five firework kinds (inactive templates
// under "FireWorksList"), the container "FireWorksCreate" the launched copies go under, and a
// launch area over the middle of the screen. It launches for as long as it plays.
FireWorksManager* BuildFireWorks(engine::GameObject& parent, int order);
