#pragma once
#include <btBulletDynamicsCommon.h>

namespace engine {

// The contacts of upright capsule bodies standing on the flat top of a static box (players on a
// court), made and solved here instead of by Bullet's narrow phase and solver, which spend several
// thousand instructions on each for what is one point and two impulses.
//
// A pair is taken when the body is dynamic, has contact response, is of one capsule child standing
// along the world's up axis, turns about that axis only (its other two turns frozen), moves freely
// along all three, and the bottom of its capsule's segment lies over the top face of the box's
// core, outside it, and no deeper in than Bullet's split-impulse threshold; the box is static, has
// contact response and turns about the up axis only. Anything else (an edge, a tilted or lying
// capsule, a deep push-out, a ball) is left to Bullet, pair by pair and step by step.
//
// For a taken pair the point is the one the world's capsule-box contact reports (the capsule's
// lowest point against the box's rounded top), and it is kept while the two touch, as the world's
// one-child compounds keep theirs only while their child's bounds touch the box. Solving follows
// Bullet's sequential-impulse rules for one point against a static body, which Bullet converges on
// in its first pass: a normal impulse that stops the approach (restitution above Bullet's
// threshold, and a fifth of the overlap pushed out per step), then one friction impulse against
// the sliding direction, bounded by friction times the normal impulse. Both are applied before
// Bullet's solver runs, so Bullet sees the body's new velocity in its own contacts. An asleep
// body keeps its point, unsolved, as Bullet keeps an asleep pair's manifold.
class FlatGroundContacts {
 public:
  struct Contact {
    btRigidBody* body = nullptr;
    const btCollisionObject* ground = nullptr;
    btVector3 onBody;    // the body's surface point
    btVector3 onGround;  // the ground's surface point, straight below or above it: the normal is up
    btScalar distance = 0;  // 0 or less: negative while they overlap
    btScalar friction = 0;
    btScalar restitution = 0;
  };

  // The rules solved here are those of Bullet's defaults: with other solver options set, no pair
  // may be taken.
  static bool SolverAllows(const btContactSolverInfo& info);
  // Takes the pair when it is such a contact (recording its point, if any, for this step) and
  // drops whatever Bullet algorithm the pair had; false leaves the pair to Bullet.
  bool Take(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btContactSolverInfo& info);
  void Clear() { contacts_.resize(0); }
  // Drops the points of an object leaving the world.
  void Forget(const btCollisionObject& object);
  // Applies the step's contact impulses to the awake bodies.
  void Solve(const btContactSolverInfo& info) const;

  int Count() const { return contacts_.size(); }
  const Contact& At(int i) const { return contacts_[i]; }

 private:
  static bool Measure(btRigidBody& body, const btCollisionObject& ground,
                      const btContactSolverInfo& info, Contact& contact, bool& touching);
  static void SolveOne(const Contact& c, const btContactSolverInfo& info);

  btAlignedObjectArray<Contact> contacts_;
};

}  // namespace engine
