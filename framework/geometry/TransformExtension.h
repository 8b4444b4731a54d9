#pragma once
#include "engine/core/Transform.h"

// One-line setters and adders of one component of a transform's position, scale or angles.
// Each writes the whole vector back in one assignment.
class TransformExtension {
 public:
  static void SetPosition(engine::Transform& transform, float x, float y, float z);
  static void SetPositionX(engine::Transform& transform, float x);
  static void SetPositionY(engine::Transform& transform, float y);
  static void SetPositionZ(engine::Transform& transform, float z);
  static void AddPositionZ(engine::Transform& transform, float z);
  static void SetLocalPosition(engine::Transform& transform, float x, float y, float z);
  static void SetLocalPositionX(engine::Transform& transform, float x);
  static void SetLocalPositionY(engine::Transform& transform, float y);
  static void SetLocalPositionZ(engine::Transform& transform, float z);
  static void AddLocalPositionX(engine::Transform& transform, float x);
  static void AddLocalPositionY(engine::Transform& transform, float y);
  static void AddLocalPositionZ(engine::Transform& transform, float z);
  static void SetLocalScale(engine::Transform& transform, float x, float y, float z);
  static void SetLocalScaleX(engine::Transform& transform, float x);
  static void SetLocalScaleY(engine::Transform& transform, float y);
  static void SetEulerAngles(engine::Transform& transform, float x, float y, float z);
  static void SetEulerAnglesY(engine::Transform& transform, float y);
  static void SetEulerAnglesZ(engine::Transform& transform, float z);
  static void SetLocalEulerAngles(engine::Transform& transform, float x, float y, float z);
  static void SetLocalEulerAnglesX(engine::Transform& transform, float x);
  static void SetLocalEulerAnglesY(engine::Transform& transform, float y);
  static void SetLocalEulerAnglesZ(engine::Transform& transform, float z);
  // Turns about the transform's own y axis, keeping any tilt about x or z.
  static void AddLocalEulerAnglesY(engine::Transform& transform, float y);
};
