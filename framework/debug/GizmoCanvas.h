#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

// What a scene editor offers for drawing aids at objects: lines, boxes and spheres in a colour.
// The running game has none; an editor (or a test) supplies one.
class GizmoCanvas {
 public:
  virtual ~GizmoCanvas() = default;
  virtual void SetColor(engine::Color color) = 0;
  virtual void DrawRay(engine::Vector3 from, engine::Vector3 direction) = 0;
  virtual void DrawLine(engine::Vector3 from, engine::Vector3 to) = 0;
  virtual void DrawCube(engine::Vector3 center, engine::Vector3 size) = 0;
  virtual void DrawWireCube(engine::Vector3 center, engine::Vector3 size) = 0;
  virtual void DrawSphere(engine::Vector3 center, float radius) = 0;
  virtual void DrawWireSphere(engine::Vector3 center, float radius) = 0;
};
