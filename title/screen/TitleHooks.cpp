/*
 * Keeps one process-wide set of hooks, empty until filled in.
 */
#include "title/screen/TitleHooks.h"

TitleHooks& TitleHooks::Get() {
  static TitleHooks hooks;
  return hooks;
}

void TitleHooks::Reset() { Get() = TitleHooks{}; }
