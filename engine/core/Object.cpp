#include "engine/core/Object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<uint64_t> nextId{1};
}

Object::Object() : id_(nextId++), anchor_(std::make_shared<detail::Anchor>()) {}

// A copy is a new object with its own identity.
Object::Object(const Object&) : Object() {}

Object::~Object() { anchor_->alive = false; }

}  // namespace engine
