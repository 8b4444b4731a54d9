#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

// The same local values laid on a chain of new objects, read once: nothing cached beforehand,
// so the cache of the object itself must agree with it to the bit.
struct FreshPose {
  Vector3 position, scale;
  Quaternion rotation;
};

FreshPose FreshWorld(Engine& engine, const GameObject& o) {
  std::vector<const GameObject*> chain;
  for (const GameObject* a = &o; a; a = a->parent()) chain.insert(chain.begin(), a);
  GameObject* top = nullptr;
  GameObject* copy = nullptr;
  for (const GameObject* a : chain) {
    copy = GameObject::Create("fresh", copy);
    if (!top) top = copy;
    copy->transform().CopyLocalFrom(a->transform());
  }
  FreshPose pose{copy->transform().position(), copy->transform().lossyScale(), copy->transform().rotation()};
  engine.DestroyImmediate(top);
  return pose;
}

void ExpectSame(Vector3 a, Vector3 b) {
  EXPECT_EQ(a.x, b.x);
  EXPECT_EQ(a.y, b.y);
  EXPECT_EQ(a.z, b.z);
}

void ExpectMatchesFresh(Engine& engine, const GameObject& o) {
  SCOPED_TRACE(o.name());
  FreshPose fresh = FreshWorld(engine, o);
  ExpectSame(o.transform().position(), fresh.position);
  ExpectSame(o.transform().lossyScale(), fresh.scale);
  Quaternion q = o.transform().rotation();
  EXPECT_EQ(q.x, fresh.rotation.x);
  EXPECT_EQ(q.y, fresh.rotation.y);
  EXPECT_EQ(q.z, fresh.rotation.z);
  EXPECT_EQ(q.w, fresh.rotation.w);
}

// A point carried up the parent chain one local transform at a time.
Vector3 WalkedPoint(const GameObject& o, Vector3 p) {
  for (const GameObject* a = &o; a; a = a->parent()) {
    const Transform& t = a->transform();
    p = t.localPosition() + t.localRotation() * Vector3::Scale(t.localScale(), p);
  }
  return p;
}

void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class TransformTest : public ::testing::Test {
 protected:
  Engine engine;
  // root -> mid -> leaf, each queried once so every cache is filled before a test changes it.
  GameObject* root = GameObject::Create("root");
  GameObject* mid = GameObject::Create("mid", root);
  GameObject* leaf = GameObject::Create("leaf", mid);

  void SetUp() override {
    mid->transform().SetLocalPosition({0, 1, 0});
    leaf->transform().SetLocalPosition({0, 0, 2});
    for (GameObject* o : {root, mid, leaf}) (void)o->transform().position();
  }
};

TEST_F(TransformTest, MovingTurningOrScalingAnAncestorMovesADescendantAlreadyQueried) {
  ExpectNear(leaf->transform().position(), {0, 1, 2});
  root->transform().SetPosition({10, 0, 0});
  ExpectNear(leaf->transform().position(), {10, 1, 2});
  root->transform().SetLocalEulerAngles({0, 90, 0});  // z forward turns to x
  ExpectNear(leaf->transform().position(), {12, 1, 0});
  ExpectNear(leaf->transform().forward(), {1, 0, 0});
  mid->transform().SetLocalScale({1, 1, 3});
  ExpectNear(leaf->transform().position(), {16, 1, 0});
  ExpectNear(leaf->transform().lossyScale(), {1, 1, 3});
  root->transform().Translate({0, 0, 1}, Space::World);
  ExpectNear(leaf->transform().position(), {16, 1, 1});
  ExpectNear(mid->transform().position(), {10, 1, 1});
}

TEST_F(TransformTest, ReparentingRefreshesTheMovedObjectAndItsChildren) {
  GameObject* other = GameObject::Create("other");
  other->transform().SetPosition({0, 0, -5});
  other->transform().SetLocalScale({2, 2, 2});
  (void)other->transform().position();

  // Keeping the world pose: nothing moves, though every local value changed.
  mid->SetParent(other);
  ExpectNear(mid->transform().position(), {0, 1, 0});
  ExpectNear(leaf->transform().position(), {0, 1, 2});
  ExpectNear(leaf->transform().lossyScale(), {1, 1, 1});
  // Back, keeping the world pose, then across keeping the local values: the pair now follows
  // its new parent.
  mid->SetParent(root);
  mid->SetParent(other, false);
  ExpectNear(mid->transform().position(), {0, 2, -5});
  ExpectNear(leaf->transform().position(), {0, 2, -1});
  ExpectNear(leaf->transform().lossyScale(), {2, 2, 2});
  other->transform().SetPosition({0, 0, 0});
  ExpectNear(leaf->transform().position(), {0, 2, 4});
  // To the top level: the world values are the local ones.
  leaf->SetParent(nullptr, false);
  ExpectNear(leaf->transform().position(), {0, 0, 2});
  ExpectNear(leaf->transform().lossyScale(), {1, 1, 1});
}

// Observers skip work while a stamp stands still: a missed change would leave them stale, so
// every kind of change must move the stamps it can affect, and a move of an ancestor only the
// world stamps below it.
TEST_F(TransformTest, StampsMoveOnEveryChangeTheyCover) {
  GameObject* other = GameObject::Create("other");
  struct Change {
    const char* what;
    std::function<void()> apply;
    bool midLocal;  // mid's own local values or parent changed
  };
  const std::vector<Change> changes{
      {"root moved", [&] { root->transform().SetPosition({1, 0, 0}); }, false},
      {"root scaled", [&] { root->transform().SetLocalScale({2, 2, 2}); }, false},
      {"mid moved locally", [&] { mid->transform().SetLocalPosition({0, 2, 0}); }, true},
      {"mid turned in the world", [&] { mid->transform().SetRotation(Quaternion::Euler(0, 30, 0)); }, true},
      {"mid turned by euler angles", [&] { mid->transform().SetLocalEulerAngles({10, 0, 0}); }, true},
      {"mid scaled", [&] { mid->transform().SetLocalScale({1, 3, 1}); }, true},
      {"mid reparented keeping its locals", [&] { mid->SetParent(other, false); }, true},
      {"mid copied from another", [&] { mid->transform().CopyLocalFrom(other->transform()); }, true},
      {"mid placed and turned locally",
       [&] { mid->transform().SetLocalPositionAndRotation({0, 3, 0}, Quaternion::Euler(0, 20, 0)); }, true},
      {"mid placed and turned in the world",
       [&] { mid->transform().SetPositionAndRotation({1, 3, 0}, Quaternion::Euler(0, 40, 0)); }, true},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    uint64_t seen = Transform::LatestStamp();
    uint64_t midLocal = mid->transform().localStamp();
    uint64_t leafLocal = leaf->transform().localStamp();
    uint64_t leafWorld = leaf->transform().worldStamp();
    change.apply();
    EXPECT_EQ(mid->transform().localStamp() > seen, change.midLocal);
    EXPECT_EQ(mid->transform().localStamp() != midLocal, change.midLocal);
    EXPECT_EQ(leaf->transform().localStamp(), leafLocal);
    EXPECT_NE(leaf->transform().worldStamp(), leafWorld);
    EXPECT_GE(Transform::LatestStamp(), leaf->transform().worldStamp());
  }
  // Reading without changing anything keeps every stamp.
  uint64_t leafWorld = leaf->transform().worldStamp();
  (void)leaf->transform().position();
  (void)root->transform().TransformPoint({1, 2, 3});
  EXPECT_EQ(leaf->transform().worldStamp(), leafWorld);
}

// Setting both at once must leave every value, cached or local, exactly as the two calls do, under
// a turned and scaled parent and at the top level, and forget Euler angles written before.
TEST_F(TransformTest, PositionAndRotationTogetherEqualTheTwoSetters) {
  root->transform().SetLocalEulerAngles({0, 35, 10});
  root->transform().SetLocalScale({1.5f, 0.5f, 2});
  Vector3 position{0.3f, 1.7f, -2.1f};
  Quaternion rotation = Quaternion::Euler(12, 250, -7);
  Quaternion unnormalised{rotation.x * 1.001f, rotation.y * 1.001f, rotation.z * 1.001f, rotation.w * 1.001f};
  struct Case {
    const char* what;
    GameObject* parent;
    bool world;
    Quaternion rotation;
  };
  for (const Case& c : {Case{"world, under a parent", mid, true, rotation},
                        Case{"world, top level", nullptr, true, rotation},
                        Case{"local, under a parent", mid, false, unnormalised},
                        Case{"local, top level", nullptr, false, unnormalised}}) {
    SCOPED_TRACE(c.what);
    GameObject* apart = GameObject::Create("apart", c.parent);
    GameObject* together = GameObject::Create("together", c.parent);
    GameObject* child = GameObject::Create("child", together);
    child->transform().SetLocalPosition({0, 0, 1});
    for (GameObject* o : {apart, together, child}) o->transform().SetLocalEulerAngles({5, 5, 5});
    (void)child->transform().position();
    if (c.world) {
      apart->transform().SetPosition(position);
      apart->transform().SetRotation(c.rotation);
      together->transform().SetPositionAndRotation(position, c.rotation);
    } else {
      apart->transform().SetLocalPosition(position);
      apart->transform().SetLocalRotation(c.rotation);
      together->transform().SetLocalPositionAndRotation(position, c.rotation);
    }
    const Transform& a = apart->transform();
    const Transform& t = together->transform();
    ExpectSame(t.localPosition(), a.localPosition());
    ExpectSame(t.localEulerAngles(), a.localEulerAngles());
    ExpectSame(t.position(), a.position());
    ExpectSame(t.forward(), a.forward());
    ExpectMatchesFresh(engine, *together);
    ExpectMatchesFresh(engine, *child);
  }
}

TEST_F(TransformTest, AClonedObjectAndANewChildStartFromTheirParentsPose) {
  root->transform().SetPosition({3, 0, 0});
  GameObject* copy = engine.templates().Clone(*mid, root);
  ExpectNear(copy->transform().position(), {3, 1, 0});
  ExpectNear(copy->Child(0)->transform().position(), {3, 1, 2});
  GameObject* late = GameObject::Create("late", leaf);
  ExpectNear(late->transform().position(), {3, 1, 2});
}

// Any sequence of changes anywhere in a tree leaves every object's cached world values equal
// to those of a chain that never cached anything.
TEST_F(TransformTest, CachedWorldValuesAlwaysEqualThoseOfAChainNeverCached) {
  std::vector<GameObject*> all{root, mid, leaf};
  for (int i = 0; i < 5; ++i) all.push_back(GameObject::Create("n" + std::to_string(i), all[static_cast<std::size_t>(i)]));
  std::mt19937 rng(7);
  auto pick = [&] { return all[std::uniform_int_distribution<std::size_t>(0, all.size() - 1)(rng)]; };
  auto real = [&] { return std::uniform_real_distribution<float>(-3.0f, 3.0f)(rng); };
  for (int step = 0; step < 400; ++step) {
    GameObject* o = pick();
    switch (step % 7) {
      case 0: o->transform().SetLocalPosition({real(), real(), real()}); break;
      case 1: o->transform().SetLocalEulerAngles({real() * 60, real() * 60, real() * 60}); break;
      case 2: o->transform().SetLocalScale({1 + real() / 4, 1 + real() / 4, 1 + real() / 4}); break;
      case 3: o->transform().SetPosition({real(), real(), real()}); break;
      case 4: o->transform().Rotate({real() * 30, real() * 30, 0}, step % 2 ? Space::Self : Space::World); break;
      case 5: {
        GameObject* p = pick();
        o->SetParent(p == o || p->IsChildOf(*o) ? nullptr : p, step % 2 == 0);
        break;
      }
      default: o->transform().LookAt({real(), real(), real()}); break;
    }
    // Query some objects only, so stale and fresh caches mix.
    (void)pick()->transform().position();
    if (step % 5 == 0)
      for (GameObject* each : all) ExpectMatchesFresh(engine, *each);
    if (::testing::Test::HasFailure()) FAIL() << "after step " << step;
  }
}

// The cached matrices map points as the chain of local transforms does, both ways, with
// turned, unevenly scaled ancestors; a zero scale factor sends its axis to 0 on the way back.
TEST_F(TransformTest, PointsGoUpAndDownTheChainAsTheLocalTransformsSay) {
  root->transform().SetLocalEulerAngles({10, 70, -20});
  root->transform().SetLocalScale({2, 0.5f, 1.5f});
  mid->transform().SetLocalEulerAngles({-35, 15, 60});
  mid->transform().SetLocalScale({0.8f, 1.7f, 1.1f});
  leaf->transform().SetLocalEulerAngles({5, -80, 25});
  leaf->transform().SetLocalPosition({0.3f, -1.2f, 2.5f});
  for (Vector3 local : {Vector3{0, 0, 0}, Vector3{1, 2, 3}, Vector3{-4, 0.5f, 7}}) {
    Vector3 world = leaf->transform().TransformPoint(local);
    ExpectNear(world, WalkedPoint(*leaf, local));
    ExpectNear(leaf->transform().InverseTransformPoint(world), local);
  }
  mid->transform().SetLocalScale({1, 0, 1});
  Vector3 back = mid->transform().InverseTransformPoint(mid->transform().TransformPoint({1, 5, -2}));
  ExpectNear(back, {1, 0, -2});
}

}  // namespace
}  // namespace engine
