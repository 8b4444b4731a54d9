#pragma once

namespace engine {
class GameObject;
class TemplateRegistry;
}  // namespace engine
class CharacterScript;

// The player's stored template "Character": a root with the rigid body and the behaviour, the
// model with the capsule collider, tagged "Character", holding the chibi figure (dressed at set-up
// by the team's uniform) with its shirt number front and back, the shadow, and the run and
// knock-back effects.
//
// Sizes: the figure stands about 1.6 units tall on the 9 × 18 court (charaHeight 1.6, body width
// 0.61), a little under the net's 2.2. The body weighs 10, so the jump impulses of 550 to 650 lift
// it to about its jump ceiling and the extra gravity (400 a second) brings it down briskly; its
// friction stops a run within half a unit.
class CharacterScript;

class CharacterTemplate {
 public:
  // Adds the behaviour to the root: the match's player or a character that extends it.
  using AddScript = CharacterScript* (*)(engine::GameObject& root);

  static constexpr float MODEL_SCALE = 0.76f;
  static constexpr float CAPSULE_RADIUS = 0.4f;
  static constexpr float CAPSULE_HEIGHT = 2.1f;
  static constexpr float MASS = 10.0f;
  static constexpr float FRICTION = 1.0f;

  static void Build(engine::GameObject& root);
  static void Build(engine::GameObject& root, AddScript addScript);
  static void Register(engine::TemplateRegistry& templates);
};
