#include "backend/CloudNetwork.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/datetime/ManualClock.h"

namespace {

using engine::DateTime;

class CloudNetworkTest : public ::testing::Test {
 protected:
  engine::ManualClock device{DateTime(2024, 5, 3, 23, 59, 30, 0, engine::DateTimeKind::Local)};
  engine::DeviceClock::Scoped scopedClock{device};
  engine::Engine engine_;
};

TEST_F(CloudNetworkTest, BeforeAClockStepItRunsOnTheDeviceTimeTakenAtStart) {
  engine_.StepFrames(30);  // time before the client exists does not count
  auto* network = engine::GameObject::Create("CloudNetwork")->AddComponent<CloudNetwork>();
  device.Advance(engine::TimeSpan::FromDays(3));  // later device changes are not followed
  EXPECT_EQ(network->GetClock(), DateTime(2024, 5, 3, 23, 59, 30));
  engine_.StepFrames(60 * 45, 1.0f / 60.0f);  // 45 s of real time
  EXPECT_EQ(network->GetClock().Date(), DateTime(2024, 5, 4));
  EXPECT_EQ(network->GetClock().Minute(), 0);
  EXPECT_FALSE(network->IsServerClock());
  EXPECT_EQ(CloudNetwork::Instance().get(), network);
}

TEST_F(CloudNetworkTest, AClockStepRunsOnTheServerTimePlusNineHours) {
  auto* network = engine::GameObject::Create("CloudNetwork")->AddComponent<CloudNetwork>();
  network->SetServerUpdateTime(DateTime(2024, 5, 3, 14, 59, 0));
  EXPECT_EQ(network->GetClock(), DateTime(2024, 5, 3, 23, 59, 0));
  for (int i = 0; i < 120; ++i) engine_.Step(0.5f);
  EXPECT_EQ(network->GetClock(), DateTime(2024, 5, 4, 0, 0, 0));
  EXPECT_TRUE(network->IsServerClock());
}

}  // namespace
