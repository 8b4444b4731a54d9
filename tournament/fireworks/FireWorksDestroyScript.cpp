/*
 * Adds up frame time and destroys the target at the first Update that finds the sum already above
 * DestroyTime.
 */
#include "tournament/fireworks/FireWorksDestroyScript.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void FireWorksDestroyScript::Update() {
  if (nowTime > DestroyTime) {
    engine::GameObject* target = FireWork ? FireWork.get() : &gameObject();
    if (!target->IsDestroying()) gameObject().engine().Destroy(target);
  }
  nowTime += engine::Time::DeltaTime();
}
