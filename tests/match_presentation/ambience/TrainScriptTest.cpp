/*
 * Drives a lone train through 120 runs on a bare engine, without a match, and checks the waits,
 * the start depths and the choice of material. The loop watches isMoveTrain for changes: a rise
 * records a run's colour, a fall checks the state between runs. The recorded colours are then
 * examined as one sequence.
 */
#include "match_presentation/ambience/TrainScript.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"

namespace {

// A coarse step of a quarter second keeps the long simulation short.
constexpr float kStep = 0.25f;

class TrainScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The fixed seed makes the waits and the rare runs repeat from one test run to the next, which
    // the bounds on the rare count rely on.
    engine::Random::Seed(7);
    engine::GameObject* object = engine::GameObject::Create("Train");
    train = object->AddComponent<TrainScript>();
    engine::GameObject* body = engine::GameObject::Create("TrainBody", object);
    train->trainObj = body;
    mesh = body->AddComponent<engine::MeshRenderer>();
    train->trainMesh.emplace_back(mesh);
    train->trainMaterial = {std::make_shared<engine::Material>("Usual", engine::Color::white()),
                            std::make_shared<engine::Material>("Rare", engine::Color::black())};
  }
  engine::Engine engine_;
  TrainScript* train = nullptr;
  engine::MeshRenderer* mesh = nullptr;
};

TEST_F(TrainScriptTest, RunsAcrossBetweenWaitsAndIsNeverRareTwiceRunning) {
  engine_.Step(kStep);
  float start = train->transform().localPosition().z;
  EXPECT_EQ(std::abs(start), 30.0f);
  // The wait before the first run is drawn from 5 to 10; later waits, checked in the loop, are
  // longer.
  EXPECT_GE(train->intervalTime, 5);
  EXPECT_LE(train->intervalTime, 10);
  std::vector<bool> rare;
  bool wasMoving = false;
  // 40000 steps of 0.25 s are 10000 seconds, or about 83 for each of the 120 runs. The limit ends
  // the loop if the train stops running.
  for (int i = 0; i < 40000 && rare.size() < 120; ++i) {
    engine_.Step(kStep);
    if (train->isMoveTrain && !wasMoving) {
      rare.push_back(train->isChangeColor);
      EXPECT_EQ(mesh->sharedMaterial()->name(), train->isChangeColor ? "Rare" : "Usual");
    }
    if (!train->isMoveTrain && wasMoving) {
      EXPECT_EQ(std::abs(train->transform().localPosition().z), 30.0f) << "back at a start depth";
      EXPECT_GE(train->intervalTime, 10);
      EXPECT_LE(train->intervalTime, 20);
      EXPECT_EQ(train->trainObj->transform().localPosition().y, 0.0f) << "the rattle stops";
    }
    // Updated after both checks, so each start and each stop is seen once.
    wasMoving = train->isMoveTrain;
  }
  ASSERT_EQ(rare.size(), 120u);
  int rareRuns = 0;
  for (std::size_t i = 0; i < rare.size(); ++i) {
    rareRuns += rare[i];
    if (i > 0) {
      EXPECT_FALSE(rare[i] && rare[i - 1]) << "run " << i;
    }
  }
  EXPECT_GT(rareRuns, 2);
  EXPECT_LT(rareRuns, 25);
}

}  // namespace
