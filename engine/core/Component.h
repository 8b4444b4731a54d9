#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class Routine;
class RoutineHandle;

// Behaviour attached to a scene object. Hooks run in the engine's frame order:
// Awake when the object first becomes active, OnEnable/OnDisable as it becomes live or not,
// Start once before its first Update, OnDestroy when it is destroyed at the end of a frame.
// Copyable components can be cloned with their object; one that holds move-only members must
// delete its copy constructor, or cloning support will not compile.
class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other);
  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  // False for a component made on its own (as data) and never added to an object.
  bool attached() const { return gameObject_ != nullptr; }
  // Kept from the attachment, inline: components ask for it on every step.
  Transform& transform() const { return *transform_; }
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const { return live_; }

  // Delayed calls by name, on game time; they stop with the object's deactivation or destruction.
  void Invoke(std::string name, float delay, std::function<void()> call);
  void InvokeRepeating(std::string name, float delay, float rate, std::function<void()> call);
  void CancelInvoke(std::string_view name);
  void CancelInvoke();
  bool IsInvoking(std::string_view name) const;
  bool IsInvoking() const;

  // Routines owned by this component; they stop with the object's deactivation or destruction.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

  // A named message sent to the object; return true when handled.
  virtual bool OnMessage(std::string_view message, const std::any& argument);

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The frame hooks a class leaves alone mark themselves on their first call, and the engine
  // stops calling them: most components of a scene use none of the three.
  enum FrameHook : uint8_t { kFixedUpdateHook = 1, kUpdateHook = 2, kLateUpdateHook = 4 };
  virtual void FixedUpdate() { idleHooks_ |= kFixedUpdateHook; }
  virtual void Update() { idleHooks_ |= kUpdateHook; }
  virtual void LateUpdate() { idleHooks_ |= kLateUpdateHook; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class GameObject;
  friend class Engine;
  friend class TemplateRegistry;

  GameObject* gameObject_ = nullptr;
  Transform* transform_ = nullptr;  // the object's, which lives as long as the object
  std::function<std::unique_ptr<Component>(const Component&)> cloner_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;
  bool started_ = false;
  bool destroyed_ = false;
  bool destroyPending_ = false;
  uint8_t idleHooks_ = 0;
  std::size_t liveIndex_ = 0;
};

}  // namespace engine
