#pragma once
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "framework/core/SingletonRuntime.h"

// The own look-up of a component that is no singleton but is built on demand (the school
// details dialog): the cached instance, else the first active one in the scene, else a new one
// built from `templateName` under the screen manager's object and cached. When that yields
// nothing it logs "<templateName> is nothing" and gives none.
template <class T>
class TemplateInstance {
 public:
  static engine::Ref<T> Get(std::string_view templateName) {
    if (cached_) return cached_;
    cached_.Reset(singleton_detail::FindLive<T>());
    if (!cached_) cached_.Reset(Build(templateName));
    if (!cached_) {
      engine::Log::Write(singleton_detail::TypeName(typeid(T)), std::string(templateName) + " is nothing");
    }
    return cached_;
  }

 private:
  static T* Build(std::string_view templateName) {
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    if (!engine || !engine->templates().Has(templateName)) return nullptr;
    engine::GameObject* built = engine->templates().Instantiate(templateName,
                                                                singleton_detail::RuntimeParent());
    T* found = built ? built->GetComponent<T>() : nullptr;
    // A template without the component would otherwise linger as an orphan object.
    if (built && !found) engine->Destroy(built);
    return found;
  }

  static inline engine::Ref<T> cached_;
};
