/*
 * Starts tweens from loosely typed named arguments. Each public method checks its input, works out
 * a target, launches it on the tween system of the current engine, and then lets ApplyCommon put
 * the optional settings on the returned builder. The vector methods share LaunchVector and differ
 * in the argument key and the system method they pass; ColorTo and ValueTo find their targets
 * themselves. When a launch is not possible the result is an empty builder, with a log line unless
 * the arguments were already invalid.
 */
#include "engine/tween/Tween.h"

#include <cctype>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kTag = "Tween";

struct VectorTarget {
  Vector3 value;
  Axes axes;
};

// A whole vector under `wholeKey`, or any of "x", "y", "z" (the others left alone).
std::optional<VectorTarget> ReadVector(const TweenArgs& args, std::string_view wholeKey) {
  // The whole vector wins; single axes are not looked at when it is present.
  if (auto v = args.Vector(wholeKey)) return VectorTarget{*v, Axes::All};
  Vector3 v;
  uint8_t mask = 0;
  // The bits match Axes: "x" and "z" together give 1 | 4 = 5, which is Axes::XZ. An axis given as
  // 0 still sets its bit, so it is animated to 0 rather than left alone.
  if (auto x = args.Float("x")) v.x = *x, mask |= 1;
  if (auto y = args.Float("y")) v.y = *y, mask |= 2;
  if (auto z = args.Float("z")) v.z = *z, mask |= 4;
  if (mask == 0) return std::nullopt;
  return VectorTarget{v, static_cast<Axes>(mask)};
}

std::optional<EaseType> ReadEase(const TweenArgs& args) {
  const TweenValue* v = args.Find("easetype");
  // No result means the builder keeps its own ease. An unknown name is logged and then treated the
  // same way, so the tween still runs.
  if (!v) return std::nullopt;
  if (const EaseType* e = v->As<EaseType>()) return *e;
  if (const std::string* name = v->As<std::string>()) {
    if (auto e = Easing::FromName(*name)) return e;
    Log::Write(kTag, "Tween Error: unknown ease type " + *name);
  }
  return std::nullopt;
}

std::optional<LoopType> ReadLoop(const TweenArgs& args) {
  const TweenValue* v = args.Find("looptype");
  if (!v) return std::nullopt;
  if (const LoopType* l = v->As<LoopType>()) return *l;
  const std::string* name = v->As<std::string>();
  if (!name) return std::nullopt;
  std::string lower;
  // Lowering the case first lets "PingPong" and "pingpong" both match.
  for (char c : *name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower == "none") return LoopType::None;
  if (lower == "loop") return LoopType::Loop;
  if (lower == "pingpong") return LoopType::PingPong;
  Log::Write(kTag, "Tween Error: unknown loop type " + *name);
  return std::nullopt;
}

// A callable is called as is; a text is a message to the target object.
std::function<void()> ReadCallback(const TweenArgs& args, const std::string& name, GameObject* animated) {
  const TweenValue* v = args.Find(name);
  if (!v) return {};
  if (const auto* call = v->As<TweenValue::Callback>()) return *call;
  const std::string* message = v->As<std::string>();
  if (!message) return {};
  // The receiver can be redirected: for "onstart" the key is "onstarttarget". Otherwise the
  // message goes to the animated object.
  GameObject* target = args.Object(name + "target");
  Ref<GameObject> receiver = target ? target : animated;
  const TweenValue* params = args.Find(name + "params");
  std::any argument = params ? params->ToAny() : std::any{};
  // Everything is captured by value because the callback runs long after the arguments may be
  // gone. The Ref is asked again at each call, so a receiver destroyed in the meantime is skipped
  // without a message.
  return [receiver, text = *message, argument] {
    if (GameObject* r = receiver.get(); r && !r->SendMessage(text, argument)) {
      Log::Write(kTag, "Tween: no receiver for " + text + " on " + r->name());
    }
  };
}

// Settings that are absent are not touched, so whatever the launch put on the builder stands. The
// callbacks are tested for the same reason: an empty one is never passed on.
void ApplyCommon(TweenBuilder& b, GameObject* o, const TweenArgs& args) {
  if (auto t = args.Float("time")) b.Time(*t);
  if (auto s = args.Float("speed")) b.Speed(*s);
  if (auto d = args.Float("delay")) b.Delay(*d);
  if (auto e = ReadEase(args)) b.Ease(*e);
  if (auto l = ReadLoop(args)) b.Loop(*l);
  if (auto local = args.Flag("islocal")) b.Local(*local);
  if (auto ignore = args.Flag("ignoretimescale")) b.IgnoreTimeScale(*ignore);
  if (auto f = ReadCallback(args, "onstart", o)) b.OnStart(std::move(f));
  if (auto f = ReadCallback(args, "onupdate", o)) b.OnUpdate(std::move(f));
  if (auto f = ReadCallback(args, "oncomplete", o)) b.OnComplete(std::move(f));
}

bool Usable(GameObject* o, const TweenArgs& args, std::string_view what) {
  // Invalid arguments end the launch without a log line here, unlike a missing object.
  if (!args.valid()) return false;
  if (!o) {
    Log::Write(kTag, std::string("Tween Error: ") + std::string(what) + " needs an object");
    return false;
  }
  return true;
}

using VectorLaunch = TweenBuilder (TweenSystem::*)(GameObject&, Vector3, Axes);

TweenBuilder LaunchVector(GameObject* o, const TweenArgs& args, std::string_view wholeKey, VectorLaunch launch,
                          std::string_view what) {
  if (!Usable(o, args, what)) return {};
  auto target = ReadVector(args, wholeKey);
  if (!target) {
    Log::Write(kTag, std::string("Tween Error: ") + std::string(what) + " has nothing to animate");
    return {};
  }
  // The tween is launched before its settings are known. That works because it reads its start
  // values in its first Advance or later, by which time the builder has been filled in. The
  // brackets are needed, as a call binds tighter than the member pointer operator.
  TweenBuilder b = (Tween::System().*launch)(*o, target->value, target->axes);
  ApplyCommon(b, o, args);
  return b;
}

// A value tween's "onupdate" carries the value: a callable of it, or a message with it.
template <class T, class Callable>
std::function<void(T)> ValueReceiver(const TweenArgs& args, GameObject* o) {
  const TweenValue* v = args.Find("onupdate");
  if (!v) return {};
  if (const auto* call = v->As<Callable>()) return *call;
  // The value itself is the message argument, so "onupdateparams" is not read for these tweens.
  const std::string* message = v->As<std::string>();
  if (!message) return {};
  GameObject* target = args.Object("onupdatetarget");
  Ref<GameObject> receiver = target ? target : o;
  return [receiver, text = *message](T value) {
    if (GameObject* r = receiver.get()) r->SendMessage(text, std::any(value));
  };
}

template <class T, class Callable>
TweenBuilder LaunchValue(GameObject* o, const TweenArgs& args, T from, T to) {
  TweenBuilder b = Tween::System().ValueTo(o, from, to, ValueReceiver<T, Callable>(args, o));
  TweenArgs rest = args;
  // ValueReceiver has already taken "onupdate". Left in place, a message name would be picked up
  // again by ApplyCommon and sent a second time each frame, without the value. The work is done on
  // a copy because the caller's arguments are const.
  rest.Set("onupdate", TweenValue());
  ApplyCommon(b, o, rest);
  return b;
}

}  // namespace

// Looked up at each call, so a launch goes to whichever engine is current at that moment.
TweenSystem& Tween::System() { return TweenSystem::Of(Engine::Current()); }

TweenBuilder Tween::MoveTo(GameObject* o, const TweenArgs& args) {
  return LaunchVector(o, args, "position", &TweenSystem::MoveTo, "MoveTo");
}
TweenBuilder Tween::MoveFrom(GameObject* o, const TweenArgs& args) {
  return LaunchVector(o, args, "position", &TweenSystem::MoveFrom, "MoveFrom");
}
// Relative motions and shakes read "amount" where the absolute ones read a key named after the
// property; single axes work for both.
TweenBuilder Tween::MoveBy(GameObject* o, const TweenArgs& args) {
  return LaunchVector(o, args, "amount", &TweenSystem::MoveBy, "MoveBy");
}
TweenBuilder Tween::ScaleTo(GameObject* o, const TweenArgs& args) {
  return LaunchVector(o, args, "scale", &TweenSystem::ScaleTo, "ScaleTo");
}
TweenBuilder Tween::ScaleFrom(GameObject* o, const TweenArgs& args) {
  return LaunchVector(o, args, "scale", &TweenSystem::ScaleFrom, "ScaleFrom");
}
TweenBuilder Tween::ScaleBy(GameObject* o, const TweenArgs& args) {
  return LaunchVector(o, args, "amount", &TweenSystem::ScaleBy, "ScaleBy");
}
TweenBuilder Tween::ScaleAdd(GameObject* o, const TweenArgs& args) {
  return LaunchVector(o, args, "amount", &TweenSystem::ScaleAdd, "ScaleAdd");
}
TweenBuilder Tween::RotateTo(GameObject* o, const TweenArgs& args) {
  return LaunchVector(o, args, "rotation", &TweenSystem::RotateTo, "RotateTo");
}
TweenBuilder Tween::RotateFrom(GameObject* o, const TweenArgs& args) {
  return LaunchVector(o, args, "rotation", &TweenSystem::RotateFrom, "RotateFrom");
}
TweenBuilder Tween::RotateBy(GameObject* o, const TweenArgs& args) {
  return LaunchVector(o, args, "amount", &TweenSystem::RotateBy, "RotateBy");
}
TweenBuilder Tween::ShakePosition(GameObject* o, const TweenArgs& args) {
  return LaunchVector(o, args, "amount", &TweenSystem::ShakePosition, "ShakePosition");
}
TweenBuilder Tween::ShakeRotation(GameObject* o, const TweenArgs& args) {
  return LaunchVector(o, args, "amount", &TweenSystem::ShakeRotation, "ShakeRotation");
}
TweenBuilder Tween::ShakeScale(GameObject* o, const TweenArgs& args) {
  return LaunchVector(o, args, "amount", &TweenSystem::ShakeScale, "ShakeScale");
}

TweenBuilder Tween::ColorTo(GameObject* o, const TweenArgs& args) {
  if (!Usable(o, args, "ColorTo")) return {};
  auto access = System().ResolveColor(*o);
  if (!access) {
    Log::Write(kTag, "Tween Error: ColorTo finds no colour on " + o->name());
    return {};
  }
  // The present colour is the base, so channels that are not named keep their value: "a" = 0 alone
  // fades out without changing the hue. It is read now, not when the delay is over.
  Color to = access->get ? access->get() : Color::white();
  if (auto c = args.ColorValue("color")) to = *c;
  // Single channels come after "color" and override it: a red "color" with "a" = 0.5 gives red at
  // half alpha.
  if (auto r = args.Float("r")) to.r = *r;
  if (auto g = args.Float("g")) to.g = *g;
  if (auto bl = args.Float("b")) to.b = *bl;
  if (auto a = args.Float("a")) to.a = *a;
  // The accessors are moved away here, so the base colour has to be read before this point.
  TweenBuilder b = System().ColorTo(*o, std::move(*access), to);
  ApplyCommon(b, o, args);
  return b;
}

TweenBuilder Tween::ValueTo(GameObject* o, const TweenArgs& args) {
  if (!Usable(o, args, "ValueTo")) return {};
  // Both ends must be readable as the same type, tried as number, vector and then colour. A number
  // "from" with a vector "to" matches none of them and ends in the error below.
  if (auto from = args.Float("from"), to = args.Float("to"); from && to) {
    return LaunchValue<float, TweenValue::FloatCallback>(o, args, *from, *to);
  }
  if (auto from = args.Vector("from"), to = args.Vector("to"); from && to) {
    return LaunchValue<Vector3, TweenValue::Vector3Callback>(o, args, *from, *to);
  }
  if (auto from = args.ColorValue("from"), to = args.ColorValue("to"); from && to) {
    return LaunchValue<Color, TweenValue::ColorCallback>(o, args, *from, *to);
  }
  Log::Write(kTag, "Tween Error: ValueTo needs \"from\" and \"to\" of one type");
  return {};
}

}  // namespace engine
