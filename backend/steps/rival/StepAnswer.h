#pragma once
#include <cstdint>
#include <utility>

#include "backend/CloudNetwork.h"
#include "engine/core/Ref.h"

// Wraps a step's answer handler so that it reaches the client only while the step that asked
// is still the running one: an answer after a time-out, or after the client is gone, is
// dropped with all its effects.
class StepAnswer {
 public:
  StepAnswer() = delete;

  template <class F>
  static auto For(CloudNetwork& network, uint64_t generation, F f) {
    return [self = engine::Ref<CloudNetwork>(&network), generation, f = std::move(f)](auto&&... answer) {
      CloudNetwork* client = self.get();
      if (client && client->IsCurrentStep(generation)) f(*client, answer...);
    };
  }
};
