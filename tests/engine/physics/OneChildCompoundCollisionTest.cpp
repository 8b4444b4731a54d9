#include "engine/physics/OneChildCompoundCollision.h"

#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/physics/CapsuleBoxCollision.h"

namespace engine {
namespace {

enum class Child { Capsule, Sphere, TwoCapsules };

struct Case {
  Child child;
  bool boxFirst;      // the box's proxy comes first, so the pair reaches the algorithm swapped
  bool turned = true;  // the collider sits turned on its body, not only moved (a player's is only moved)
};

std::ostream& operator<<(std::ostream& os, const Case& c) {
  const char* names[] = {"capsule", "sphere", "two capsules"};
  return os << names[static_cast<int>(c.child)] << (c.boxFirst ? ", box first" : ", body first")
            << (c.turned ? ", turned" : ", moved only");
}

// A body (a compound whose collider sits off its origin, as a player's does) thrown onto a box,
// knocked up off it and left to land again, its collider moved within the body on the way: in a
// world with the one-child algorithm or with Bullet's compound algorithm only.
class Scene {
 public:
  Scene(const Case& c, bool ours)
      : dispatcher_(&configuration_), world_(&dispatcher_, &broadphase_, &solver_, &configuration_), turned_(c.turned) {
    CapsuleBoxCollision::Register(dispatcher_);
    if (ours) OneChildCompoundCollision::Register(dispatcher_);
    world_.setGravity(btVector3(0, -9.8f, 0));
    ground_.setCollisionShape(&groundShape_);
    ground_.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
    if (c.boxFirst) world_.addCollisionObject(&ground_);
    BuildBody(c.child);
    if (!c.boxFirst) world_.addCollisionObject(&ground_);
  }

  // The body's pose after each step, bit for bit, and how many manifolds the world keeps.
  std::vector<std::string> Run(int steps) {
    std::vector<std::string> poses;
    for (int step = 0; step < steps; ++step) {
      if (step == 90) body_->applyCentralImpulse(btVector3(0, 6, 0));
      if (step == 150) {
        compound_.updateChildTransform(0, btTransform(Turn(btVector3(0, 0, 1), 0.2f), btVector3(0, 0.7f, 0)));
      }
      world_.stepSimulation(1.0f / 60.0f, 0, 1.0f / 60.0f);
      btTransform t = body_->getWorldTransform();
      btTransformFloatData data;
      t.serializeFloat(data);
      poses.emplace_back(reinterpret_cast<const char*>(&data), sizeof data);
      poses.back() += " manifolds " + std::to_string(dispatcher_.getNumManifolds());
      if (step > 90) highest_ = std::max(highest_, t.getOrigin().y());
      sawOurs_ = sawOurs_ || PairUsesOurs();
    }
    return poses;
  }

  bool SawOurs() const { return sawOurs_; }
  // How high the body flew after the knock: well clear of the box, so the pair's bounds parted.
  float Highest() const { return highest_; }

  ~Scene() {
    world_.removeRigidBody(body_.get());
    world_.removeCollisionObject(&ground_);
  }
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

 private:
  void BuildBody(Child child) {
    btTransform offset(Turn(btVector3(1, 0, 0), 0.3f), btVector3(0, 0.8f, 0));
    btCollisionShape* shape = child == Child::Sphere ? static_cast<btCollisionShape*>(&sphere_) : &capsule_;
    compound_.addChildShape(offset, shape);
    if (child == Child::TwoCapsules) compound_.addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0.5f, 0, 0)), &capsule_);
    btVector3 inertia;
    compound_.calculateLocalInertia(1.0f, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, &compound_, inertia);
    info.m_startWorldTransform = btTransform(btQuaternion(btVector3(0, 0, 1), 0.4f), btVector3(0.2f, 1.5f, 0));
    body_ = std::make_unique<btRigidBody>(info);
    body_->setLinearVelocity(btVector3(1.5f, 0, 0.5f));
    body_->setAngularVelocity(btVector3(0, 2, 1));
    body_->setActivationState(DISABLE_DEACTIVATION);
    world_.addRigidBody(body_.get());
  }

  btQuaternion Turn(const btVector3& axis, float angle) const {
    return turned_ ? btQuaternion(axis, angle) : btQuaternion::getIdentity();
  }

  bool PairUsesOurs() {
    const btBroadphasePairArray& pairs = world_.getPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
      if (dynamic_cast<OneChildCompoundCollision*>(pairs[i].m_algorithm)) return true;
    }
    return false;
  }

  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_;
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_;
  btBoxShape groundShape_{btVector3(4, 0.5f, 4)};
  btCollisionObject ground_;
  btCapsuleShape capsule_{0.3f, 1.0f};
  btSphereShape sphere_{0.4f};
  btCompoundShape compound_{false};
  std::unique_ptr<btRigidBody> body_;
  bool turned_;
  bool sawOurs_ = false;
  float highest_ = 0.0f;
};

class OneChildCompoundCollisionTest : public ::testing::TestWithParam<Case> {};

// The shortcut must be invisible: every pose of a bouncing, rolling, lifted and relanding body
// equals Bullet's own, whichever way round the pair comes, and a compound of several colliders
// is left to Bullet.
TEST_P(OneChildCompoundCollisionTest, TheBodyMovesExactlyAsUnderBulletsCompoundAlgorithm) {
  const Case& c = GetParam();
  constexpr int kSteps = 300;
  Scene ours(c, true), bullets(c, false);
  std::vector<std::string> expected = bullets.Run(kSteps);
  std::vector<std::string> got = ours.Run(kSteps);
  for (int step = 0; step < kSteps; ++step) ASSERT_EQ(got[step], expected[step]) << "step " << step;
  EXPECT_GT(ours.Highest(), 1.5f);
  EXPECT_EQ(ours.SawOurs(), c.child != Child::TwoCapsules);
  EXPECT_FALSE(bullets.SawOurs());
}

INSTANTIATE_TEST_SUITE_P(Pairs, OneChildCompoundCollisionTest,
                         ::testing::Values(Case{Child::Capsule, false}, Case{Child::Capsule, true},
                                           Case{Child::Capsule, false, false}, Case{Child::Capsule, true, false},
                                           Case{Child::Sphere, false}, Case{Child::Sphere, true},
                                           Case{Child::TwoCapsules, false}));

}  // namespace
}  // namespace engine
