/*
 * The action moves into a routine that waits and then runs it, skipping an empty one.
 */
#include "framework/core/MonoBehaviourExtension.h"

#include "engine/core/Routine.h"

namespace {
engine::Routine WaitThenRun(float wait, std::function<void()> act) {
  co_await engine::Wait(wait);
  if (act) act();
}
}  // namespace

void MonoBehaviourExtension::WaitAfterExec(float _wait, std::function<void()> _act) {
  StartRoutine(WaitThenRun(_wait, std::move(_act)));
}
