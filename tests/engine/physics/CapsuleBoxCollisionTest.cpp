#include "engine/physics/CapsuleBoxCollision.h"

#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

#include "PhysicsFixture.h"

namespace engine {
namespace {

// A contact as the box sees it: the normal out of the box, the point on the box's surface.
struct Seen {
  btVector3 normal;
  btVector3 point;
  btScalar depth;
};

constexpr int kCapsuleIndex = 3;
constexpr int kBoxIndex = 5;

// One capsule (radius 0.3, segment 1 long) and one box (2 × 1 × 2, Bullet's default margin of
// 0.04) placed in the world by frame, the capsule at its pose in the box's frame, met once
// through a dispatcher that has the capsule–box algorithm or only Bullet's own (GJK), with the
// capsule or the box as the first object. The contacts come back in the box's frame.
std::vector<Seen> Meet(const btTransform& frame, const btTransform& poseOnBox, bool ours, bool boxFirst) {
  btTransform capsulePose = frame * poseOnBox;
  btCapsuleShape capsuleShape(0.3f, 1.0f);
  btBoxShape boxShape(btVector3(1.0f, 0.5f, 1.0f));
  btCollisionObject capsule, box;
  capsule.setCollisionShape(&capsuleShape);
  capsule.setWorldTransform(capsulePose);
  box.setCollisionShape(&boxShape);
  box.setWorldTransform(frame);
  btCollisionObjectWrapper capsuleWrap(nullptr, &capsuleShape, &capsule, capsulePose, -1, kCapsuleIndex);
  btCollisionObjectWrapper boxWrap(nullptr, &boxShape, &box, box.getWorldTransform(), -1, kBoxIndex);
  const btCollisionObjectWrapper* first = boxFirst ? &boxWrap : &capsuleWrap;
  const btCollisionObjectWrapper* second = boxFirst ? &capsuleWrap : &boxWrap;

  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher(&configuration);
  if (ours) CapsuleBoxCollision::Register(dispatcher);
  btCollisionAlgorithm* algorithm = dispatcher.findAlgorithm(first, second, nullptr, BT_CONTACT_POINT_ALGORITHMS);
  EXPECT_EQ(dynamic_cast<CapsuleBoxCollision*>(algorithm) != nullptr, ours);
  btManifoldResult result(first, second);
  result.setShapeIdentifiersA(-1, first->m_index);
  result.setShapeIdentifiersB(-1, second->m_index);
  algorithm->processCollision(first, second, btDispatcherInfo(), &result);

  std::vector<Seen> seen;
  btManifoldArray manifolds;
  algorithm->getAllContactManifolds(manifolds);
  for (int m = 0; m < manifolds.size(); ++m) {
    const btPersistentManifold& manifold = *manifolds[m];
    bool capsuleIsA = manifold.getBody0() == &capsule;
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
      const btManifoldPoint& p = manifold.getContactPoint(i);
      // Each side's child index goes with that side.
      EXPECT_EQ(p.m_index0, capsuleIsA ? kCapsuleIndex : kBoxIndex);
      EXPECT_EQ(p.m_index1, capsuleIsA ? kBoxIndex : kCapsuleIndex);
      EXPECT_NEAR((p.getPositionWorldOnA() - p.getPositionWorldOnB()).dot(p.m_normalWorldOnB), p.getDistance(),
                  1e-5f);
      btVector3 normal = capsuleIsA ? p.m_normalWorldOnB : -p.m_normalWorldOnB;
      btVector3 point = capsuleIsA ? p.getPositionWorldOnB() : p.getPositionWorldOnA();
      seen.push_back({frame.getBasis().transpose() * normal, frame.invXform(point), p.getDistance()});
    }
  }
  algorithm->~btCollisionAlgorithm();
  dispatcher.freeCollisionAlgorithm(algorithm);
  return seen;
}

struct Pose {
  const char* name;
  btVector3 position;  // of the capsule's centre
  btVector3 axis;      // the capsule's segment points along this
  std::size_t points;  // how many contacts the capsule–box algorithm reports
  float flatFrom = 0;  // lying flat: its two points lie at these coordinates along flatAxis
  float flatTo = 0;
  int flatAxis = 0;
};

void PrintTo(const Pose& p, std::ostream* os) { *os << p.name; }

btTransform PoseOf(const Pose& p) {
  btVector3 axis = p.axis.normalized();
  btQuaternion turn = std::fabs(axis.dot(btVector3(0, 1, 0))) > 0.9999f ? btQuaternion::getIdentity()
                                                                       : shortestArcQuat(btVector3(0, 1, 0), axis);
  return btTransform(turn, p.position);
}

void ExpectNear(const btVector3& a, const btVector3& b, float tolerance, const char* what) {
  EXPECT_LT((a - b).length(), tolerance) << what << ": (" << a.x() << ", " << a.y() << ", " << a.z() << ") against ("
                                         << b.x() << ", " << b.y() << ", " << b.z() << ")";
}

const btVector3 kUp(0, 1, 0);
const btVector3 kAlongX(1, 0, 0);
// The box core's top corner, and the capsule end just short of it along the diagonal.
const btVector3 kDiagonal = btVector3(1, 1, 1).normalized();

class CapsuleBoxPoseTest : public ::testing::TestWithParam<Pose> {};

// The box square to the world, as the court's is, or turned and moved anywhere: the same pair
// seen from its own frame.
const btTransform kFrames[] = {
    btTransform::getIdentity(),
    btTransform(btQuaternion(btVector3(0, 0, 1), 0.0f), btVector3(3.0f, -2.0f, 0.5f)),
    btTransform(btQuaternion(btVector3(0, 1, 0), SIMD_HALF_PI), btVector3(0.0f, -0.5f, 0.0f)),
};
// Turned anywhere: GJK's penetration depth search drifts by a few thousandths here, so the
// algorithm is held to its own contacts in the square frame instead.
const btTransform kAskew(btQuaternion(btVector3(1, 2, 0.5f).normalized(), 0.7f), btVector3(-1.5f, 0.25f, 2.0f));

// The algorithm reports what GJK reports for the same pair: point, normal and depth; lying flat
// it adds the other end of the flat stretch.
TEST_P(CapsuleBoxPoseTest, ContactsMatchBulletsGjk) {
  const Pose& pose = GetParam();
  btTransform capsulePose = PoseOf(pose);
  int along = pose.flatAxis;
  int across = along == 1 ? 0 : 1;
  for (const btTransform& frame : kFrames) {
    for (bool boxFirst : {false, true}) {
      SCOPED_TRACE(::testing::Message() << "frame " << &frame - kFrames << (boxFirst ? ", box first" : ", capsule first"));
      std::vector<Seen> gjk = Meet(frame, capsulePose, false, boxFirst);
      std::vector<Seen> ours = Meet(frame, capsulePose, true, boxFirst);
      ASSERT_EQ(ours.size(), pose.points);
      if (pose.points == 0) {
        EXPECT_TRUE(gjk.empty());
        continue;
      }
      ASSERT_EQ(gjk.size(), 1u);
      for (const Seen& s : ours) {
        ExpectNear(s.normal, gjk[0].normal, 2e-3f, "normal");
        EXPECT_NEAR(s.depth, gjk[0].depth, 1e-3f);
      }
      if (pose.points == 1) {
        ExpectNear(ours[0].point, gjk[0].point, 2e-3f, "point");
        continue;
      }
      // GJK settles anywhere on the flat stretch; the algorithm gives its two ends.
      std::vector<float> ends{ours[0].point[along], ours[1].point[along]};
      std::sort(ends.begin(), ends.end());
      EXPECT_NEAR(ends[0], pose.flatFrom, 1e-3f);
      EXPECT_NEAR(ends[1], pose.flatTo, 1e-3f);
      EXPECT_GE(gjk[0].point[along], pose.flatFrom - 1e-3f);
      EXPECT_LE(gjk[0].point[along], pose.flatTo + 1e-3f);
      EXPECT_NEAR(ours[0].point[across], gjk[0].point[across], 1e-3f);
    }
  }
  std::vector<Seen> square = Meet(btTransform::getIdentity(), capsulePose, true, false);
  std::vector<Seen> askew = Meet(kAskew, capsulePose, true, false);
  ASSERT_EQ(askew.size(), square.size());
  for (std::size_t i = 0; i < square.size(); ++i) {
    ExpectNear(askew[i].normal, square[i].normal, 1e-5f, "normal askew");
    ExpectNear(askew[i].point, square[i].point, 1e-5f, "point askew");
    EXPECT_NEAR(askew[i].depth, square[i].depth, 1e-5f);
  }
}

// The box reaches to y = 0.5 and x, z = ±1; its core (less the 0.04 margin) to 0.46 and ±0.96.
// The capsule's segment ends 0.5 from its centre, and its radius is 0.3.
INSTANTIATE_TEST_SUITE_P(
    Poses, CapsuleBoxPoseTest,
    ::testing::Values(Pose{"UprightSinkingIn", {0.2f, 1.298f, -0.3f}, kUp, 1},
                      Pose{"UprightJustAbove", {0.2f, 1.305f, -0.3f}, kUp, 1},
                      Pose{"UprightBeyondTheThreshold", {0.2f, 1.4f, 0.0f}, kUp, 0},
                      Pose{"LeaningOnAnEdge", {1.517f, 1.081f, 0.1f}, {1, 1.2f, 0}, 1},
                      Pose{"EndOnACorner", btVector3(0.96f, 0.46f, 0.96f) + kDiagonal * (0.5f + 0.338f), kDiagonal, 1},
                      Pose{"LyingFlat", {0.1f, 0.799f, 0.2f}, kAlongX, 2, -0.4f, 0.6f},
                      Pose{"LyingFlatOverTheEdge", {0.8f, 0.797f, 0.0f}, kAlongX, 2, 0.3f, 0.96f},
                      Pose{"LowerEndDeepInside", {0.1f, 0.9f, 0.2f}, kUp, 1},
                      Pose{"PokingIntoASide", {1.4f, 0.1f, 0.0f}, kAlongX, 1},
                      Pose{"UprightBesideAnEdge", {1.25f, 0.97f, 0.3f}, kUp, 1},
                      Pose{"UprightAgainstASide", {1.299f, 0.1f, 0.2f}, kUp, 2, -0.4f, 0.46f, 1}),
    [](const ::testing::TestParamInfo<Pose>& info) { return std::string(info.param.name); });

class CapsuleOnBoxTest : public testing::PhysicsFixture {};

// A capsule body comes to rest on a box where it rested with GJK: upright on its lower end,
// lying flat on its side without tipping or rolling away.
TEST_F(CapsuleOnBoxTest, DroppedCapsulesComeToRestUprightOrFlat) {
  Box("desk", {0, 0, 0}, {4, 1, 4});
  auto drop = [&](const char* name, Vector3 position, Vector3 euler) {
    GameObject* o = GameObject::Create(name);
    o->transform().SetPosition(position);
    o->transform().SetEulerAngles(euler);
    auto* capsule = o->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.25f);
    capsule->SetHeight(1.2f);
    o->AddComponent<Rigidbody>();
    return o;
  };
  GameObject* upright = drop("upright", {-1, 1.4f, 0}, {0, 0, 0});
  // Held upright as the players are.
  Body(upright).SetConstraints(RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ);
  GameObject* flat = drop("flat", {1, 1.2f, 0.5f}, {0, 0, 90});
  Steps(300);

  Vector3 standing = upright->transform().position();
  EXPECT_NEAR(standing.y, 0.5f + 0.6f, 0.01f);
  EXPECT_NEAR(standing.x, -1, 0.01f);
  EXPECT_GT(Vector3::Dot(upright->transform().rotation() * Vector3::up(), Vector3::up()), 0.999f);

  Vector3 lying = flat->transform().position();
  EXPECT_NEAR(lying.y, 0.5f + 0.25f, 0.01f);
  EXPECT_NEAR(lying.x, 1, 0.01f);
  EXPECT_NEAR(lying.z, 0.5f, 0.01f);
  EXPECT_LT(std::fabs(Vector3::Dot(flat->transform().rotation() * Vector3::up(), Vector3::up())), 0.001f);
  for (GameObject* o : {upright, flat}) {
    EXPECT_LT(Body(o).velocity().Magnitude(), 0.05f) << o->name();
    EXPECT_TRUE(Body(o).IsSleeping()) << o->name();
  }
}

}  // namespace
}  // namespace engine
