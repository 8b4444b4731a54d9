#pragma once
#include <functional>

#include "engine/tween/TweenArgs.h"
#include "engine/tween/TweenBuilder.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

// The tween front door on the current engine. Two ways to launch:
//   Tween::ScaleTo(panel, {1, 1, 1}, Axes::XY).Time(0.5f).Ease(EaseType::easeOutBack).IgnoreTimeScale();
//   Tween::ScaleTo(panel, TweenArgs::Hash({"x", 1, "y", 1, "time", 0.5f, "easetype", EaseType::easeOutBack,
//                                          "ignoretimescale", true, "oncomplete", "OpenComplete",
//                                          "oncompletetarget", this}));
// A callback given as a text is a message sent to its target object (by default the animated
// object) through GameObject::SendMessage, with its "...params" value as the argument; a value
// tween's "onupdate" message carries the current value instead. Defaults: 1 s, no delay,
// Easing::kDefault, no loop, game time; moves and rotations in the world unless "islocal".
class Tween {
 public:
  static TweenSystem& System();

  static TweenBuilder MoveTo(GameObject& o, Vector3 to, Axes axes = Axes::All) { return System().MoveTo(o, to, axes); }
  static TweenBuilder MoveFrom(GameObject& o, Vector3 from, Axes axes = Axes::All) {
    return System().MoveFrom(o, from, axes);
  }
  static TweenBuilder MoveBy(GameObject& o, Vector3 amount, Axes axes = Axes::All) {
    return System().MoveBy(o, amount, axes);
  }
  static TweenBuilder ScaleTo(GameObject& o, Vector3 to, Axes axes = Axes::All) {
    return System().ScaleTo(o, to, axes);
  }
  static TweenBuilder ScaleBy(GameObject& o, Vector3 factor, Axes axes = Axes::All) {
    return System().ScaleBy(o, factor, axes);
  }
  static TweenBuilder RotateTo(GameObject& o, Vector3 degrees, Axes axes = Axes::All) {
    return System().RotateTo(o, degrees, axes);
  }
  static TweenBuilder RotateBy(GameObject& o, Vector3 degrees, Axes axes = Axes::All) {
    return System().RotateBy(o, degrees, axes);
  }
  static TweenBuilder ColorTo(GameObject& o, std::function<Color()> get, std::function<void(Color)> set, Color to) {
    return System().ColorTo(o, ColorAccess{std::move(get), std::move(set)}, to);
  }
  static TweenBuilder ValueTo(GameObject* owner, float from, float to, std::function<void(float)> onValue) {
    return System().ValueTo(owner, from, to, std::move(onValue));
  }
  static TweenBuilder ValueTo(GameObject* owner, Vector3 from, Vector3 to, std::function<void(Vector3)> onValue) {
    return System().ValueTo(owner, from, to, std::move(onValue));
  }
  static TweenBuilder ValueTo(GameObject* owner, Color from, Color to, std::function<void(Color)> onValue) {
    return System().ValueTo(owner, from, to, std::move(onValue));
  }

  // Argument-table launches. Each gives an empty builder when nothing was launched (an
  // invalid table, a missing object, nothing to animate), after a log line.
  static TweenBuilder MoveTo(GameObject* o, const TweenArgs& args);
  static TweenBuilder MoveFrom(GameObject* o, const TweenArgs& args);
  static TweenBuilder MoveBy(GameObject* o, const TweenArgs& args);
  static TweenBuilder ScaleTo(GameObject* o, const TweenArgs& args);
  static TweenBuilder ScaleFrom(GameObject* o, const TweenArgs& args);
  static TweenBuilder ScaleBy(GameObject* o, const TweenArgs& args);
  static TweenBuilder ScaleAdd(GameObject* o, const TweenArgs& args);
  // "amount" and "x"/"y"/"z" in degrees.
  static TweenBuilder RotateTo(GameObject* o, const TweenArgs& args);
  static TweenBuilder RotateFrom(GameObject* o, const TweenArgs& args);
  static TweenBuilder RotateBy(GameObject* o, const TweenArgs& args);
  static TweenBuilder ShakePosition(GameObject* o, const TweenArgs& args);
  static TweenBuilder ShakeRotation(GameObject* o, const TweenArgs& args);
  static TweenBuilder ShakeScale(GameObject* o, const TweenArgs& args);
  // "color", or "r"/"g"/"b"/"a"; the colour is found through the system's colour resolvers.
  static TweenBuilder ColorTo(GameObject* o, const TweenArgs& args);
  // "from" and "to" as floats, vectors or colours.
  static TweenBuilder ValueTo(GameObject* o, const TweenArgs& args);

  static void Stop(const GameObject& o, bool includeChildren = false) { System().Stop(o, includeChildren); }
  static void Stop(const GameObject& o, TweenKind kind) { System().Stop(o, kind); }
  static void StopAll() { System().StopAll(); }
  static int Count(const GameObject& o) { return System().Count(o); }
  static int Count(const GameObject& o, TweenKind kind) { return System().Count(o, kind); }
};

}  // namespace engine
