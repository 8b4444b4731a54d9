#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/ActiveTween.h"
#include "engine/tween/TweenBuilder.h"

namespace engine {

class Engine;

// How a colour tween reads and writes the colour of whatever draws an object.
struct ColorAccess {
  std::function<Color()> get;
  std::function<void(Color)> set;
};

// Runs every tween once a frame, after the late hooks. Each launch returns a builder for
// time, ease, loop and callbacks. Install it with `TweenSystem::Of(engine)` before the first
// frame (the app does so at start-up).
class TweenSystem : public EngineSystem {
 public:
  explicit TweenSystem(Engine& engine) : engine_(&engine) {}
  // The engine's tween system, added on first use.
  static TweenSystem& Of(Engine& engine);

  void AfterLateUpdate() override;
  // One pass with the given game and real frame times.
  void Step(float gameDeltaTime, float realDeltaTime);

  TweenBuilder MoveTo(GameObject& object, Vector3 to, Axes axes = Axes::All);
  TweenBuilder MoveFrom(GameObject& object, Vector3 from, Axes axes = Axes::All);
  TweenBuilder MoveBy(GameObject& object, Vector3 amount, Axes axes = Axes::All);
  TweenBuilder ScaleTo(GameObject& object, Vector3 to, Axes axes = Axes::All);
  TweenBuilder ScaleFrom(GameObject& object, Vector3 from, Axes axes = Axes::All);
  // Multiplies the scale by `factor`.
  TweenBuilder ScaleBy(GameObject& object, Vector3 factor, Axes axes = Axes::All);
  TweenBuilder ScaleAdd(GameObject& object, Vector3 amount, Axes axes = Axes::All);
  // Euler angles in degrees, eased as numbers: from 0 to 1080 is three whole turns.
  TweenBuilder RotateTo(GameObject& object, Vector3 degrees, Axes axes = Axes::All);
  TweenBuilder RotateFrom(GameObject& object, Vector3 degrees, Axes axes = Axes::All);
  TweenBuilder RotateBy(GameObject& object, Vector3 degrees, Axes axes = Axes::All);
  // Random offsets up to `amount`, dying away to the start value.
  TweenBuilder ShakePosition(GameObject& object, Vector3 amount, Axes axes = Axes::All);
  TweenBuilder ShakeRotation(GameObject& object, Vector3 degrees, Axes axes = Axes::All);
  TweenBuilder ShakeScale(GameObject& object, Vector3 amount, Axes axes = Axes::All);
  TweenBuilder ColorTo(GameObject& object, ColorAccess access, Color to);
  TweenBuilder ColorFrom(GameObject& object, ColorAccess access, Color from);
  // Plain values reported to `onValue` each frame; `owner` may be null (then the tween
  // belongs to no object and only StopAll or its builder stops it).
  TweenBuilder ValueTo(GameObject* owner, float from, float to, std::function<void(float)> onValue);
  TweenBuilder ValueTo(GameObject* owner, Vector3 from, Vector3 to, std::function<void(Vector3)> onValue);
  TweenBuilder ValueTo(GameObject* owner, Color from, Color to, std::function<void(Color)> onValue);

  // Colour sources that sprites, labels and renderers register, so a colour tween by
  // arguments can find what to colour; the first that answers wins.
  void AddColorResolver(std::function<std::optional<ColorAccess>(GameObject&)> resolver);
  std::optional<ColorAccess> ResolveColor(GameObject& object) const;

  // Stops without completion callbacks.
  void Stop(const GameObject& object, bool includeChildren = false);
  void Stop(const GameObject& object, TweenKind kind);
  void StopAll();
  void StopById(uint64_t id);
  int Count(const GameObject& object) const;
  int Count(const GameObject& object, TweenKind kind) const;
  int Count() const;
  int stopAllCalls() const { return stopAllCalls_; }

  ActiveTween* Find(uint64_t id) const;

 private:
  TweenBuilder Launch(GameObject* object, TweenKind kind, TweenMode mode, TweenChannels value, uint8_t mask);
  TweenBuilder LaunchTransform(GameObject& object, TweenKind kind, TweenMode mode, Vector3 value, Axes axes);
  void Compact();
  template <class Pred>
  void StopWhere(Pred pred);

  Engine* engine_;
  std::vector<std::unique_ptr<ActiveTween>> tweens_;
  std::unordered_map<uint64_t, ActiveTween*> byId_;
  std::vector<std::function<std::optional<ColorAccess>(GameObject&)>> colorResolvers_;
  uint64_t nextId_ = 1;
  bool stepping_ = false;
  int stopAllCalls_ = 0;
};

}  // namespace engine
