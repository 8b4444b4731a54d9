#pragma once
#include "engine/device/NetworkReachability.h"

namespace engine {

// The desktop's answer (a local network unless told otherwise) and the tests' switch.
class SettableNetworkReachability : public NetworkReachability {
 public:
  explicit SettableNetworkReachability(Reachability value = Reachability::ViaLocalArea) : value_(value) {}
  Reachability current() const override { return value_; }
  void Set(Reachability value) { value_ = value; }

 private:
  Reachability value_;
};

}  // namespace engine
