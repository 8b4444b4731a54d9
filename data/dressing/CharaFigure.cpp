#include "data/dressing/CharaFigure.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "data/dressing/CharaMeshLibrary.h"
#include "data/dressing/DressablePart.h"
#include "data/dressing/DressablePartRenderer.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace {

// Until the first dressing the figure is a plain grey doll.
const MaterialData kUndressed{"Undressed", engine::Color::FromBytes(170, 170, 176), engine::Color::FromBytes(220, 220, 226)};
constexpr float kShoulderSplay = 8.0f;  // degrees the arms hang away from the body
constexpr float kHeight = 2.1f;         // the figure's height in its root's units

engine::GameObject* Limb(engine::GameObject& parent, const char* name, engine::Vector3 pivot, int slots,
                         std::string_view mesh, const CharaFigure::Style& style) {
  engine::GameObject* o = engine::GameObject::Create(name, &parent);
  o->transform().SetLocalPosition(pivot);
  auto* part = o->AddComponent<DressablePart>(slots, std::string(mesh));
  for (MaterialData& m : part->materials) m = kUndressed;
  o->AddComponent<engine::MeshFilter>();
  o->AddComponent<engine::MeshRenderer>();
  auto* renderer = o->AddComponent<DressablePartRenderer>();
  renderer->outlineWidth = style.outline ? style.outlineWidth : 0.0f;
  renderer->outlineColor = style.outlineColor;
  return o;
}

std::string Variant(std::string_view mesh, bool outline) {
  return std::string(mesh) + (outline ? "" : std::string(CharaMeshLibrary::NO_OUT_LINE_SUFFIX));
}

// The detail a figure drawn at `current` takes at `height` pixels (0: seen by no camera).
CharaMeshLibrary::Detail DetailFor(float height, CharaMeshLibrary::Detail current) {
  using Detail = CharaMeshLibrary::Detail;
  if (height <= 0.0f) return current;
  // Each detail holds while the height lies in its band; outside it the figure steps one detail
  // at a time towards the height, so a jump from close to distant passes no threshold unchecked.
  using F = CharaFigure;
  auto keepsFrom = [](Detail d) {
    return d == Detail::Close ? F::FAR_BELOW_PIXELS : d == Detail::Far ? F::DISTANT_BELOW_PIXELS : 0.0f;
  };
  auto keepsBelow = [](Detail d) {
    return d == Detail::Close ? std::numeric_limits<float>::infinity()
                              : d == Detail::Far ? F::CLOSE_FROM_PIXELS : F::FAR_FROM_PIXELS;
  };
  Detail d = current;
  while (height < keepsFrom(d)) d = static_cast<Detail>(static_cast<int>(d) + 1);
  while (height >= keepsBelow(d)) d = static_cast<Detail>(static_cast<int>(d) - 1);
  return d;
}

}  // namespace

CharaFigure* CharaFigure::Build(engine::GameObject& root, const Style& style) {
  auto* figure = root.AddComponent<CharaFigure>();
  const bool o = style.outline;
  figure->hips = Limb(root, "Hips", {0, 0.62f, 0}, 1, CharaMeshLibrary::HIPS, style);
  figure->body = Limb(*figure->hips, "Body", {0, 0.08f, 0}, 1, CharaMeshLibrary::BODY, style);
  figure->head = Limb(*figure->body, "Head", {0, 0.52f, 0}, 2, Variant(CharaMeshLibrary::BOY_FACE, o), style);
  figure->shoulderL =
      Limb(*figure->body, "Shoulder_L", {0.27f, 0.40f, 0}, 1, Variant(CharaMeshLibrary::BOY_SHOULDER_L, o), style);
  figure->shoulderR =
      Limb(*figure->body, "Shoulder_R", {-0.27f, 0.40f, 0}, 1, Variant(CharaMeshLibrary::BOY_SHOULDER_R, o), style);
  figure->shoulderL->transform().SetLocalRotation(engine::Quaternion::Euler(0, 0, kShoulderSplay));
  figure->shoulderR->transform().SetLocalRotation(engine::Quaternion::Euler(0, 0, -kShoulderSplay));
  figure->armL = Limb(*figure->shoulderL, "Arm_L", {0.045f, -0.20f, 0}, 1, CharaMeshLibrary::ARM, style);
  figure->armR = Limb(*figure->shoulderR, "Arm_R", {-0.045f, -0.20f, 0}, 1, CharaMeshLibrary::ARM, style);
  figure->legL = Limb(*figure->hips, "Leg_L", {0.13f, -0.02f, 0}, 1, CharaMeshLibrary::LEG, style);
  figure->legR = Limb(*figure->hips, "Leg_R", {-0.13f, -0.02f, 0}, 1, CharaMeshLibrary::LEG, style);
  return figure;
}

std::array<engine::GameObject*, 9> CharaFigure::Limbs() const {
  return {hips.get(), body.get(), head.get(), shoulderL.get(), shoulderR.get(),
          armL.get(), armR.get(), legL.get(), legR.get()};
}

float CharaFigure::ScreenHeight() const {
  if (!body) return 0.0f;
  const engine::Transform& root = transform();
  const float scale = root.lossyScale().y;
  // A ball the figure's height across, round the body, measured across the camera's view, so a
  // player diving flat counts as tall as one standing.
  const engine::Vector3 centre = body->transform().position();
  const float radius = 0.5f * kHeight * std::abs(scale);
  float tallest = 0.0f;
  for (engine::Camera* camera : engine::Camera::CamerasOf(gameObject().engine())) {
    if (!camera->isActiveAndEnabled() || !camera->SeesLayer(body->layer())) continue;
    engine::Vector3 a = camera->WorldToScreenPoint(centre);
    engine::Vector3 b = camera->WorldToScreenPoint(centre + camera->transform().up() * radius);
    if (a.z <= 0.0f || b.z <= 0.0f) continue;  // behind the camera
    tallest = std::max(tallest, 2.0f * engine::Vector2(b.x - a.x, b.y - a.y).Magnitude());
  }
  return tallest;
}

void CharaFigure::PrepareFrame() {
  const CharaMeshLibrary::Detail wanted = DetailFor(ScreenHeight(), detail_);
  if (wanted == detail_) return;
  detail_ = wanted;
  // Applied now: a limb's own preparation may already have run this frame.
  for (engine::GameObject* limb : Limbs()) {
    if (!limb) continue;
    if (auto* renderer = limb->GetComponent<DressablePartRenderer>()) {
      renderer->SetDetail(detail_);
      renderer->Apply();
    }
  }
}
