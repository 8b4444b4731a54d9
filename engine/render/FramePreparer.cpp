/*
 * Adds the component to the render system when enabled and takes it off when disabled or
 * destroyed.
 */
#include "engine/render/FramePreparer.h"

#include "engine/render/RenderSystem.h"

namespace engine {

FramePreparer::~FramePreparer() { RenderSystem::Unregister(*this); }

void FramePreparer::OnEnable() { RenderSystem::Register(*this); }

void FramePreparer::OnDisable() { RenderSystem::Unregister(*this); }

}  // namespace engine
