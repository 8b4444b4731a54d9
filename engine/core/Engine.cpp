/*
 * Runs the frame loop and the life cycle of game objects and components. Step advances the clock,
 * then gives starts, fixed steps, updates, routines, delayed calls, rendering, destruction and a
 * requested scene load their places in the frame. live_ lists the live components and hookUsers_
 * holds indices into it for each frame hook. A component that drops out leaves a null hole, and
 * only CompactLive, late in the frame, moves entries, so hooks may switch or destroy components
 * while a pass walks the lists. Destroy queues its work for the end of the frame, while
 * DestroyImmediate and LoadSceneNow act inside the caller.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {
// Engines nest: each one remembers the engine it replaced and puts it back when destroyed, so they
// must go in reverse order of creation.
Engine* current = nullptr;
// At most this many fixed steps in one frame, so a long stall cannot snowball.
constexpr int kMaxFixedStepsPerFrame = 16;
}  // namespace

Engine::Engine() : previous_(current) {
  current = this;
  Time::Bind(&time_);
}

Engine::~Engine() {
  while (!roots_.empty()) DestroyNow(roots_.back().get());
  // The roots are gone by now: they are destroyed while this engine is still current and its
  // systems exist, because OnDestroy hooks may use both.
  routines_.StopAll();
  systemLookups_.clear();
  systems_.clear();
  current = previous_;
  Time::Bind(previous_ ? &previous_->time_ : nullptr);
}

Engine& Engine::Current() {
  assert(current && "no engine is running");
  return *current;
}

Engine* Engine::CurrentOrNull() { return current; }

void Engine::StepFrames(int frames, float unscaledDeltaTime) {
  for (int i = 0; i < frames; ++i) Step(unscaledDeltaTime);
}

void Engine::Step(float unscaledDeltaTime) {
  TimeState& t = time_;
  t.frameCount++;
  t.unscaledDeltaTime = unscaledDeltaTime;
  // Capped first, then scaled: with a maximum of 0.1 and a scale of 0.5, a 2 s stall moves game
  // time by 0.05 s, while unscaledTime still gains the full 2 s.
  t.deltaTime = std::min(unscaledDeltaTime, t.maximumDeltaTime) * t.timeScale;
  t.unscaledTime += unscaledDeltaTime;
  t.realtime += unscaledDeltaTime;
  t.gameTime += t.deltaTime;

  RunPendingStarts();
  for (auto& s : systems_) s->SampleInput();
  RunFixedSteps();
  // Fixed steps may have made new components, and the update passes skip those that have not
  // started.
  RunPendingStarts();
  ForEachLiveWith(Component::kUpdateHook, [](Component& c) { c.Update(); });
  routines_.ResumeUpdatePhase(t.frameCount);
  delayedCalls_.RunDue(t.gameTime);
  ForEachLiveWith(Component::kLateUpdateHook, [](Component& c) { c.LateUpdate(); });
  for (auto& s : systems_) s->AfterLateUpdate();
  for (auto& s : systems_) s->Render();
  routines_.ResumeEndOfFramePhase(t.frameCount);
  // Comes before the destruction pass so that an object whose delay has run out goes in this same
  // frame.
  RunDelayedDestroys();
  RunDestructionPass();
  // The exchange empties pendingScene_ before the load, so a LoadScene call made by the scene's
  // builder is kept for the next frame.
  if (!pendingScene_.empty()) ApplySceneLoad(std::exchange(pendingScene_, {}));
  // Must stay outside the hook passes, which rely on indices into live_ not moving.
  CompactLive();
  for (auto& s : systems_) s->EndFrame();
}

void Engine::RunFixedSteps() {
  TimeState& t = time_;
  fixedAccumulator_ += t.deltaTime;
  float frameDelta = t.deltaTime;
  int steps = 0;
  // The small slack lets a step run when rounding leaves the sum just short. With a step of 0.02,
  // a frame of 0.05 runs two steps and carries 0.01 over; a step length of 0 runs none instead of
  // looping without progress.
  while (t.fixedDeltaTime > 0.0f && fixedAccumulator_ + 1e-7 >= t.fixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
    fixedAccumulator_ -= t.fixedDeltaTime;
    ++steps;
    t.inFixedStep = true;
    // Hooks that read deltaTime see the step length here; the frame's own value is put back after
    // each step.
    t.deltaTime = t.fixedDeltaTime;
    ForEachLiveWith(Component::kFixedUpdateHook, [](Component& c) { c.FixedUpdate(); });
    for (auto& s : systems_) s->FixedStep(t.fixedDeltaTime);
    t.inFixedStep = false;
    t.deltaTime = frameDelta;
  }
  // At the limit the remaining time is dropped, not carried over: with a step of 0.02, a 0.5 s
  // frame runs 16 steps, 0.32 s, and gives up 0.18 s.
  if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = 0.0;
}

template <class F>
void Engine::ForEachLive(F&& hook) {
  // Components that become live during the pass wait for the next frame.
  std::size_t count = live_.size();
  // Walks by index because a hook may append to live_ and move its storage.
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = live_[i];
    if (c && c->started_) hook(*c);
  }
}

// The hook's bit picks its list: kLateUpdateHook is 4, with two trailing zeros, so it uses list 2.
template <class F>
void Engine::ForEachLiveWith(uint8_t frameHook, F&& hook) {
  // Only the components that use this hook are visited; the list is rebuilt at the end of a
  // frame in which one turned out idle or the live list closed up.
  std::vector<std::size_t>& users = hookUsers_[static_cast<std::size_t>(std::countr_zero(frameHook))];
  std::size_t count = users.size();
  for (std::size_t j = 0; j < count; ++j) {
    Component* c = live_[users[j]];
    if (!c || !c->started_ || (c->idleHooks_ & frameHook)) continue;
    hook(*c);
    // The slot is compared before c is read, since the hook may have freed c; MakeNotLive clears
    // the slot before that happens.
    if (live_[users[j]] == c && (c->idleHooks_ & frameHook)) hookUsersStale_ = true;  // gone when it destroyed itself
  }
}

void Engine::RebuildHookUsers() {
  for (std::size_t k = 0; k < hookUsers_.size(); ++k) {
    hookUsers_[k].clear();
    for (std::size_t i = 0; i < live_.size(); ++i) {
      if (live_[i] && !(live_[i]->idleHooks_ & (1u << k))) hookUsers_[k].push_back(i);
    }
  }
  hookUsersStale_ = false;
}

void Engine::RunPendingStarts() {
  // A Start may bring further components to life, so batches are taken until none is left.
  // Swapping the list out first lets those additions go to pendingStarts_ without disturbing the
  // loop.
  while (!pendingStarts_.empty()) {
    std::vector<Ref<Component>> batch;
    batch.swap(pendingStarts_);
    for (auto& ref : batch) {
      Component* c = ref.get();
      // One switched off before its Start is skipped and queued again by MakeLive when it returns;
      // started_ also filters out duplicates from repeated switching.
      if (!c || !c->live_ || c->started_) continue;
      c->started_ = true;
      c->Start();
    }
  }
}

void Engine::AddRoot(std::unique_ptr<GameObject> object) {
  object->parent_ = nullptr;
  roots_.push_back(std::move(object));
}

std::unique_ptr<GameObject> Engine::TakeRoot(GameObject* object) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == object; });
  if (it == roots_.end()) return nullptr;
  auto owned = std::move(*it);
  roots_.erase(it);
  return owned;
}

// Brings a component's live state in line with its object and its own flag. Awake needs only an
// active object, so a disabled component gets it too, but not OnEnable.
void Engine::RefreshLive(Component& c) {
  GameObject& o = c.gameObject();
  bool objectActive = o.activeInHierarchy();
  if (objectActive && !c.awoken_ && !c.destroyed_) {
    // Set before the hook, because Awake may call SetEnabled and come back in here.
    c.awoken_ = true;
    c.Awake();
  }
  // Activity is asked again, since Awake may have switched the object off.
  bool shouldLive = o.activeInHierarchy() && c.enabled_ && !c.destroyed_;
  if (shouldLive && !c.live_) {
    MakeLive(c);
  } else if (!shouldLive && c.live_) {
    MakeNotLive(c);
  }
}

// All bookkeeping is done before OnEnable, so a hook that disables the component at once finds a
// valid slot to clear.
void Engine::MakeLive(Component& c) {
  c.live_ = true;
  c.liveIndex_ = live_.size();
  live_.push_back(&c);
  for (std::size_t k = 0; k < hookUsers_.size(); ++k) {
    if (!(c.idleHooks_ & (1u << k))) hookUsers_[k].push_back(c.liveIndex_);
  }
  if (!c.started_) pendingStarts_.emplace_back(&c);
  c.OnEnable();
}

void Engine::MakeNotLive(Component& c) {
  c.live_ = false;
  if (c.liveIndex_ < live_.size() && live_[c.liveIndex_] == &c) {
    // The slot is emptied, not erased, to keep the other components' indices valid during a pass.
    live_[c.liveIndex_] = nullptr;
    ++liveHoles_;
  }
  c.OnDisable();
}

void Engine::Activate(GameObject& object) {
  std::size_t count = object.components_.size();
  // Components added by a hook lie beyond count and are not visited here; the second test covers
  // removals.
  for (std::size_t i = 0; i < count && i < object.components_.size(); ++i) {
    RefreshLive(*object.components_[i]);
    if (!object.activeInHierarchy()) return;  // a hook switched it off again
  }
  for (std::size_t i = 0; i < object.children_.size(); ++i) {
    GameObject& child = *object.children_[i];
    if (child.activeSelf_ && !child.constructing_) Activate(child);
    if (!object.activeInHierarchy()) return;
  }
}

void Engine::Deactivate(GameObject& object) {
  // Calls and routines end before any OnDisable runs.
  routines_.StopOwnedByObject(&object);
  delayedCalls_.CancelOwnedByObject(&object);
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (c.live_) MakeNotLive(c);
  }
  for (std::size_t i = 0; i < object.children_.size(); ++i) Deactivate(*object.children_[i]);
}

void Engine::Destroy(GameObject* object, float delay) {
  if (!object || object->destroyPending_) return;
  if (delay > 0.0f) {
    // destroyPending_ stays unset while the delay runs, so an earlier Destroy still works; the Ref
    // then turns null and the entry is dropped.
    delayedDestroys_.emplace_back(time_.gameTime + delay, Ref<GameObject>(object));
    return;
  }
  object->destroyPending_ = true;
  destroyQueue_.emplace_back(object);
}

void Engine::Destroy(Component* component) {
  if (!component || component->destroyPending_) return;
  component->destroyPending_ = true;
  componentDestroyQueue_.emplace_back(component);
}

void Engine::DestroyImmediate(GameObject* object) {
  if (object) DestroyNow(object);
}

void Engine::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  GameObject* root = object;
  while (root->parent_) root = root->parent_;
  root->surviveSceneLoad_ = true;
}

void Engine::RunDelayedDestroys() {
  for (auto& [due, ref] : delayedDestroys_) {
    if (ref && due <= time_.gameTime + 1e-6) {
      Destroy(ref.get());
      ref.Reset();
    }
  }
  std::erase_if(delayedDestroys_, [](const auto& d) { return !d.second; });
}

void Engine::RunDestructionPass() {
  // OnDestroy hooks may queue more, so this repeats until both queues are empty. An entry that
  // went with an earlier one has a null Ref.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    std::vector<Ref<Component>> components;
    components.swap(componentDestroyQueue_);
    for (auto& c : components) {
      if (c) DestroyComponentNow(c.get());
    }
    std::vector<Ref<GameObject>> objects;
    objects.swap(destroyQueue_);
    for (auto& o : objects) {
      if (o) DestroyNow(o.get());
    }
  }
}

void Engine::CallOnDestroy(GameObject& object) {
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (c.destroyed_) continue;
    // Set before the hook so that OnDestroy runs at most once; a component that never had Awake
    // gets none.
    c.destroyed_ = true;
    if (c.awoken_) c.OnDestroy();
  }
  for (std::size_t i = 0; i < object.children_.size(); ++i) CallOnDestroy(*object.children_[i]);
}

void Engine::DestroyNow(GameObject* object) {
  // A hook run by an object's teardown may ask to destroy it (or a child) again; the
  // teardown already in progress finishes the job.
  for (const GameObject* o = object; o; o = o->parent_) {
    // Ancestors are checked too, since tearing down a parent already covers its children.
    if (o->tearingDown_) return;
  }
  object->tearingDown_ = true;
  object->destroyPending_ = true;
  Deactivate(*object);
  CallOnDestroy(*object);
  // Stopped a second time, because OnDisable or OnDestroy may have started new ones.
  routines_.StopOwnedByObject(object);
  delayedCalls_.CancelOwnedByObject(object);
  // Ownership is taken out of the parent or the root list first, so the object has left the tree
  // when its destructor runs.
  std::unique_ptr<GameObject> owned =
      object->parent_ ? object->parent_->DetachChild(object) : TakeRoot(object);
  owned.reset();
}

void Engine::DestroyComponentNow(Component* c) {
  if (c->live_) MakeNotLive(*c);
  routines_.StopOwnedBy(c);
  delayedCalls_.CancelAll(c);
  if (!c->destroyed_) {
    c->destroyed_ = true;
    if (c->awoken_) c->OnDestroy();
  }
  auto& list = c->gameObject().components_;
  // This frees the component; c must not be used afterwards.
  std::erase_if(list, [&](const auto& p) { return p.get() == c; });
}

void Engine::CompactLive() {
  if (liveHoles_ > 0) {
    std::size_t w = 0;
    for (Component* c : live_) {
      if (!c) continue;
      c->liveIndex_ = w;
      live_[w++] = c;
    }
    live_.resize(w);
    liveHoles_ = 0;
    // Moving entries makes the hook lists wrong: in A, hole, B, component B goes from index 2 to
    // 1.
    hookUsersStale_ = true;
  }
  if (hookUsersStale_) RebuildHookUsers();
}

void Engine::RegisterScene(std::string name, std::function<void()> builder) {
  scenes_[std::move(name)] = std::move(builder);
}

// Only notes the name; the load happens at the end of the step, and the last valid request wins.
bool Engine::LoadScene(std::string_view name) {
  if (!scenes_.contains(name)) {
    Log::Write("Engine", "no scene named " + std::string(name));
    return false;
  }
  pendingScene_ = std::string(name);
  return true;
}

bool Engine::LoadSceneNow(std::string_view name) {
  if (!scenes_.contains(name)) {
    Log::Write("Engine", "no scene named " + std::string(name));
    return false;
  }
  ApplySceneLoad(std::string(name));
  return true;
}

void Engine::ApplySceneLoad(const std::string& name) {
  // Handles, since one leaving object's OnDestroy may destroy another.
  std::vector<Ref<GameObject>> leaving;
  for (const auto& r : roots_) {
    if (!r->surviveSceneLoad_) leaving.emplace_back(r.get());
  }
  for (auto& o : leaving) {
    if (o) DestroyNow(o.get());
  }
  activeScene_ = name;
  // Set before the builder runs, so objects made by it already see the new load time.
  time_.levelLoadTime = time_.gameTime;
  // Both callers have checked that the name is registered, so the lookup succeeds.
  auto it = scenes_.find(name);
  it->second();
}

void Engine::SendApplicationPause(bool paused) {
  ForEachLive([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Engine::SendApplicationQuit() {
  ForEachLive([](Component& c) { c.OnApplicationQuit(); });
}

}  // namespace engine
