/*
 * Gives render tests an engine that draws into memory, with helpers to place cameras, take a frame
 * and compare colours. The fixture hands its render system to the engine and keeps only a plain
 * pointer to it, which is good for as long as the engine lives. A test adds its cameras and
 * drawables after building the fixture, then calls Frame, which steps the engine once and returns
 * the picture of that step.
 */
#pragma once
#include <string>
#include "engine/core/BuildPaths.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Drawable.h"
#include "engine/render/Image.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"

namespace engine::testing {

// A flat square drawable of a given half size, facing a camera that looks along +z.
class SquareDrawable : public Component, public Drawable {
 public:
  SquareDrawable(float halfSize, Color color, int order = 0) : half_(halfSize), color_(color), order_(order) {}
  // Covers a drawable destroyed without OnDisable, so the render system is not left pointing at a
  // dead object.
  ~SquareDrawable() override { RenderSystem::Unregister(*this); }
  void OnEnable() override { RenderSystem::Register(*this); }
  void OnDisable() override { RenderSystem::Unregister(*this); }
  GameObject& drawableObject() const override { return gameObject(); }
  int sortingOrder() const override { return order_; }
  void Draw(Canvas& canvas) override {
    // Corners run clockwise from the top left as the camera sees them. Only the position is used;
    // rotation and scale have no effect.
    Vector3 p = transform().position();
    canvas.FillQuad({p + Vector3(-half_, half_, 0), p + Vector3(half_, half_, 0), p + Vector3(half_, -half_, 0),
                     p + Vector3(-half_, -half_, 0)},
                    color_);
  }

 private:
  float half_;
  Color color_;
  int order_;
};

// An engine with an offscreen renderer of the given screen size.
struct RenderFixture {
  explicit RenderFixture(int width = 750, int height = 1334)
      : render(engine.AddSystem(std::make_unique<RenderSystem>(engine, std::make_unique<OffscreenBackend>(width, height)))) {}

  Camera* AddCamera(const std::string& name, Vector3 position, bool orthographic) {
    GameObject* o = GameObject::Create(name);
    o->transform().SetPosition(position);
    Camera* c = o->AddComponent<Camera>();
    c->SetOrthographic(orthographic);
    c->SetBackgroundColor(Color::black());
    return c;
  }

  Image Frame() {
    // Moves time on by a sixtieth of a second too, so two calls can differ when something is
    // animated.
    engine.Step(1.0f / 60.0f);
    return render->lastFrame();
  }

  // Must stay above render: members are initialised in declaration order, and render's initialiser
  // calls AddSystem on this engine.
  Engine engine;
  RenderSystem* render;
};

inline bool SameColor(Color a, Color b) { return a.ToRGBA32() == b.ToRGBA32(); }

inline std::string OutputPath(const std::string& file) {
  return std::string(engine::BuildPaths::TestOutputDir()) + "/" + file;
}

}  // namespace engine::testing
