/*
 * Checks that ItemInfomation leaves its two labels alone while its object is enabled and stepped,
 * and fills them from the item only when its own method is called.
 */
#include <gtest/gtest.h>

#include "data/catalogue/ItemData.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/sprite/TextMesh.h"
#include "online/dormant/ItemInfomation.h"

namespace {

TEST(ItemInfomationTest, EnablingKeepsTheTextsOnlyItsOwnOperationWritesThem) {
  engine::Engine engine;
  engine::GameObject* object = engine::GameObject::Create("Item");
  auto* item = object->AddComponent<ItemData>();
  item->name = "メガホン";
  item->info = "声援で力が出る";
  auto* name = engine::GameObject::Create("Name", object)->AddComponent<engine::TextMesh>();
  auto* desc = engine::GameObject::Create("Desc", object)->AddComponent<engine::TextMesh>();
  // Texts that differ from the item's make an unwanted write visible.
  name->SetText("名前");
  desc->SetText("説明");
  auto* info = object->AddComponent<ItemInfomation>();
  info->itemData = item;
  info->itemName = name;
  info->itemDesc = desc;
  // Switching off and on gives the component an enable with its references already set.
  object->SetActive(false);
  object->SetActive(true);
  engine.StepFrames(2, 1.0f / 60.0f);
  EXPECT_EQ(name->text(), "名前");
  EXPECT_EQ(desc->text(), "説明");
  // Activation does not reach this method, so the test calls it by hand.
  info->OnEnbale();
  EXPECT_EQ(name->text(), "メガホン");
  EXPECT_EQ(desc->text(), "メガホン 声援で力が出る");
}

}  // namespace
