#pragma once
#include <cstdint>
#include <memory>

namespace engine {

namespace detail {
// Shared between an object and every handle to it; cleared when the object dies.
struct Anchor {
  bool alive = true;
};
}  // namespace detail

// Base of everything a handle can point at (scene objects and components).
class Object {
 public:
  Object();
  Object(const Object&);
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  uint64_t InstanceId() const { return id_; }
  const std::shared_ptr<detail::Anchor>& lifetimeAnchor() const { return anchor_; }

 private:
  uint64_t id_;
  std::shared_ptr<detail::Anchor> anchor_;
};

}  // namespace engine
