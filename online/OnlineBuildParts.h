#pragma once
// What every builder of the online screen's pieces uses: a part built switched off, and a
// handler that calls a component only while it still exists.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace online_build {

inline engine::GameObject* Inactive(engine::GameObject* object) {
  object->SetActive(false);
  return object;
}

template <class T>
std::function<void()> Call(T& target, void (T::*method)()) {
  engine::Ref<T> ref(target);
  return [ref, method] {
    if (ref) (ref.get()->*method)();
  };
}

}  // namespace online_build
