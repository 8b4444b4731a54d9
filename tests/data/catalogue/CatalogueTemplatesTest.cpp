/*
 * Checks what bats, courts and items gain from their registered templates: meshes, colliders,
 * materials, decorations and icons. The fixture loads the rows, moves them into three managers and
 * registers their templates with one engine, after which the tests look up loaded templates or
 * place copies. One test leaves registration out to show a court answering from its row alone.
 */
#include <gtest/gtest.h>

#include "data/catalogue/BatListManager.h"
#include "data/catalogue/CatalogueLoader.h"
#include "data/catalogue/ItemListManager.h"
#include "data/catalogue/StageListManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// The shipped rows with their templates registered, as the program's data set-up does.
class CatalogueTemplatesTest : public ::testing::Test {
 protected:
  // By now the members are constructed and the managers own their rows, which registration needs.
  void SetUp() override {
    items.RegisterTemplates(engine.templates());
    stages.RegisterTemplates(engine.templates());
    bats.RegisterTemplates(engine.templates());
  }

  // Members are built in the order written and destroyed in reverse. `data` has to precede the
  // managers that move rows out of it, and `engine` comes first so that it outlives them.
  engine::Engine engine;
  CatalogueData data = CatalogueLoader::LoadAll();
  ItemListManager items{std::move(data.items)};
  StageListManager stages{std::move(data.stage)};
  BatListManager bats{std::move(data.bats)};
};

}  // namespace

TEST_F(CatalogueTemplatesTest, LoadedBatCarriesItsMeshRendererAndColliderAndChangesColour) {
  BatData* bat = bats.GetBatPref(1);
  ASSERT_NE(bat, nullptr);
  ASSERT_NE(bat->GetMeshFilter(), nullptr);
  ASSERT_NE(bat->GetMeshFilter()->sharedMesh(), nullptr);
  ASSERT_NE(bat->GetCollider(), nullptr);
  EXPECT_EQ(bat->GetMeshRenderer(), bats.GetMeshRenderer(1));
  EXPECT_EQ(bat->GetMeshFilter(), bats.GetMeshFilter(1));
  EXPECT_FLOAT_EQ(bat->GetBatLength(), bat->length);
  EXPECT_FLOAT_EQ(bat->GetCollider()->height(), bat->length);
  // Read, not played: the loaded template neither draws nor collides.
  EXPECT_FALSE(bat->gameObject().activeInHierarchy());
  // A number past the end answers bat 0's renderer, as the bat lookup does.
  EXPECT_EQ(bats.GetMeshRenderer(bats.GetBatNum() + 5), bats.GetMeshRenderer(0));

  const auto renderer = bat->GetMeshRenderer();
  // Two changes in a row show that the second replaces the colours left by the first. The renderer
  // pointer is fetched once beforehand, so the same renderer has to take on both.
  for (auto colour : {BatData::BAT_COLOR_TYPE::COLOR_2, BatData::BAT_COLOR_TYPE::COLOR_0}) {
    bat->ChangeColor(colour);
    const MaterialData& want = bat->GetMaterial(colour);
    ASSERT_EQ(renderer->sharedMaterials().size(), 2u);
    EXPECT_EQ(renderer->sharedMaterials()[0]->color(), want.color);     // blade
    EXPECT_EQ(renderer->sharedMaterials()[1]->color(), want.subColor);  // grip
  }
  // A bat made as plain data has nothing to look up, and says its row's length.
  BatData row;
  row.length = 1.5f;
  EXPECT_EQ(row.GetCollider(), nullptr);
  EXPECT_FLOAT_EQ(row.GetBatLength(), 1.5f);
  // No expectation follows: the call passes by returning normally although this bat has no
  // renderer to recolour.
  row.ChangeColor(1);
}

TEST_F(CatalogueTemplatesTest, CourtHoldsItsDecorationsAndEachCopyGetsItsOwn) {
  const StageData& court = stages.GetStagePref(0);
  ASSERT_NE(court.GetNearSideObject(), nullptr);
  EXPECT_EQ(court.GetNearSideObject()->name(), *court.nearsideObjectName);
  // The decoration hangs under the court's own transform, so it moves with the court.
  EXPECT_EQ(court.GetNearSideObject()->transform().parent(), &court.transform());
  EXPECT_EQ(court.GetFarSideObject(), nullptr);  // the first court has no far decoration

  engine::GameObject* copy = stages.InstantiateObj(0, {}, engine::Quaternion());
  ASSERT_NE(copy, nullptr);
  const StageData* placed = copy->GetComponent<StageData>();
  ASSERT_NE(placed, nullptr);
  ASSERT_NE(placed->GetNearSideObject(), nullptr);
  // The copy's decoration must be a child of the copy. A pointer still aimed at the template's
  // decoration would pass the null check above but fail here.
  EXPECT_EQ(placed->GetNearSideObject()->transform().parent(), &copy->transform());
  EXPECT_EQ(placed->fieldMaterial, court.fieldMaterial);
}

TEST(CatalogueTemplatesWithoutRegistrationTest, CourtWithoutItsTemplateAnswersFromItsRow) {
  engine::Engine engine;
  StageCatalogueData rows = CatalogueLoader::LoadAll().stage;
  // Copied out before `rows` is moved into the manager, because afterwards the rows belong to the
  // manager.
  const MaterialData field = rows.stages[2]->fieldMaterial;
  StageListManager unregistered(std::move(rows));
  engine::Log::Capture log;
  const StageData& court = unregistered.GetStagePref(2);
  EXPECT_TRUE(log.Contains("Nothing Prefab : " + unregistered.thumbnails[2].objName));
  EXPECT_EQ(court.fieldMaterial, field);
  // Answering from the row does not count as a load.
  EXPECT_EQ(unregistered.LoadCount(), 0);
}

TEST_F(CatalogueTemplatesTest, ItemDisplayShowsItsIconOnAPanelOfItsColour) {
  ItemData* item = items.InstantiateObj(3, {}, engine::Quaternion());
  ASSERT_NE(item, nullptr);
  auto* panel = item->gameObject().GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(panel->image(), nullptr);
  // The middle pixel is sampled as a point on the panel's face, away from its edges, and the
  // tolerance of 0.05 allows small differences in the drawn image.
  engine::Color centre = panel->image()->At(panel->image()->width / 2, panel->image()->height / 2);
  EXPECT_NEAR(centre.r, items.GetData(3).panelColor.r, 0.05f);
  EXPECT_NEAR(centre.g, items.GetData(3).panelColor.g, 0.05f);
  auto icons = item->gameObject().GetComponentsInChildren<engine::SpriteRenderer>();
  // The search covers the item itself as well as its children: entry 0 is the panel and entry 1
  // the icon.
  ASSERT_EQ(icons.size(), 2u);
  EXPECT_NE(icons[1]->image(), nullptr);
}
