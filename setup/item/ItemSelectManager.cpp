/*
 * Shows one item in the preview panel and works out how many copies of it are still free.
 * CreateItem drives everything: it builds the item's two display objects on first use, hides those
 * of the other items, then fills the plates, stars and counts. Display objects are kept per item
 * number, so going back to an earlier item only switches them on again. The star code first stores
 * each star's resting place and then animates towards it, so PlaceStars has to run before
 * AnimationRarity. The counts from the latest CreateItem call are what NotRestOfNum compares.
 */
#include "setup/item/ItemSelectManager.h"

#include <string>

#include "data/catalogue/ItemListManager.h"
#include "data/save/GameSaveData.h"
#include "engine/tween/Tween.h"
#include "setup/common/Catalogues.h"
#include "setup/common/SetupUi.h"

namespace {
// The pads are added to the measured text width to get the plate width. The two defaults are whole
// plate widths, used when the label reports no width, for instance with an empty text.
constexpr float kNamePad = 73.0f;
constexpr float kInfoPad = 75.0f;
constexpr float kPlateHeight = 63.0f;
constexpr float kNameDefault = 189.01f;
constexpr float kInfoDefault = 255.29f;
// Just right of the item plate, whose right edge is at -115 in the preview panel.
constexpr float kPlatesLeft = -100.0f;
constexpr float kStarRise = 20.0f;
// Star places by rarity (one, two or three stars).
constexpr std::array<std::array<float, 3>, 3> kStarX = {{{-53.6f}, {-82.0f, -26.2f}, {-110.0f, -53.6f, 2.3f}}};
}  // namespace

void ItemSelectManager::CreateItem(int _no, int _nowUerItemNo, bool) {
  ItemListManager* items = catalogues::Items();
  if (!items) return;
  selectItemNo = _no;
  // Sized once from the catalogue. Both lists share the item number as index, and a null entry
  // means that item has not been built yet.
  if (itemObj.empty()) {
    itemObj.resize(static_cast<std::size_t>(items->GetNum()));
    backItemObj.resize(itemObj.size());
  }
  // The root carries whatever turn the last item was left at, so it goes back to zero and the new
  // item starts facing front.
  if (rootItemOperation) rootItemOperation->transform().SetLocalEulerAngles({0, 0, 0});
  bool inRange = _no >= 0 && _no < static_cast<int>(itemObj.size());
  if (inRange && !itemObj[_no]) MakeCopies(_no);
  // At most one item's pair stays active. GetSelectItemNo relies on this, as it returns the first
  // active entry.
  for (std::size_t i = 0; i < itemObj.size(); ++i) {
    bool show = static_cast<int>(i) == _no;
    if (itemObj[i]) itemObj[i]->gameObject().SetActive(show);
    if (backItemObj[i]) backItemObj[i]->gameObject().SetActive(show);
  }
  const ItemData& item = items->GetData(_no);
  if (itemPlate) itemPlate->SetColor(item.panelColor);
  if (rotation) rotation->Restart();
  ShowPlates(item);
  PlaceStars(item.rarity);
  // Item 0 is shown without stock: its counts, stars and description plate are hidden. The count
  // fields below are still filled for it.
  bool counted = _no != 0;
  for (engine::GameObject* group : {itemHaveNumAnchor.get(), itemCanUseNumAnchor.get(), rarityAnchor.get()})
    if (group) group->SetActive(counted);
  if (itemInfoText && itemInfoText->gameObject().parent()) itemInfoText->gameObject().parent()->SetActive(counted);
  // The copy held by the item on entry is the player's own, so it does not count as used. With 3
  // owned and 3 in use, the entry item gives 2 used and 1 free, while another item with the same
  // figures gives 3 used and 0 free.
  itemUseNum = GameSaveData::GetItemUseNum(_no) - (_no == _nowUerItemNo ? 1 : 0);
  itemHaveNum = GameSaveData::GetItemHaveNum(_no);
  if (itemHaveNumText) itemHaveNumText->SetText(std::to_string(itemHaveNum));
  if (itemCanUseNumText) itemCanUseNumText->SetText(std::to_string(itemHaveNum - itemUseNum));
}

void ItemSelectManager::MakeCopies(int _no) {
  ItemListManager* items = catalogues::Items();
  engine::GameObject* root = rootItemOperation.get();
  if (!root) return;
  engine::Vector3 at = itemCreateAnchor ? itemCreateAnchor->transform().position() : root->transform().position();
  // Side 0 is the front, at z -15, and side 1 the back, at z +15 and turned half round, so a face
  // shows from either side as the root turns. The local values are set after SetParent because
  // they are relative to the root.
  for (int side = 0; side < 2; ++side) {
    ItemData* copy = items->InstantiateObj(_no, at, engine::Quaternion::identity());
    if (!copy) continue;
    copy->gameObject().SetParent(root, false);
    copy->transform().SetLocalPosition({0, 0, side == 0 ? -OFFSET_ITEM_POS : OFFSET_ITEM_POS});
    copy->transform().SetLocalEulerAngles({0, side == 0 ? 0.0f : 180.0f, 0});
    copy->transform().SetLocalScale({ITEM_SIZE_CORR, ITEM_SIZE_CORR, 1});
    setup_ui::ShowInInterface(copy->gameObject(), setup_ui::kScreenOrder + 4);
    (side == 0 ? itemObj : backItemObj)[static_cast<std::size_t>(_no)].Reset(copy);
  }
}

void ItemSelectManager::ShowPlates(const ItemData& _item) {
  // Sets the text before measuring it, then fits the plate that is the label's direct parent and
  // returns its width. A missing label gives 0.
  auto resize = [](engine::RichLabel* label, const std::string& text, float pad, float fallback) -> float {
    if (!label) return 0.0f;
    label->SetText(text);
    float width = label->preferredWidth() > 0.0f ? label->preferredWidth() + pad : fallback;
    if (auto* plate = label->gameObject().parent() ? label->gameObject().parent()->GetComponent<engine::SlicedSprite>() : nullptr)
      plate->SetDimensions({width, std::max(kPlateHeight, label->preferredHeight() + 16.0f)});
    return width;
  };
  float nameWidth = resize(itemNameText.get(), _item.name, kNamePad, kNameDefault);
  float infoWidth = resize(itemInfoText.get(), _item.info, kInfoPad, kInfoDefault);
  if (itemNameText && itemInfoText && itemNameText->gameObject().parent() && itemInfoText->gameObject().parent()) {
    // The description's plate stands under the name's, both starting right of the item's plate:
    // side by side the longer names and descriptions ran past the preview panel's edge.
    engine::Transform& name = itemNameText->gameObject().parent()->transform();
    // Plates are placed by their centre, so half the width is added to the common left edge. A
    // name plate of 189.01 gets its centre at -5.495 and still begins at -100. Heights and depths
    // stay as the scene set them.
    engine::Transform& info = itemInfoText->gameObject().parent()->transform();
    engine::Vector3 n = name.localPosition();
    engine::Vector3 p = info.localPosition();
    name.SetLocalPosition({kPlatesLeft + nameWidth * 0.5f, n.y, n.z});
    info.SetLocalPosition({kPlatesLeft + infoWidth * 0.5f, p.y, p.z});
  }
}

void ItemSelectManager::PlaceStars(GameDataParams::Rarity _rarity) {
  // The value is the index of the last star, not the number of stars: 1 shows two stars, at -82
  // and -26.2. Clamping to 2 also keeps the lookup inside the three rows of kStarX, though
  // RARITY_NUM allows five stars.
  int count = std::clamp(static_cast<int>(_rarity), 0, 2);
  for (int k = 0; k < RARITY_NUM; ++k) {
    if (!rarity[k]) continue;
    engine::GameObject& star = rarity[k]->gameObject();
    // A move left over from the previous item would pull the star away from the place set below.
    engine::Tween::Stop(star);
    bool used = k <= count;
    star.SetActive(used);
    if (!used) continue;
    engine::Vector3 p = star.transform().localPosition();
    star.transform().SetLocalPosition({kStarX[count][k], RARITY_HEIGHT, p.z});
    rarityDefaultPos[k] = star.transform().localPosition();
  }
  AnimationRarity(count);
}

void ItemSelectManager::AnimationRarity(int _rarity) {
  // The fades run on this object and the moves on the stars themselves, so this stops only the
  // fades; PlaceStars has already stopped the moves.
  engine::Tween::Stop(gameObject());
  for (int k = 0; k < RARITY_NUM; ++k) {
    if (!rarity[k]) continue;
    SetRarityAlpha(k, 0.0f);
    rarity[k]->transform().SetLocalPosition(rarityDefaultPos[k] + engine::Vector3{0, kStarRise, 0});
  }
  for (int k = 0; k <= _rarity && k < RARITY_NUM; ++k) {
    if (!rarity[k]) continue;
    // Stars appear one after another. The third star starts its fade at 0.16 s and its drop at
    // 0.26 s, landing at 0.56 s.
    float delay = static_cast<float>(k) * RARITY_ANIM_INTERVAL;
    engine::Tween::ValueTo(&gameObject(), 0.0f, 1.0f, [this, k](float a) { SetRarityAlpha(k, a); })
        .Delay(delay).Time(RARITY_ANIM_TIME);
    engine::Tween::MoveTo(rarity[k]->gameObject(), rarityDefaultPos[k])
        .Local().Delay(delay + 0.1f).Time(RARITY_ANIM_TIME).Ease(engine::EaseType::easeOutQuad);
  }
}

void ItemSelectManager::SetRarityAlpha(int _star, float _value) {
  if (_star >= 0 && _star < RARITY_NUM && rarity[_star]) rarity[_star]->SetColor({1, 1, 1, _value});
}

int ItemSelectManager::GetSelectItemNo() const {
  for (std::size_t i = 0; i < itemObj.size(); ++i)
    if (itemObj[i] && itemObj[i]->gameObject().activeSelf()) return static_cast<int>(i);
  return 0;
}
