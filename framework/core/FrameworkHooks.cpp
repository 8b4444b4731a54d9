/*
 * Keeps the one shared hook table, whose hooks all start empty.
 */
#include "framework/core/FrameworkHooks.h"

FrameworkHooks& FrameworkHooks::Get() {
  static FrameworkHooks hooks;
  return hooks;
}

void FrameworkHooks::Reset() { Get() = FrameworkHooks{}; }
