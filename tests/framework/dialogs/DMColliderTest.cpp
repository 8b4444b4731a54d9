#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "framework/dialogs/DM.h"
#include "framework/dialogs/DMFixture.h"
#include "tests/app/ProgramFixture.h"

namespace {

using framework_testing::DMFixture;
using P = DM::PARAM_LIST;

// The dialog in the program as main() builds it, whose physics world takes the collider into
// ray casts.
class DMColliderTest : public program_testing::ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    Launch();
    physics_ = program->engine().GetSystem<engine::PhysicsWorld>();
  }
  DM& Dialog() { return *DM::Instance(); }
  // A ray from in front of the screen straight into it at a world point of the design frame.
  engine::Collider* HitAt(float x, float y) {
    engine::RaycastHit hit;
    if (!physics_->Raycast({x, y, -100.0f}, {0, 0, 1}, &hit)) return nullptr;
    return hit.collider;
  }
  void OpenAt(engine::Vector2 pos) {
    Dialog().OpenDialog({P::DIALOG_TEXT, "位置", P::POS, pos, P::CALL_BACK, DMValue([] {})});
    Step(36);
  }

  engine::PhysicsWorld* physics_ = nullptr;
};

TEST_F(DMColliderTest, CoversTheScreenCentredWhereverTheBoxStands) {
  engine::BoxCollider* collider = Dialog().GetDialogCollider();
  ASSERT_NE(collider, nullptr);
  for (engine::Vector2 pos : {engine::Vector2{375, 667}, engine::Vector2{375, 900}, engine::Vector2{100, 300}}) {
    SCOPED_TRACE(pos.x);
    OpenAt(pos);
    ASSERT_EQ(Dialog().GetDialogState(), DM::DIALOG_STATE::OPEN);
    engine::Vector3 centre = collider->bounds().center;
    EXPECT_NEAR(centre.x, 0.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 0.0f, 1e-3f);
    EXPECT_EQ(HitAt(0, 0), collider);
    EXPECT_EQ(HitAt(-370, 660), collider);
    EXPECT_EQ(HitAt(370, -660), collider);
    EXPECT_EQ(HitAt(380, 0), nullptr);
    EXPECT_EQ(HitAt(0, -670), nullptr);
    Dialog().DialogClose(SceneManager::LayerCloseType::CHANGE_SCENE);
  }
}

TEST_F(DMColliderTest, TakesNoRaysOnceTheDialogHasClosed) {
  EXPECT_EQ(HitAt(0, 0), nullptr);
  OpenAt({375, 667});
  EXPECT_NE(HitAt(0, 0), nullptr);
  Tap({375, 667});
  Step(36);
  ASSERT_EQ(Dialog().GetDialogState(), DM::DIALOG_STATE::CLOSE);
  EXPECT_EQ(HitAt(0, 0), nullptr);
}

// Without a physics world the collider is only data: the dialog opens and closes as usual.
class DMWithoutPhysicsTest : public DMFixture {};

TEST_F(DMWithoutPhysicsTest, TheColliderIsPlacedAndDoesNoHarm) {
  int ran = 0;
  Dialog().OpenDialog({P::DIALOG_TEXT, "位置", P::POS, engine::Vector2{375, 900}, P::CALL_BACK,
                       DMValue([&ran] { ++ran; })});
  StepSeconds(0.6f);
  EXPECT_EQ(Dialog().GetDialogColliderCenter(), (engine::Vector3{0, -233, 0}));
  Tap({375, 667});
  StepSeconds(0.6f);
  EXPECT_EQ(ran, 1);
}

}  // namespace
