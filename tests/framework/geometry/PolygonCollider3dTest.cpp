/*
 * Builds mesh colliders from vertex outlines with PolygonCollider3d and inspects the components
 * left on the object. Create can be called directly or run on waking when isCreateOnAwake is set.
 * The engine member gives the objects a place to live for each test.
 */
#include "framework/geometry/PolygonCollider3d.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/MeshCollider.h"

namespace {

class PolygonCollider3dTest : public ::testing::Test {
 protected:
  engine::Engine engine_;
};

TEST_F(PolygonCollider3dTest, TooFewVerticesBuildNothing) {
  auto* poly = engine::GameObject::Create("poly")->AddComponent<PolygonCollider3d>();
  poly->vertexPos = {{0, 0, 0}, {1, 0, 0}};
  engine::Log::Capture capture;
  poly->Create();
  EXPECT_TRUE(capture.Contains("There is not enough number of vertices."));
  EXPECT_EQ(poly->gameObject().GetComponent<engine::MeshCollider>(), nullptr);
}

TEST_F(PolygonCollider3dTest, CreateOnAwakeAddsAMeshColliderOfTheOutline) {
  engine::GameObject* o = engine::GameObject::Create("poly");
  // Activation is held back until the outline and the flag are set, since waking is what triggers
  // the build.
  o->SetActive(false);
  auto* poly = o->AddComponent<PolygonCollider3d>();
  poly->vertexPos = {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}};
  poly->isCreateOnAwake = true;
  o->SetActive(true);
  auto* collider = o->GetComponent<engine::MeshCollider>();
  ASSERT_NE(collider, nullptr);
  EXPECT_EQ(collider->vertices().size(), 6u);
  // An outline of six vertices splits into 6 - 2 = 4 triangles of three indices each.
  EXPECT_EQ(collider->triangles().size(), 12u);
  EXPECT_NE(poly->GetMesh(), nullptr);
}

TEST_F(PolygonCollider3dTest, MirroredTwiceRestoresTheOutlineAndAddsTwoColliders) {
  engine::GameObject* o = engine::GameObject::Create("poly");
  auto* poly = o->AddComponent<PolygonCollider3d>();
  const std::vector<engine::Vector3> outline{{1, 0, 0}, {3, 0, 0}, {3, 2, 0}};
  poly->vertexPos = outline;
  poly->Create(true);
  // Mirroring negates x and writes the result back into vertexPos, so a second mirrored call
  // undoes the first.
  EXPECT_FLOAT_EQ(poly->vertexPos[1].x, -3.0f);
  EXPECT_FLOAT_EQ(poly->VertexPosTemp()[1].x, -3.0f);
  poly->Create(true);
  for (size_t i = 0; i < outline.size(); ++i) EXPECT_EQ(poly->vertexPos[i], outline[i]);
  int colliders = 0;
  // The collider from the first call stays on the object, so the components are counted one by
  // one.
  for (const auto& c : o->components()) colliders += dynamic_cast<engine::MeshCollider*>(c.get()) != nullptr;
  EXPECT_EQ(colliders, 2);
}

}  // namespace
