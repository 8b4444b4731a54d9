#pragma once
// What every builder of the online screen's pieces uses: a part built switched off, a handler
// that calls a component only while it still exists, the screen's two kinds of text and the
// anchors its models stand on.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class RichLabel;
class TextMesh;
}  // namespace engine

namespace online_build {

// The dark brown the online panels print in.
inline constexpr engine::Color kInk = engine::Color::FromBytes(70, 52, 40);

inline engine::GameObject* Inactive(engine::GameObject* object) {
  object->SetActive(false);
  return object;
}

template <class T>
std::function<void()> Call(T& target, void (T::*method)()) {
  engine::Ref<T> ref(target);
  return [ref, method] {
    if (ref) (ref.get()->*method)();
  };
}

engine::RichLabel* Label(engine::GameObject& parent, const std::string& name, const std::string& text, int size,
                         engine::Vector3 at, int order, engine::Color color = kInk);

// An empty text mesh at `at`, in the character size every online text uses.
engine::TextMesh* Mesh(engine::GameObject& parent, const std::string& name, int size, engine::Vector3 at, int order,
                       engine::Color color = kInk);

// The models are made at local scale 1 and stand about 2 units tall on their anchor's origin:
// `scale` sizes them for the design frame, where a unit is a pixel.
engine::GameObject* Anchor(engine::GameObject& parent, const std::string& name, engine::Vector3 at, float scale = 1);

}  // namespace online_build
