#pragma once
#include "framework/core/SingletonCustom.h"

namespace singleton_detail {
// The object runtime singletons are built under: the screen manager's, else the top level.
engine::GameObject* RuntimeParent();
void LogTryInstantiating(const std::string& name);
void LogMissingTemplate(const std::string& name);
}  // namespace singleton_detail

// A singleton that, when none is in the scene, builds itself from the stored template named
// after its type, under the screen manager's object.
template <class T>
class SingletonRuntime : public SingletonCustom<T> {
  using Base = SingletonCustom<T>;

 public:
  static engine::Ref<T> Instance() {
    if (Base::instance_) return Base::instance_;
    Base::instance_.Reset(singleton_detail::FindLive<T>());
    if (Base::instance_) return Base::instance_;
    return TryInstantiate();
  }

  // Whether an instance is cached and alive; never looks one up nor builds one.
  static bool HasInstance() { return static_cast<bool>(Base::instance_); }

 private:
  static engine::Ref<T> TryInstantiate() {
    std::string name = singleton_detail::TypeName(typeid(T));
    singleton_detail::LogTryInstantiating(name);
    engine::Engine* e = engine::Engine::CurrentOrNull();
    engine::GameObject* built = e ? e->templates().Instantiate(name, singleton_detail::RuntimeParent()) : nullptr;
    T* found = built ? built->GetComponent<T>() : nullptr;
    if (!found) {
      singleton_detail::LogMissingTemplate(name);
      // A template without the component would otherwise linger as an orphan object.
      if (built) e->Destroy(built);
      Base::instance_.Reset();
      return {};
    }
    Base::instance_.Reset(found);
    return Base::instance_;
  }
};
