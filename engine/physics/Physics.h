/*
 * Gives code layer rules, gravity and spatial queries without holding a world. The world's queries
 * first take in transforms moved by code, so they see moves made since the last step.
 */
#pragma once
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

// Static access to the current engine's physics world. Without a world, queries find nothing,
// gravity reads as the default and writes are dropped with a log line.
class Physics {
 public:
  static constexpr int kAllLayers = PhysicsWorld::kAllLayers;
  static constexpr int kIgnoreRaycastLayer = PhysicsWorld::kIgnoreRaycastLayer;
  static constexpr int kDefaultRaycastLayers = PhysicsWorld::kDefaultRaycastLayers;
  static constexpr float kInfinity = PhysicsWorld::kInfinity;

  static Vector3 gravity();
  static void SetGravity(Vector3 gravity);

  // The world stores the rule both ways, so layer order does not matter; a layer outside 0..31
  // changes nothing.
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);

  static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                      int layerMask = kDefaultRaycastLayers, bool queryTriggers = true);
  static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                      int layerMask = kDefaultRaycastLayers, bool queryTriggers = true);
  // Hits come nearest first. The direction is normalised: (0, 0, 2) with maxDistance 5 reaches 5
  // units, not 10.
  static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                                            int layerMask = kDefaultRaycastLayers, bool queryTriggers = true);
  // The world raises a radius below 1e-4 to that value, so zero still tests a tiny sphere.
  static std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int layerMask = kAllLayers,
                                              bool queryTriggers = true);
  static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                         float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                         bool queryTriggers = true);
  // The points are the end spheres' centres: 1 apart with radius 0.5 makes a capsule 2 long.
  // Colliders it overlaps at the start are not reported.
  static bool CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction, RaycastHit& hit,
                          float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                          bool queryTriggers = true);
  static void SyncTransforms();
};

}  // namespace engine
