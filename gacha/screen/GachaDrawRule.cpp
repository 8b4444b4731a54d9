/*
 * Decides and books the prizes of a draw. Pay checks points and pools before it takes anything,
 * DecisionGachaItem rolls the kind and the matching Select method picks a number and adds it to
 * the holdings, and Keep writes the outcome to disk. The number fields hold only the latest prize
 * of each kind, so the five-fold draw copies every prize into getItemFive before the next roll can
 * overwrite it.
 */
#include "gacha/screen/GachaDrawRule.h"

#include <algorithm>

#include "data/catalogue/FormationListManager.h"
#include "data/catalogue/ItemListManager.h"
#include "data/catalogue/UniformListManager.h"
#include "data/save/GameSaveData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/PreferenceStore.h"

namespace {
constexpr const char* kTag = "Scene_Gacha";
// Uniforms and formations 0 to 3 are held from the start.
constexpr int kFirstDrawnNumber = 4;
constexpr int kRollRange = 100;

// A uniform listed in even one of the four unlock tables stays out of the draw pool.
bool RewardOnlyUniform(int no) {
  using P = GameDataParams;
  return P::UNIFORM_UNLOCK_DESC.ContainsKey(no) || P::UNIFORM_1VS1_UNLOCK_DESC.ContainsKey(no) ||
         P::UNIFORM_TOURNAMENT_UNLOCK_DESC.ContainsKey(no) || P::UNIFORM_UNLOCK_PRESENT_LIST.ContainsKey(no);
}

bool RewardOnlyFormation(int no) {
  return GameDataParams::FORMATION_UNLOCK_DESC.ContainsKey(no) ||
         GameDataParams::FORMATION_TOURNAMENT_UNLOCK_DESC.ContainsKey(no);
}
}  // namespace

// A missing list manager leaves its pool empty instead of failing here; Complete then reports
// false and Pay refuses the draw.
GachaDrawRule::Pools GachaDrawRule::Pools::FromCatalogues() {
  Pools pools;
  if (auto items = ItemListManager::Instance()) {
    // Item 0 is the no-item entry, held 99 times from the start.
    for (int n = 1; n < items->GetNum(); ++n) {
      if (GameDataParams::ITEM_REWORD_UNLOCK_DESC.ContainsKey(n)) continue;
      pools.items[static_cast<std::size_t>(items->GetRarity(n))].push_back(n);
    }
  }
  if (auto uniforms = UniformListManager::Instance())
    for (int n = kFirstDrawnNumber; n < uniforms->GetNum(); ++n)
      if (!RewardOnlyUniform(n)) pools.uniforms.push_back(n);
  if (auto formations = FormationListManager::Instance())
    for (int n = kFirstDrawnNumber; n < formations->GetNum(); ++n)
      if (!RewardOnlyFormation(n)) pools.formations.push_back(n);
  return pools;
}

bool GachaDrawRule::Pools::Complete() const {
  for (const auto& pool : items)
    if (pool.empty()) return false;
  return !uniforms.empty() && !formations.empty();
}

GachaDrawRule::GachaDrawRule(Pools pools) : pools_(std::move(pools)) {}

bool GachaDrawRule::CanPay(int price, bool playFree) { return playFree || GameSaveData::GetHavePoint() >= price; }

// Both refusals come before the deduction, so a false return leaves the points untouched. The pool
// check also covers Pick, which needs a list with at least one entry.
bool GachaDrawRule::Pay(int price, bool playFree) {
  if (!CanPay(price, playFree)) return false;
  if (!pools_.Complete()) {
    engine::Log::Write(kTag, "a prize list is empty: no draw");
    return false;
  }
  if (!playFree) GameSaveData::ReduceHavePoint(price, false);
  return true;
}

// The points and every prize go to disk in one Save (one transaction): a process ended during a
// draw has either paid and received all of it, or neither.
void GachaDrawRule::Keep() {
  engine::PreferenceStore::Current().Save();
  hasDrawn = true;
}

bool GachaDrawRule::Draw1Time(bool playFree) {
  if (!Pay(PLAY_POINT, playFree)) return false;
  isFive = false;
  DecisionGachaItem();
  // All five entries get the same flag, because the screen looks it up by the number of whichever
  // capsule it opens.
  isRareDecisionList.fill(isRareDecision);
  Keep();
  return true;
}

bool GachaDrawRule::Draw5Time(bool playFree, bool forceRareEffectDebug) {
  if (!Pay(PLAY_POINT_FIVE, playFree)) return false;
  isFive = true;
  bool anyRare = false;
  for (int i = 0; i < FIVE; ++i) {
    // Cleared for each prize, or one rare prize would mark all those after it.
    isRareDecision = false;
    DecisionGachaItem();
    if (forceRareEffectDebug) isRareDecision = true;
    auto index = static_cast<std::size_t>(i);
    isRareDecisionList[index] = isRareDecision;
    getItemFive[index] = GachaItem(getItemType, NumberOf(getItemType), isRareDecision);
    anyRare = anyRare || isRareDecision;
  }
  isRareDecision = anyRare;
  Keep();
  return true;
}

// Of the rolls 0 to 99, 0 to 60 give an item (61 in 100), 61 to 93 a uniform (33) and 94 to 99 a
// formation (6).
void GachaDrawRule::DecisionGachaItem() {
  int a = Roll();
  if (a <= ITEM_KIND_MAX) {
    getItemType = GetItemType::ITEM;
    SelectGetItemData();
  } else if (a <= UNIFORM_KIND_MAX) {
    getItemType = GetItemType::UNIFORM;
    SelectGetUniformData();
  } else {
    getItemType = GetItemType::FORMATION;
    SelectGetFormationData();
  }
}

// A first roll of 0 to 10 gives a super rare and sets the flag. Otherwise a second roll of 0 to 9
// gives super rare, 10 to 29 rare and 30 to 99 normal, so super rare comes to 0.11 + 0.89 x 0.10,
// about 20 in 100.
void GachaDrawRule::SelectGetItemData() {
  using R = GameDataParams::Rarity;
  R drawn = R::NORMAL;
  if (Roll() <= ITEM_RARE_ROLL_MAX) {
    drawn = R::SUPER_RARE;
    isRareDecision = true;
  } else {
    int r2 = Roll();
    drawn = r2 < ITEM_SUPER_RARE_MAX ? R::SUPER_RARE : r2 < ITEM_RARE_MAX ? R::RARE : R::NORMAL;
  }
  rarity = drawn;
  getItemNo = Pick(pools_.items[static_cast<std::size_t>(drawn)]);
  GameSaveData::AddItemHaveNum(getItemNo, 1, false);
}

void GachaDrawRule::SelectGetUniformData() {
  // The roll, 31 chances in 100, decides only the flag; it has no influence on which uniform is
  // picked.
  if (Roll() <= UNIFORM_RARE_ROLL_MAX) isRareDecision = true;
  getUniformNo = Pick(pools_.uniforms);
  GameSaveData::AddUniformHaveNum(getUniformNo, 1, false);
}

void GachaDrawRule::SelectGetFormationData() {
  getFormationNo = Pick(pools_.formations);
  GameSaveData::AddFormationHaveNum(getFormationNo, 1, false);
}

int GachaDrawRule::NumberOf(GetItemType type) const {
  switch (type) {
    case GetItemType::UNIFORM: return getUniformNo;
    case GetItemType::FORMATION: return getFormationNo;
    default: return getItemNo;
  }
}

int GachaDrawRule::Roll() { return engine::Random::Range(0, kRollRange); }

// The pool must not be empty: last would be -1 and the clamp bounds would cross. For a pool of 3
// the index runs from 0 to 2.
int GachaDrawRule::Pick(const std::vector<int>& pool) {
  int last = static_cast<int>(pool.size()) - 1;
  return pool[static_cast<std::size_t>(std::clamp(engine::Random::Range(0, last + 1), 0, last))];
}
