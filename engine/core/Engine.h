#pragma once
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/DelayedCalls.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Time.h"

namespace engine {

// Owns the scene and runs the frame:
// input → fixed steps (fixed hooks, then systems: physics and its callbacks) → per-frame hooks
// → routines → delayed calls → late hooks → systems after late update (tweens) → render
// → end-of-frame routines → destruction → pending scene load.
// One engine is current at a time; it becomes current when constructed.
class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static Engine* CurrentOrNull();

  void Step(float unscaledDeltaTime);
  void StepFrames(int frames, float unscaledDeltaTime = 1.0f / 60.0f);

  TimeState& time() { return time_; }
  RoutineScheduler& routines() { return routines_; }
  DelayedCalls& delayedCalls() { return delayedCalls_; }
  TemplateRegistry& templates() { return templates_; }

  template <class T>
  T* AddSystem(std::unique_ptr<T> system);
  template <class T>
  T* GetSystem() const;

  // Destroys at the end of the frame (or after `delay` seconds of game time).
  void Destroy(GameObject* object, float delay = 0.0f);
  void Destroy(Component* component);
  void DestroyImmediate(GameObject* object);
  void DontDestroyOnLoad(GameObject* object);

  void RegisterScene(std::string name, std::function<void()> builder);
  // Loads at the end of the frame: every top-level object not kept alive is destroyed first.
  bool LoadScene(std::string_view name);
  bool LoadSceneNow(std::string_view name);
  const std::string& ActiveSceneName() const { return activeScene_; }

  template <class T>
  T* FindObjectOfType() const;
  template <class T>
  std::vector<T*> FindObjectsOfType() const;
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  std::size_t LiveComponentCount() const { return live_.size() - liveHoles_; }

  void SendApplicationPause(bool paused);
  void SendApplicationQuit();
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

 private:
  friend class GameObject;
  friend class Component;
  friend class TemplateRegistry;

  void AddRoot(std::unique_ptr<GameObject> object);
  std::unique_ptr<GameObject> TakeRoot(GameObject* object);
  void Activate(GameObject& object);
  void Deactivate(GameObject& object);
  void RefreshLive(Component& component);
  void MakeLive(Component& component);
  void MakeNotLive(Component& component);
  void DestroyNow(GameObject* object);
  void DestroyComponentNow(Component* component);
  void CallOnDestroy(GameObject& object);
  void RunPendingStarts();
  void RunFixedSteps();
  template <class F>
  void ForEachLive(F&& hook);
  // The same, skipping components whose class leaves that frame hook alone.
  template <class F>
  void ForEachLiveWith(uint8_t frameHook, F&& hook);
  void RunDestructionPass();
  void RunDelayedDestroys();
  void CompactLive();
  void RebuildHookUsers();
  void ApplySceneLoad(const std::string& name);

  TimeState time_;
  RoutineScheduler routines_;
  DelayedCalls delayedCalls_;
  TemplateRegistry templates_{*this};
  std::vector<std::unique_ptr<EngineSystem>> systems_;
  mutable std::vector<std::pair<const std::type_info*, void*>> systemLookups_;
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<Component*> live_;
  // For each frame hook, where in live_ the components that use it stand, in live_'s order.
  std::array<std::vector<std::size_t>, 3> hookUsers_;
  bool hookUsersStale_ = false;
  std::size_t liveHoles_ = 0;
  std::vector<Ref<Component>> pendingStarts_;
  std::vector<Ref<GameObject>> destroyQueue_;
  std::vector<Ref<Component>> componentDestroyQueue_;
  std::vector<std::pair<double, Ref<GameObject>>> delayedDestroys_;
  std::map<std::string, std::function<void()>, std::less<>> scenes_;
  std::string activeScene_;
  std::string pendingScene_;
  double fixedAccumulator_ = 0.0;
  bool quitRequested_ = false;
  Engine* previous_ = nullptr;
};

template <class T>
T* Engine::AddSystem(std::unique_ptr<T> system) {
  T* raw = system.get();
  systems_.push_back(std::move(system));
  return raw;
}

template <class T>
T* Engine::GetSystem() const {
  // Systems are asked for many times a frame and never leave before the engine: a found one is
  // remembered by its type.
  const std::type_info* type = &typeid(T);
  for (const auto& [known, system] : systemLookups_) {
    if (known == type) return static_cast<T*>(system);
  }
  for (const auto& s : systems_) {
    if (auto* t = dynamic_cast<T*>(s.get())) {
      systemLookups_.emplace_back(type, t);
      return t;
    }
  }
  return nullptr;
}

template <class T>
T* Engine::FindObjectOfType() const {
  for (const auto& root : roots_) {
    if (T* t = root->GetComponentInChildren<T>(false)) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Engine::FindObjectsOfType() const {
  std::vector<T*> found;
  for (const auto& root : roots_) {
    auto more = root->GetComponentsInChildren<T>(false);
    found.insert(found.end(), more.begin(), more.end());
  }
  return found;
}

}  // namespace engine
