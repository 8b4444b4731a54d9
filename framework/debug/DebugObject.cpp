/*
 * Hides a debug-only object as it wakes if the debug switch is off or does not exist.
 */
#include "framework/debug/DebugObject.h"

#include "engine/core/GameObject.h"
#include "framework/debug/DebugManager.h"
#include "framework/geometry/TransformExtension.h"

void DebugObject::Awake() {
  bool shown = DebugManager::IsDebugOn();
  gameObject().SetActive(shown);
  if (!shown) TransformExtension::SetLocalPositionY(transform(), kHiddenY);
}
