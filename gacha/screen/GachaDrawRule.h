#pragma once
#include <array>
#include <vector>

#include "data/tables/GameDataParams.h"

// The gacha's price and draw rule with no stage around it: pays for a single or a five-fold
// draw, decides each prize by the rolls of the engine's random source (which tests script), and
// adds every prize and saves the points and the prizes together before the show that displays them starts.
class GachaDrawRule {
 public:
  enum class GetItemType { ITEM = 0, UNIFORM = 1, FORMATION = 2, MAX = 3 };
  // One prize of a five-fold draw.
  struct GachaItem {
    GachaItem() = default;
    GachaItem(GetItemType _itemType, int _itemNo, bool _isRare) : itemType(_itemType), itemNo(_itemNo), isRare(_isRare) {}
    GetItemType itemType = GetItemType::ITEM;
    int itemNo = 0;
    bool isRare = false;
  };
  // What can be drawn, each list ascending.
  struct Pools {
    std::array<std::vector<int>, static_cast<int>(GameDataParams::Rarity::MAX)> items;
    std::vector<int> uniforms;
    std::vector<int> formations;

    // From the loaded catalogues, without the start-up holdings and the reward-only prizes.
    static Pools FromCatalogues();
    // Every roll has somewhere to land.
    bool Complete() const;
  };

  static constexpr int PLAY_POINT = 500;
  static constexpr int PLAY_POINT_FIVE = 2200;
  static constexpr int FIVE = 5;
  // Kind roll bounds and rare rolls, all on whole numbers 0 to 99.
  static constexpr int ITEM_KIND_MAX = 60;
  static constexpr int UNIFORM_KIND_MAX = 93;
  static constexpr int ITEM_RARE_ROLL_MAX = 10;
  static constexpr int ITEM_SUPER_RARE_MAX = 10;
  static constexpr int ITEM_RARE_MAX = 30;
  static constexpr int UNIFORM_RARE_ROLL_MAX = 30;

  explicit GachaDrawRule(Pools pools = {});

  // Enough points for a draw at `price` (always, when free play is on).
  static bool CanPay(int price, bool playFree);
  // A draw: false, with nothing spent and nothing drawn, when the points are short or a pool is
  // empty. The points are taken and every prize added, then all of it is saved at once.
  bool Draw1Time(bool playFree);
  bool Draw5Time(bool playFree, bool forceRareEffectDebug);

  void DecisionGachaItem();

  GetItemType getItemType = GetItemType::ITEM;
  int getItemNo = 0;
  int getUniformNo = 0;
  int getFormationNo = 0;
  GameDataParams::Rarity rarity = GameDataParams::Rarity::NORMAL;
  bool isRareDecision = false;
  std::array<bool, FIVE> isRareDecisionList{};
  bool isFive = false;
  std::array<GachaItem, FIVE> getItemFive{};
  // A draw was paid and saved on this object: only then is there a prize to reveal.
  bool hasDrawn = false;

 private:
  bool Pay(int price, bool playFree);
  void Keep();
  void SelectGetItemData();
  void SelectGetUniformData();
  void SelectGetFormationData();
  int NumberOf(GetItemType type) const;
  static int Roll();
  static int Pick(const std::vector<int>& pool);

  Pools pools_;
};
