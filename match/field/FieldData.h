#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

// The court's markers, placed by the court scene, and the measures taken from them.
struct FieldData {
  engine::Ref<engine::GameObject> net;
  engine::Ref<engine::GameObject> fieldAnchor;  // the stage is built here
  engine::Ref<engine::GameObject> frontLeft;    // corner at team 0's end
  engine::Ref<engine::GameObject> backRight;    // corner at team 1's end
  engine::Ref<engine::GameObject> netTopAnchor;
  engine::Ref<engine::GameObject> centerCircle;
  engine::Ref<engine::GameObject> antennaAnchor;  // local x: half the distance between the antennas
  // x: the whole court width; z: the depth of one half.
  engine::Vector3 halfCourtSize;

  engine::Vector3 GetCenterPos() const { return centerCircle->transform().position(); }
  engine::Vector3 GetNetTopPos() const { return netTopAnchor->transform().position(); }
  engine::Vector3 HalfCourtSize() const { return halfCourtSize; }
  void SetHalfCourtSize(float x, float z) { halfCourtSize = {x, 0.0f, z}; }
};
