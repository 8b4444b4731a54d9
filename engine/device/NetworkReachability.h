#pragma once

namespace engine {

// The device's internet connection, numbered as phones report it.
enum class Reachability { NotReachable = 0, ViaCarrier = 1, ViaLocalArea = 2 };

class NetworkReachability {
 public:
  virtual ~NetworkReachability() = default;
  virtual Reachability current() const = 0;
  bool IsReachable() const { return current() != Reachability::NotReachable; }
};

}  // namespace engine
