/*
 * Keeps the render system's list of drawables in step with the component's life: enabling adds it,
 * disabling or destroying takes it off.
 */
#include "engine/render/DrawableComponent.h"

#include "engine/render/RenderSystem.h"

namespace engine {

DrawableComponent::~DrawableComponent() { RenderSystem::Unregister(*this); }

void DrawableComponent::OnEnable() { RenderSystem::Register(*this); }

void DrawableComponent::OnDisable() { RenderSystem::Unregister(*this); }

}  // namespace engine
