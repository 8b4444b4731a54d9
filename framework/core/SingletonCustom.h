#pragma once
#include <string>
#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "framework/core/MonoBehaviourExtension.h"

namespace singleton_detail {
// The class name without namespaces, as the log lines and template names use it.
std::string TypeName(const std::type_info& type);
// True when the object or one of its parents is waiting for destruction at the end of the frame.
bool IsLeaving(const engine::GameObject& object);

// The first component of type T on an active object that is not being destroyed.
template <class T>
T* FindLive() {
  engine::Engine* e = engine::Engine::CurrentOrNull();
  if (!e) return nullptr;
  for (const auto& root : e->roots()) {
    for (T* t : root->template GetComponentsInChildren<T>(false)) {
      if (!IsLeaving(t->gameObject())) return t;
    }
  }
  return nullptr;
}
}  // namespace singleton_detail

// One live instance per component type, placed by the scene and found on first use.
template <class T>
class SingletonCustom : public MonoBehaviourExtension {
 public:
  // The cached instance, else the first active one in the scene; empty (with a log line) when
  // there is none. Never creates one.
  static engine::Ref<T> Instance() {
    if (instance_) return instance_;
    instance_.Reset(singleton_detail::FindLive<T>());
    if (!instance_) {
      std::string name = singleton_detail::TypeName(typeid(T));
      engine::Log::Write(name, name + "is nothing");
    }
    return instance_;
  }

 protected:
  // True when this is the instance; otherwise the whole object of this copy is destroyed.
  bool CheckInstance() {
    if (Instance().get() == static_cast<T*>(this)) return true;
    gameObject().engine().Destroy(&gameObject());
    return false;
  }

  virtual void Resume() {}

  void OnEnable() override {
    CheckInstance();
    Resume();
  }

  void OnDestroy() override {
    if (Instance().get() == static_cast<T*>(this)) instance_.Reset();
  }

  static inline engine::Ref<T> instance_;
};
