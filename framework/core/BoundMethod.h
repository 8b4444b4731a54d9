#pragma once
#include <array>
#include <cstring>
#include <functional>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

// A callable bound to one object and one of its methods. Two of them are equal when they are
// bound to the same object and the same method, which is what the layer stack and the state
// machine compare. Calling one whose owner has been destroyed does nothing.
template <class... Args>
class BoundMethod {
 public:
  BoundMethod() = default;
  BoundMethod(std::nullptr_t) {}

  template <class C>
  BoundMethod(C* owner, void (C::*method)(Args...)) : owner_(owner), methodType_(&typeid(method)) {
    static_assert(sizeof(method) <= sizeof(methodKey_), "member pointer too large");
    std::memcpy(methodKey_.data(), &method, sizeof(method));
    if constexpr (std::is_base_of_v<engine::Object, C>) {
      tracked_ = true;
      anchor_.Reset(owner);
    }
    call_ = [owner, method](Args... args) { (owner->*method)(args...); };
  }

  explicit operator bool() const { return static_cast<bool>(call_); }
  bool IsOwnerAlive() const { return call_ && (!tracked_ || anchor_); }

  void operator()(Args... args) const {
    if (IsOwnerAlive()) call_(args...);
  }

  bool operator==(const BoundMethod& o) const {
    if (!call_ || !o.call_) return !call_ && !o.call_;
    return owner_ == o.owner_ && *methodType_ == *o.methodType_ && methodKey_ == o.methodKey_;
  }

  // The same as comparing with BoundMethod(owner, method), without building one.
  template <class C>
  bool IsBoundTo(const C* owner, void (C::*method)(Args...)) const {
    std::array<unsigned char, 2 * sizeof(void*)> key{};
    std::memcpy(key.data(), &method, sizeof(method));
    return call_ && owner_ == owner && *methodType_ == typeid(method) && methodKey_ == key;
  }

 private:
  const void* owner_ = nullptr;
  const std::type_info* methodType_ = nullptr;
  std::array<unsigned char, 2 * sizeof(void*)> methodKey_{};
  bool tracked_ = false;
  engine::Ref<engine::Object> anchor_;
  std::function<void(Args...)> call_;
};
