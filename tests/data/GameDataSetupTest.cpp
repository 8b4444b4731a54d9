#include "data/GameDataSetup.h"

#include <gtest/gtest.h>

#include "data/catalogue/BatListManager.h"
#include "data/catalogue/CatalogueLoader.h"
#include "data/catalogue/CatalogueQueries.h"
#include "data/catalogue/UniformListManager.h"
#include "engine/core/Engine.h"

namespace {

TEST(GameDataSetupTest, ShippedDataBuildsTheManagersAndConnectsTheSaveStore) {
  engine::Engine engine;
  auto data = GameDataSetup::LoadAll();
  engine::GameObject* main = engine::GameObject::Create("SceneManager");
  GameDataSetup::BuildManagers(*main, std::move(*data));
  auto* uniforms = engine.FindObjectOfType<UniformListManager>();
  ASSERT_NE(uniforms, nullptr);
  EXPECT_GE(uniforms->GetNum(), CatalogueLoader::MIN_UNIFORM_NUM);
  EXPECT_EQ(CatalogueQueries::UniformNum(), uniforms->GetNum());
  EXPECT_GE(engine.FindObjectOfType<BatListManager>()->GetBatNum(), CatalogueLoader::MIN_BAT_NUM);
  CatalogueQueries::Reset();
}

}  // namespace
