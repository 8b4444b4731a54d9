/*
 * Changes single components of a transform through its whole-vector getters and setters. Each
 * one-component setter copies the current vector, changes one field and assigns it back, so the
 * other two go back as they were read. Nothing is stored between calls.
 */
#include "framework/geometry/TransformExtension.h"

using engine::Transform;
using engine::Vector3;

// Replaces all three components, so nothing needs to be read first.
void TransformExtension::SetPosition(Transform& t, float x, float y, float z) { t.SetPosition({x, y, z}); }

// v is a copy, so the transform does not change until SetPosition is called.
void TransformExtension::SetPositionX(Transform& t, float x) {
  Vector3 v = t.position();
  v.x = x;
  t.SetPosition(v);
}

void TransformExtension::SetPositionY(Transform& t, float y) {
  Vector3 v = t.position();
  v.y = y;
  t.SetPosition(v);
}

void TransformExtension::SetPositionZ(Transform& t, float z) {
  Vector3 v = t.position();
  v.z = z;
  t.SetPosition(v);
}

// Adds to the current value, so repeated calls build up: from z 2, adding 3 twice gives 8.
void TransformExtension::AddPositionZ(Transform& t, float z) {
  Vector3 v = t.position();
  v.z += z;
  t.SetPosition(v);
}

void TransformExtension::SetLocalPosition(Transform& t, float x, float y, float z) { t.SetLocalPosition({x, y, z}); }

// Works on localPosition, and must read and write that same space; mixing it with position would
// shift objects whose parent is not at the origin.
void TransformExtension::SetLocalPositionX(Transform& t, float x) {
  Vector3 v = t.localPosition();
  v.x = x;
  t.SetLocalPosition(v);
}

void TransformExtension::SetLocalPositionY(Transform& t, float y) {
  Vector3 v = t.localPosition();
  v.y = y;
  t.SetLocalPosition(v);
}

void TransformExtension::SetLocalPositionZ(Transform& t, float z) {
  Vector3 v = t.localPosition();
  v.z = z;
  t.SetLocalPosition(v);
}

// A negative x moves the other way, and 0 writes back the same position.
void TransformExtension::AddLocalPositionX(Transform& t, float x) {
  Vector3 v = t.localPosition();
  v.x += x;
  t.SetLocalPosition(v);
}

void TransformExtension::AddLocalPositionY(Transform& t, float y) {
  Vector3 v = t.localPosition();
  v.y += y;
  t.SetLocalPosition(v);
}

void TransformExtension::AddLocalPositionZ(Transform& t, float z) {
  Vector3 v = t.localPosition();
  v.z += z;
  t.SetLocalPosition(v);
}

void TransformExtension::SetLocalScale(Transform& t, float x, float y, float z) { t.SetLocalScale({x, y, z}); }

// Replaces the x scale rather than multiplying it: 2 on a scale of 3 gives 2, not 6.
void TransformExtension::SetLocalScaleX(Transform& t, float x) {
  Vector3 v = t.localScale();
  v.x = x;
  t.SetLocalScale(v);
}

void TransformExtension::SetLocalScaleY(Transform& t, float y) {
  Vector3 v = t.localScale();
  v.y = y;
  t.SetLocalScale(v);
}

void TransformExtension::SetEulerAngles(Transform& t, float x, float y, float z) { t.SetEulerAngles({x, y, z}); }

// y is the new angle, not a turn; x and z go back as eulerAngles() reported them.
void TransformExtension::SetEulerAnglesY(Transform& t, float y) {
  Vector3 v = t.eulerAngles();
  v.y = y;
  t.SetEulerAngles(v);
}

void TransformExtension::SetEulerAnglesZ(Transform& t, float z) {
  Vector3 v = t.eulerAngles();
  v.z = z;
  t.SetEulerAngles(v);
}

void TransformExtension::SetLocalEulerAngles(Transform& t, float x, float y, float z) {
  t.SetLocalEulerAngles({x, y, z});
}

// The local counterpart for x, which reads and writes localEulerAngles.
void TransformExtension::SetLocalEulerAnglesX(Transform& t, float x) {
  Vector3 v = t.localEulerAngles();
  v.x = x;
  t.SetLocalEulerAngles(v);
}

void TransformExtension::SetLocalEulerAnglesY(Transform& t, float y) {
  Vector3 v = t.localEulerAngles();
  v.y = y;
  t.SetLocalEulerAngles(v);
}

void TransformExtension::SetLocalEulerAnglesZ(Transform& t, float z) {
  Vector3 v = t.localEulerAngles();
  v.z = z;
  t.SetLocalEulerAngles(v);
}

// Here y is the amount to turn, handed to Rotate instead of being added to an angle read out
// first.
void TransformExtension::AddLocalEulerAnglesY(Transform& t, float y) { t.Rotate({0.0f, y, 0.0f}, engine::Space::Self); }
