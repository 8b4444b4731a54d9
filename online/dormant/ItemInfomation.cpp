/*
 * Writes an item's name and description into two optional texts, provided an item is set.
 */
#include "online/dormant/ItemInfomation.h"

#include "data/catalogue/ItemData.h"
#include "engine/sprite/TextMesh.h"

void ItemInfomation::OnEnbale() {
  if (!itemData) return;
  if (itemDesc) itemDesc->SetText(itemData->name + " " + itemData->info);
  if (itemName) itemName->SetText(itemData->name);
}
