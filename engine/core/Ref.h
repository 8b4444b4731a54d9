/*
 * Pairs a raw pointer with the shared anchor of its object; access goes through get(), which asks
 * the anchor before giving out the pointer. The anchor outlives the object while a handle holds
 * it, so the question stays valid after the object's death.
 */
#pragma once
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// A non-owning handle that reads as empty once its object has been destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) { Reset(object); }
  Ref(T& object) { Reset(&object); }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) {
    Reset(other.get());
  }

  T* get() const { return anchor_ && anchor_->alive ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  // The handle must be tested first, since get() is null once the object has died.
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

  void Reset(T* object = nullptr) {
    ptr_ = object;
    anchor_ = object ? object->lifetimeAnchor() : nullptr;
  }

  template <class U>
  Ref<U> Cast() const {
    return Ref<U>(dynamic_cast<U*>(get()));
  }

  template <class U>
  bool operator==(const Ref<U>& o) const {
    // Dead handles compare as null, so two that pointed at different destroyed objects are equal.
    return static_cast<const void*>(get()) == static_cast<const void*>(o.get());
  }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  bool operator==(const T* p) const { return get() == p; }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<detail::Anchor> anchor_;
};

}  // namespace engine
