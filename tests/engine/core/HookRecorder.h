/*
 * Turns a component's lifecycle callbacks into lines of text in a vector supplied by the test, so
 * recorders given the same vector show the order of hooks across several objects.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine::testing {

// Writes "<object>.<hook>" for every lifecycle hook into a shared list.
class HookRecorder : public Component {
 public:
  explicit HookRecorder(std::vector<std::string>* out) : out_(out) {}
  void Awake() override { Record("Awake"); }
  void OnEnable() override { Record("OnEnable"); }
  void Start() override { Record("Start"); }
  void FixedUpdate() override { Record("FixedUpdate"); }
  void Update() override { Record("Update"); }
  void LateUpdate() override { Record("LateUpdate"); }
  void OnDisable() override { Record("OnDisable"); }
  void OnDestroy() override { Record("OnDestroy"); }

 private:
  void Record(const char* hook) { out_->push_back(gameObject().name() + "." + hook); }
  // Not owned: the vector must outlive the component, since OnDisable and OnDestroy write to it
  // too.
  std::vector<std::string>* out_;
};

}  // namespace engine::testing
