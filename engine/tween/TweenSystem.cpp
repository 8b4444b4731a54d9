/*
 * Owns the running tweens and advances them once per frame. A launch only queues a tween and hands
 * back a builder holding its id; the first Advance comes in a later pass, which leaves time to
 * change its settings. Stopping sets a flag, and Compact later removes flagged tweens from both
 * the owning vector and the id map. Callbacks may launch or stop tweens in the middle of a pass,
 * and the stepping_ flag, the fixed count and the delayed removal exist for that.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"

namespace engine {
namespace {

// Binary 1111, one bit for each of the four channels.
constexpr uint8_t kAllColorChannels = 15;

// A vector fills the first three channels and leaves the fourth at 0.
TweenChannels Channels(Vector3 v) { return {v.x, v.y, v.z, 0.0f}; }
TweenChannels Channels(Color c) { return {c.r, c.g, c.b, c.a}; }
Vector3 AsVector(const TweenChannels& c) { return {c[0], c[1], c[2]}; }
Color AsColor(const TweenChannels& c) { return {c[0], c[1], c[2], c[3]}; }

}  // namespace

TweenSystem& TweenSystem::Of(Engine& engine) {
  if (auto* system = engine.GetSystem<TweenSystem>()) return *system;
  return *engine.AddSystem(std::make_unique<TweenSystem>(engine));
}

void TweenSystem::AfterLateUpdate() {
  const TimeState& t = engine_->time();
  Step(t.deltaTime, t.unscaledDeltaTime);
}

// Tweens launched by callbacks during the pass begin on the next one.
void TweenSystem::Step(float gameDeltaTime, float realDeltaTime) {
  // While this is set, StopWhere only flags tweens; removing them would shift the vector under
  // this loop and could free the tween whose callback is running.
  stepping_ = true;
  // Taken once, so tweens appended by callbacks lie beyond the end of this pass. The append may
  // reallocate the vector, but the reference below stays valid because each tween has its own heap
  // allocation.
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    ActiveTween& tween = *tweens_[i];
    if (tween.stopped) continue;
    // The bound flag tells a tween whose object is gone, which must end, from one launched without
    // an object, which runs on.
    if (tween.bound) {
      GameObject* object = tween.object.get();
      if (!object) {
        tween.stopped = true;
        continue;
      }
      // An inactive object pauses its tween: no time is passed to it, so it carries on from the
      // same point once the object is active again.
      if (!object->activeInHierarchy()) continue;
    }
    // A true result means the tween is finished; it is flagged here and removed with the others
    // after the loop.
    if (tween.Advance(tween.ignoreTimeScale ? realDeltaTime : gameDeltaTime)) tween.stopped = true;
  }
  stepping_ = false;
  Compact();
}

// Ids start at 1, so the 0 of an empty builder never matches a tween. The vector owns the tween
// and byId_ holds a plain pointer to it, so an entry must leave both together, as Compact does.
TweenBuilder TweenSystem::Launch(GameObject* object, TweenKind kind, TweenMode mode, TweenChannels value,
                                 uint8_t mask) {
  auto tween = std::make_unique<ActiveTween>();
  tween->id = nextId_++;
  tween->object = object;
  tween->bound = object != nullptr;
  tween->kind = kind;
  tween->mode = mode;
  tween->value = value;
  tween->mask = mask;
  // Read before the move below, which leaves the local pointer null.
  const uint64_t id = tween->id;
  byId_[id] = tween.get();
  tweens_.push_back(std::move(tween));
  return TweenBuilder(this, id);
}

// The Axes value is used directly as the channel mask, so its bits must line up with the x, y, z
// order of Channels.
TweenBuilder TweenSystem::LaunchTransform(GameObject& object, TweenKind kind, TweenMode mode, Vector3 value,
                                          Axes axes) {
  return Launch(&object, kind, mode, Channels(value), static_cast<uint8_t>(axes));
}

TweenBuilder TweenSystem::MoveTo(GameObject& o, Vector3 to, Axes axes) {
  return LaunchTransform(o, TweenKind::Position, TweenMode::To, to, axes);
}
TweenBuilder TweenSystem::MoveFrom(GameObject& o, Vector3 from, Axes axes) {
  return LaunchTransform(o, TweenKind::Position, TweenMode::From, from, axes);
}
TweenBuilder TweenSystem::MoveBy(GameObject& o, Vector3 amount, Axes axes) {
  return LaunchTransform(o, TweenKind::Position, TweenMode::Add, amount, axes);
}
TweenBuilder TweenSystem::ScaleTo(GameObject& o, Vector3 to, Axes axes) {
  return LaunchTransform(o, TweenKind::Scale, TweenMode::To, to, axes);
}
TweenBuilder TweenSystem::ScaleFrom(GameObject& o, Vector3 from, Axes axes) {
  return LaunchTransform(o, TweenKind::Scale, TweenMode::From, from, axes);
}
TweenBuilder TweenSystem::ScaleBy(GameObject& o, Vector3 factor, Axes axes) {
  return LaunchTransform(o, TweenKind::Scale, TweenMode::Multiply, factor, axes);
}
TweenBuilder TweenSystem::ScaleAdd(GameObject& o, Vector3 amount, Axes axes) {
  return LaunchTransform(o, TweenKind::Scale, TweenMode::Add, amount, axes);
}
TweenBuilder TweenSystem::RotateTo(GameObject& o, Vector3 degrees, Axes axes) {
  return LaunchTransform(o, TweenKind::Rotation, TweenMode::To, degrees, axes);
}
TweenBuilder TweenSystem::RotateFrom(GameObject& o, Vector3 degrees, Axes axes) {
  return LaunchTransform(o, TweenKind::Rotation, TweenMode::From, degrees, axes);
}
TweenBuilder TweenSystem::RotateBy(GameObject& o, Vector3 degrees, Axes axes) {
  return LaunchTransform(o, TweenKind::Rotation, TweenMode::Add, degrees, axes);
}
TweenBuilder TweenSystem::ShakePosition(GameObject& o, Vector3 amount, Axes axes) {
  return LaunchTransform(o, TweenKind::Position, TweenMode::Shake, amount, axes);
}
TweenBuilder TweenSystem::ShakeRotation(GameObject& o, Vector3 degrees, Axes axes) {
  return LaunchTransform(o, TweenKind::Rotation, TweenMode::Shake, degrees, axes);
}
TweenBuilder TweenSystem::ShakeScale(GameObject& o, Vector3 amount, Axes axes) {
  return LaunchTransform(o, TweenKind::Scale, TweenMode::Shake, amount, axes);
}

// Wraps the typed colour functions in channel-based ones. Find cannot give null here, as the tween
// was added just before and nothing has stopped it. An empty getter reads as white and an empty
// setter drops the value.
TweenBuilder TweenSystem::ColorTo(GameObject& object, ColorAccess access, Color to) {
  TweenBuilder b = Launch(&object, TweenKind::Color, TweenMode::To, Channels(to), kAllColorChannels);
  ActiveTween* t = Find(b.id());
  t->get = [get = std::move(access.get)] { return Channels(get ? get() : Color::white()); };
  t->set = [set = std::move(access.set)](const TweenChannels& c) {
    if (set) set(AsColor(c));
  };
  return b;
}

// The colour goes into the same value slot as a target would; switching the mode afterwards works
// because the tween has not advanced yet.
TweenBuilder TweenSystem::ColorFrom(GameObject& object, ColorAccess access, Color from) {
  TweenBuilder b = ColorTo(object, std::move(access), from);
  Find(b.id())->mode = TweenMode::From;
  return b;
}

// There is no getter to read a start value from, so the start is stored explicitly. Only channel 0
// is used, hence the mask of 1. A null owner gives an unbound tween.
TweenBuilder TweenSystem::ValueTo(GameObject* owner, float from, float to, std::function<void(float)> onValue) {
  TweenBuilder b = Launch(owner, TweenKind::Value, TweenMode::To, {to, 0, 0, 0}, 1);
  ActiveTween* t = Find(b.id());
  t->explicitFrom = TweenChannels{from, 0, 0, 0};
  t->set = [f = std::move(onValue)](const TweenChannels& c) {
    if (f) f(c[0]);
  };
  return b;
}

TweenBuilder TweenSystem::ValueTo(GameObject* owner, Vector3 from, Vector3 to, std::function<void(Vector3)> onValue) {
  TweenBuilder b = Launch(owner, TweenKind::Value, TweenMode::To, Channels(to), static_cast<uint8_t>(Axes::All));
  ActiveTween* t = Find(b.id());
  t->explicitFrom = Channels(from);
  t->set = [f = std::move(onValue)](const TweenChannels& c) {
    if (f) f(AsVector(c));
  };
  return b;
}

TweenBuilder TweenSystem::ValueTo(GameObject* owner, Color from, Color to, std::function<void(Color)> onValue) {
  TweenBuilder b = Launch(owner, TweenKind::Value, TweenMode::To, Channels(to), kAllColorChannels);
  ActiveTween* t = Find(b.id());
  t->explicitFrom = Channels(from);
  t->set = [f = std::move(onValue)](const TweenChannels& c) {
    if (f) f(AsColor(c));
  };
  return b;
}

void TweenSystem::AddColorResolver(std::function<std::optional<ColorAccess>(GameObject&)> resolver) {
  colorResolvers_.push_back(std::move(resolver));
}

// Asks the resolvers in the order they were added, so an earlier one takes precedence over later
// ones for the same object.
std::optional<ColorAccess> TweenSystem::ResolveColor(GameObject& object) const {
  for (const auto& resolve : colorResolvers_) {
    if (auto access = resolve(object)) return access;
  }
  return std::nullopt;
}

// Flags the matches, and removes them at once only outside a pass. During a pass, a flagged tween
// further along is skipped when the loop reaches it, and Step does the removal at the end.
template <class Pred>
void TweenSystem::StopWhere(Pred pred) {
  for (auto& t : tweens_) {
    if (!t->stopped && pred(*t)) t->stopped = true;
  }
  if (!stepping_) Compact();
}

// The null check leaves out tweens without a live object, so a value tween with no owner is not
// touched here.
void TweenSystem::Stop(const GameObject& object, bool includeChildren) {
  StopWhere([&](const ActiveTween& t) {
    const GameObject* o = t.object.get();
    return o && (o == &object || (includeChildren && o->IsChildOf(object)));
  });
}

void TweenSystem::Stop(const GameObject& object, TweenKind kind) {
  StopWhere([&](const ActiveTween& t) { return t.kind == kind && t.object.get() == &object; });
}

// The counter goes up even when no tween is running.
void TweenSystem::StopAll() {
  ++stopAllCalls_;
  StopWhere([](const ActiveTween&) { return true; });
}

void TweenSystem::StopById(uint64_t id) {
  StopWhere([id](const ActiveTween& t) { return t.id == id; });
}

// Stopped tweens can stay in the vector until the pass ends, so they are left out to keep the
// count right inside callbacks.
int TweenSystem::Count(const GameObject& object) const {
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [&](const auto& t) {
    return !t->stopped && t->object.get() == &object;
  }));
}

int TweenSystem::Count(const GameObject& object, TweenKind kind) const {
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [&](const auto& t) {
    return !t->stopped && t->kind == kind && t->object.get() == &object;
  }));
}

int TweenSystem::Count() const {
  return static_cast<int>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->stopped; }));
}

// A stopped tween keeps its map entry until Compact runs, so the flag is checked as well as the
// id.
ActiveTween* TweenSystem::Find(uint64_t id) const {
  auto it = byId_.find(id);
  return it != byId_.end() && !it->second->stopped ? it->second : nullptr;
}

// The stable partition keeps the survivors in launch order, which is also their update order: A, B
// (stopped), C becomes A, C, B and then B goes. The map entries are erased first, while the ids
// can still be read.
void TweenSystem::Compact() {
  auto dead = std::stable_partition(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->stopped; });
  for (auto it = dead; it != tweens_.end(); ++it) byId_.erase((*it)->id);
  tweens_.erase(dead, tweens_.end());
}

}  // namespace engine
