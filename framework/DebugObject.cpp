/*
 * Sets its object active or inactive on waking, by the debug switch, and moves a hidden one to
 * kHiddenY as well.
 */
#include "framework/DebugObject.h"

#include "engine/core/GameObject.h"
#include "framework/DebugManager.h"
#include "framework/TransformExtension.h"

void DebugObject::Awake() {
  bool shown = DebugManager::IsDebugOn();
  gameObject().SetActive(shown);
  if (!shown) TransformExtension::SetLocalPositionY(transform(), kHiddenY);
}
