#pragma once
#include <array>
#include <vector>

#include "data/catalogue/ItemData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/sprite/RichLabel.h"
#include "engine/sprite/SlicedSprite.h"
#include "engine/sprite/Sprite.h"
#include "setup/catalogue/CataloguePreviewRotation.h"

// The item screen's preview: the chosen item as a turning display object (a front and a back
// copy), its name and description on plates, its rarity stars, and how many copies the
// player owns and can still use.
class ItemSelectManager : public engine::Component {
 public:
  static constexpr float OFFSET_ITEM_POS = 15.0f;
  static constexpr float RARITY_ANIM_TIME = 0.3f;
  static constexpr float RARITY_ANIM_INTERVAL = 0.08f;
  static constexpr float RARITY_HEIGHT = -53.0f;
  static constexpr int RARITY_NUM = 5;

  // Scene data.
  engine::Ref<engine::GameObject> rootItemOperation;
  engine::Ref<engine::GameObject> itemCreateAnchor;
  engine::Ref<engine::SlicedSprite> itemPlate;
  engine::Ref<engine::RichLabel> itemNameText;
  engine::Ref<engine::RichLabel> itemInfoText;
  std::array<engine::Ref<engine::Sprite>, RARITY_NUM> rarity{};
  engine::Ref<engine::GameObject> rarityAnchor;
  engine::Ref<engine::GameObject> itemHaveNumAnchor;
  engine::Ref<engine::RichLabel> itemHaveNumText;
  engine::Ref<engine::GameObject> itemCanUseNumAnchor;
  engine::Ref<engine::RichLabel> itemCanUseNumText;
  engine::Ref<CataloguePreviewRotation> rotation;
  float ITEM_SIZE_CORR = 1.0f;

  void CreateItem(int _no, int _nowUerItemNo, bool _init = false);
  void AnimationRarity(int _rarity);
  void SetRarityAlpha(int _star, float _value);
  // The item of the first display object shown, 0 when none.
  int GetSelectItemNo() const;
  bool NotRestOfNum() const { return itemUseNum >= itemHaveNum; }
  int SelectItemNo() const { return selectItemNo; }
  int ItemUseNum() const { return itemUseNum; }
  int ItemHaveNum() const { return itemHaveNum; }

 private:
  void MakeCopies(int _no);
  void ShowPlates(const ItemData& _item);
  void PlaceStars(GameDataParams::Rarity _rarity);

  std::vector<engine::Ref<ItemData>> itemObj;
  std::vector<engine::Ref<ItemData>> backItemObj;
  std::array<engine::Vector3, RARITY_NUM> rarityDefaultPos{};
  int selectItemNo = 0;
  int itemUseNum = 0;
  int itemHaveNum = 0;
};
