#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// A state machine of named animation states, one playing at a time, with no poses behind it:
// it tracks which state plays and how far through it is, for game code and tests to read.
// Normalized time runs from 0 at the start of a state to 1 at its end and advances with
// scaled game time (times `speed`). Looping states keep counting past 1 (the whole part is
// the loops done); one-shot states stop at 1. The first state added is the entry state,
// entered at start unless something was played before.
class Animator : public Component {
 public:
  struct State {
    std::string name;
    float length = 1.0f;  // seconds
    bool loop = false;
  };

  // A state of a name already present is replaced.
  void AddState(std::string name, float length, bool loop = false);
  bool HasState(std::string_view name) const;
  const std::vector<State>& states() const { return states_; }

  // Starts the named state from `normalizedTime`, also when it is already playing. An unknown
  // name is logged and changes nothing; returns whether the state started.
  bool Play(std::string_view name, float normalizedTime = 0.0f);

  // The playing state's name, empty before any state has been entered.
  const std::string& currentState() const { return current_; }
  bool IsInState(std::string_view name) const { return !current_.empty() && current_ == name; }
  float normalizedTime() const { return normalizedTime_; }
  // Whether a one-shot state has reached its end (never for a looping one).
  bool IsFinished() const;

  float speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }

  void Start() override;
  void Update() override;

 private:
  const State* Find(std::string_view name) const;

  std::vector<State> states_;
  std::string current_;
  float normalizedTime_ = 0.0f;
  float speed_ = 1.0f;
};

}  // namespace engine
