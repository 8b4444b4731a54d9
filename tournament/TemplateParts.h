#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine
class TitleWidgets;

// Pieces the tournament's templates share.
namespace tournament_parts {

// A full-screen dark cover with a collider, so a production can wait for touches on it.
engine::GameObject* Dimmer(const TitleWidgets& ui, engine::GameObject& parent, const std::string& name, int order);
// A one-shot particle system on its own object that waits to be played: one burst of `count`
// particles thrown all round at `speed`, fading out over `lifetime`.
engine::ParticleSystem* Burst(engine::GameObject& parent, const std::string& name, engine::Vector3 at, int order,
                              int count, float speed, float lifetime, engine::Color color);

}  // namespace tournament_parts
