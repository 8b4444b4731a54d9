/*
 * Checks the small components that act on particle systems and on renderers' materials, mostly by
 * stepping frames of 1/60 s to just before and just after the moment something is due. The log,
 * the system's paused state and a reference to the object show what happened.
 */
#include <gtest/gtest.h>

#include "framework/FrameworkFixture.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "framework/effects/AutoDestroyMaterials.h"
#include "framework/effects/AutoDestroyParticleSystem.h"
#include "framework/effects/AutoStopParticleSystem.h"
#include "framework/effects/ParticleController.h"
#include "framework/effects/ParticleScaler.h"
#include "framework/effects/ParticleSystemRotation.h"

namespace {

using framework_testing::FrameworkFixture;
using ParticleHelpersTest = FrameworkFixture;

TEST_F(ParticleHelpersTest, ArmedActionFiresOnceWhenItsTimeIsCountedAndAgainOnlyAfterReset) {
  auto* object = engine::GameObject::Create("Effect");
  auto* system = object->AddComponent<engine::ParticleSystem>();
  auto* controller = object->AddComponent<ParticleController>();
  controller->particle = system;
  // Half a second is 30 frames, so nothing is logged at frame 29 and one line is there by frame
  // 31.
  controller->pauseAction.TIME = 0.5f;
  controller->playAction.isActive = true;  // TIME -1: never fires
  controller->SetIsPauseActive(true);
  engine::Log::Capture log;
  Step(29);
  EXPECT_EQ(log.Count("ポーズ"), 0u);
  Step(2);
  EXPECT_EQ(log.Count("ポーズ"), 1u);
  EXPECT_TRUE(system->isPaused());
  Step(60);
  EXPECT_EQ(log.Count("ポーズ"), 1u);
  EXPECT_EQ(log.Count("再生"), 0u);

  controller->Reset();
  // Reset disarms the action but keeps its set time, so arming it again is enough to reuse it.
  EXPECT_FLOAT_EQ(controller->pauseAction.TIME, 0.5f);
  EXPECT_FALSE(controller->IsPauseActive());
  Step(60);
  EXPECT_EQ(log.Count("ポーズ"), 1u);
  controller->SetIsPauseActive(true);
  StateBaseClass::SetPauseFlg(StateBaseClass::PAUSE_LEVEL::GAME);
  // A full second passes while paused, twice the time needed, so a count that ran on would have
  // fired.
  Step(60);
  EXPECT_EQ(log.Count("ポーズ"), 1u);
  StateBaseClass::SetPauseFlg(StateBaseClass::PAUSE_LEVEL::NONE);
  Step(32);
  EXPECT_EQ(log.Count("ポーズ"), 2u);
}

TEST_F(ParticleHelpersTest, ScalerReachesActiveSystemsOnly) {
  auto* root = engine::GameObject::Create("Fog");
  auto* scaler = root->AddComponent<ParticleScaler>();
  auto* shown = engine::GameObject::Create("Shown", root)->AddComponent<engine::ParticleSystem>();
  auto* hiddenObject = engine::GameObject::Create("Hidden", root);
  auto* hidden = hiddenObject->AddComponent<engine::ParticleSystem>();
  hiddenObject->SetActive(false);
  shown->startSize = hidden->startSize = 90.0f;
  scaler->SetStartSize(2.0f);
  // The argument is a factor and not a size: 90 * 2 = 180.
  EXPECT_FLOAT_EQ(shown->startSize, 180.0f);
  EXPECT_FLOAT_EQ(hidden->startSize, 90.0f);
}

TEST_F(ParticleHelpersTest, AutoStopPausesShortlyBeforeTheEndAndAutoDestroyAtIt) {
  auto* object = engine::GameObject::Create("Burst");
  auto* system = object->AddComponent<engine::ParticleSystem>();
  system->duration = 3.0f;
  object->AddComponent<AutoStopParticleSystem>();
  object->AddComponent<AutoDestroyParticleSystem>();
  object->AddComponent<ParticleSystemRotation>();
  // Turns false once the object is destroyed. The raw system pointer must not be used after that.
  engine::Ref<engine::GameObject> ref = object;
  Step(167);  // 2.78 s
  EXPECT_FALSE(system->isPaused());
  // Frame 169 is about 2.82 s, so the pause falls roughly 0.2 s before the end at 3 s. The 15
  // frames after it reach 3.07 s, past the end.
  Step(2);
  EXPECT_TRUE(system->isPaused());
  Step(15);
  EXPECT_FALSE(ref);
}

TEST_F(ParticleHelpersTest, RootMaterialDutyIsHandedToOneComponentPerRenderer) {
  auto material = std::make_shared<engine::Material>("Paint", engine::Color::white());
  auto* root = engine::GameObject::Create("Root");
  root->AddComponent<engine::MeshRenderer>(material);
  auto* child = engine::GameObject::Create("Child", root);
  auto* childRenderer = child->AddComponent<engine::MeshRenderer>(material);
  root->AddComponent<AutoDestroyMaterials>();
  Step(2);
  auto all = root->GetComponentsInChildren<AutoDestroyMaterials>();
  // Only the root was given the component, so the second one was added to the child's renderer by
  // the first. Neither is left marked as root.
  ASSERT_EQ(all.size(), 2u);
  for (auto* c : all) EXPECT_FALSE(c->IsRoot);
  EXPECT_NE(root->GetComponent<AutoDestroyMaterials>(), nullptr);
  EXPECT_NE(child->GetComponent<AutoDestroyMaterials>(), nullptr);

  // Calling material() gives the child an instance of its own, apart from the one it shares with
  // the root.
  childRenderer->material();  // an own copy
  engine_.Destroy(child->GetComponent<AutoDestroyMaterials>());
  // The destruction is checked after a frame; the renderer itself stays alive and only its
  // material list is emptied.
  Step();
  EXPECT_TRUE(childRenderer->sharedMaterials().empty());
}

}  // namespace
