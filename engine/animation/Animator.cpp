/*
 * Keeps states in a list searched by name and moves the playing one forward on each update. The
 * playing state is remembered by name, not by pointer, so it stays valid when the list grows or an
 * entry is replaced.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void Animator::AddState(std::string name, float length, bool loop) {
  // A negative length becomes 0, which Update treats as over at once and so does not divide by.
  State state{std::move(name), std::max(length, 0.0f), loop};
  auto same = std::find_if(states_.begin(), states_.end(), [&](const State& s) { return s.name == state.name; });
  if (same != states_.end()) {
    *same = std::move(state);
  } else {
    states_.push_back(std::move(state));
  }
}

bool Animator::HasState(std::string_view name) const { return Find(name) != nullptr; }

const Animator::State* Animator::Find(std::string_view name) const {
  for (const State& s : states_) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

bool Animator::Play(std::string_view name, float normalizedTime) {
  const State* state = Find(name);
  if (!state) {
    Log::Write("Animator", "Animator.Play: state could not be found: " + std::string(name));
    return false;
  }
  current_ = state->name;
  // Starting at 1.5 stays 1.5 for a loop, one and a half rounds in, but becomes 1 for a one-shot,
  // already finished.
  normalizedTime_ = state->loop ? std::max(normalizedTime, 0.0f) : std::clamp(normalizedTime, 0.0f, 1.0f);
  return true;
}

bool Animator::IsFinished() const {
  const State* state = Find(current_);
  return state && !state->loop && normalizedTime_ >= 1.0f;
}

void Animator::Start() {
  if (current_.empty() && !states_.empty()) Play(states_.front().name);
}

void Animator::Update() {
  const State* state = Find(current_);
  if (!state) return;
  // A state of no length is over as soon as it starts.
  if (state->length <= 0.0f) {
    normalizedTime_ = state->loop ? 0.0f : 1.0f;
    return;
  }
  // At speed 1, a 0.5 s frame moves a 2 s state by 0.25. Negative speed runs backwards and stops
  // at 0.
  normalizedTime_ += Time::DeltaTime() * speed_ / state->length;
  normalizedTime_ = state->loop ? std::max(normalizedTime_, 0.0f) : std::clamp(normalizedTime_, 0.0f, 1.0f);
}

}  // namespace engine
