/*
 * Picks the parent for singletons built at run time and writes their log lines.
 */
#include "framework/core/SingletonRuntime.h"

#include "framework/screens/SceneManager.h"

namespace singleton_detail {

engine::GameObject* RuntimeParent() {
  // FindLive passes over a manager awaiting destruction, so no new singleton is built under it.
  SceneManager* manager = FindLive<SceneManager>();
  return manager ? &manager->gameObject() : nullptr;
}

void LogTryInstantiating(const std::string& name) { engine::Log::Write(name, "Try Instantiating" + name); }

void LogMissingTemplate(const std::string& name) {
  engine::Log::Write(name, "Resources/" + name + "に" + name + "のプレハブがありませんでした");
}

}  // namespace singleton_detail
