/*
 * Schedules the object's removal once, at its start; later changes to lifeTime have no effect.
 */
#include "match_presentation/banners/SimpleEffect.h"

#include "engine/core/Engine.h"

void SimpleEffect::Start() {
  WaitAfterExec(lifeTime, [this] { gameObject().engine().Destroy(&gameObject()); });
}
