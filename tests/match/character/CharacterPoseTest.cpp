#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "match/character/CharacterScript.h"
#include "match/character/CharacterTemplate.h"

namespace {

using Part = CharacterScript::BodyPartsList;
using engine::Vector3;

// One player built from its template, facing +z, posed through the table: where its hands and
// head end up shows the poses reach the figure the right way round.
class CharacterPoseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::GameObject* root = engine::GameObject::Create("Character");
    CharacterTemplate::Build(*root);
    chara_ = root->GetComponent<CharacterScript>();
    chara_->Init(0, 1, 1, nullptr, CharacterScript::PositionState::FRONT_ZONE, GameDataParams::PositionType::FR);
  }
  // The hand sits at the end of the forearm.
  Vector3 Hand(Part arm) { return chara_->Parts(arm).TransformPoint({0.0f, -0.36f, 0.0f}); }
  Vector3 Joint(Part part) { return chara_->Parts(part).position(); }

  engine::MemoryPreferenceStore prefs_;
  engine::PreferenceStore::Scoped installed_{prefs_};
  engine::Engine engine_;
  CharacterScript* chara_ = nullptr;
};

TEST_F(CharacterPoseTest, NeutralBendsTheForearmsForwardAtTheElbows) {
  chara_->ResetMotion();
  for (auto [shoulder, arm] : {std::pair{Part::SHOULDER_L, Part::ARM_L}, std::pair{Part::SHOULDER_R, Part::ARM_R}}) {
    EXPECT_GT(Hand(arm).z, Joint(shoulder).z + 0.1f);
    EXPECT_LT(Hand(arm).y, Joint(shoulder).y);
  }
  // The left arm is on the player's left (-x when facing +z).
  EXPECT_LT(Joint(Part::SHOULDER_L).x, Joint(Part::SHOULDER_R).x);
}

TEST_F(CharacterPoseTest, BlockRaisesBothArmsStraightUp) {
  chara_->BlockMotion();
  // A chibi's arms are short: straight up (less 10 degrees) they reach most of their length,
  // 0.43 units, above the shoulder, beside the big head.
  for (auto [shoulder, arm] : {std::pair{Part::SHOULDER_L, Part::ARM_L}, std::pair{Part::SHOULDER_R, Part::ARM_R}}) {
    EXPECT_GT(Hand(arm).y, Joint(shoulder).y + 0.38f);
    EXPECT_GT(Hand(arm).y, Joint(Part::HEAD).y);
  }
}

TEST_F(CharacterPoseTest, ServeStandbyHoldsBothArmsStraightOutInFront) {
  chara_->ServeStandbyMotion();
  for (auto [shoulder, arm] : {std::pair{Part::SHOULDER_L, Part::ARM_L}, std::pair{Part::SHOULDER_R, Part::ARM_R}}) {
    EXPECT_GT(Hand(arm).z, Joint(shoulder).z + 0.3f);
    EXPECT_NEAR(Hand(arm).y, Joint(shoulder).y, 0.12f);
  }
}

TEST_F(CharacterPoseTest, SpikeChargeWindsTheHittingArmUpBehindAndLeansBack) {
  chara_->ResetMotion();
  chara_->SpikeChargeMotion();
  EXPECT_LT(Hand(Part::ARM_R).z, Joint(Part::SHOULDER_R).z);
  EXPECT_GT(Hand(Part::ARM_R).y, Joint(Part::SHOULDER_R).y);
  EXPECT_GT(Hand(Part::ARM_L).z, Joint(Part::SHOULDER_L).z);
  EXPECT_GT(Hand(Part::ARM_L).y, Joint(Part::SHOULDER_L).y);
  EXPECT_LT(Joint(Part::HEAD).z, Joint(Part::HIP).z);
}

TEST_F(CharacterPoseTest, UnderhandPassDropsTheHipsAndLeansForward) {
  chara_->ResetMotion();
  float hipY = Joint(Part::HIP).y;
  chara_->UnderTossMotion();
  EXPECT_LT(Joint(Part::HIP).y, hipY - 0.03f);
  EXPECT_GT(Joint(Part::HEAD).z, Joint(Part::HIP).z + 0.1f);
  // Back to neutral puts the hips back.
  chara_->ResetMotion();
  EXPECT_NEAR(Joint(Part::HIP).y, hipY, 1e-5f);
}

}  // namespace
