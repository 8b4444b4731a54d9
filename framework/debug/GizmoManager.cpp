/*
 * Turns the stored shape into one draw call on the canvas.
 */
#include "framework/debug/GizmoManager.h"

#include "engine/core/Transform.h"

void GizmoManager::DrawGizmos(GizmoCanvas& canvas) const {
  // The colour goes first because the draw calls carry none.
  canvas.SetColor(mData.color);
  const engine::Vector3 p = transform().position();
  // Offsets are added in world axes, so the object's rotation and scale do not change the shape.
  const engine::Vector3 at = p + mData.vec1;
  switch (mType) {
    case GizmoType::RAY:
      canvas.DrawRay(at, mData.vec2);
      break;
    case GizmoType::LINE:
      canvas.DrawLine(at, p + mData.vec2);
      break;
    case GizmoType::CUBE:
      canvas.DrawCube(at, mData.vec2);
      break;
    case GizmoType::SPHERE:
      canvas.DrawSphere(at, mData.vec2.x);
      break;
    case GizmoType::WIRE_SPHERE:
      canvas.DrawWireSphere(at, mData.vec2.x);
      break;
    case GizmoType::WIRE_CUBE:
    default:
      canvas.DrawWireCube(at, mData.vec2);
      break;
  }
}
