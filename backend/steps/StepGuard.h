#pragma once
#include <cstdint>

#include "backend/steps/StepHub.h"

// Wraps a store answer for a step: it reaches the hub only while the step that asked is still
// the running one, so an answer after a time-out is dropped with all its effects.
class StepGuard {
 public:
  template <class F>
  static auto For(StepHub& hub, uint64_t generation, F f) {
    return [reach = hub.ReachStep(generation), f](auto&&... answer) {
      if (StepHub* current = reach()) f(*current, answer...);
    };
  }

  StepGuard() = delete;
};
