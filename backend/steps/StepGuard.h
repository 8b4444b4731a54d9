#pragma once
#include <cstdint>

#include "backend/CloudNetwork.h"
#include "engine/core/Ref.h"

// Wraps a store answer for a step: it reaches the client only while the step that asked is
// still the running one, so an answer after a time-out is dropped with all its effects.
class StepGuard {
 public:
  template <class F>
  static auto For(CloudNetwork& network, uint64_t generation, F f) {
    return [self = engine::Ref<CloudNetwork>(&network), generation, f](auto&&... answer) {
      CloudNetwork* client = self.get();
      if (client && client->IsCurrentStep(generation)) f(*client, answer...);
    };
  }

  StepGuard() = delete;
};
