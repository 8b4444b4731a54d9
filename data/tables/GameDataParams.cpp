/*
 * Answers lookups on the game's tables and draws random items and bats for CPU players. Prefecture
 * questions go through one search that yields region and full name together, so the two answers
 * cannot disagree. The CPU pickers first collect what the player owns, through callbacks connected
 * at run time, and then share one drawing routine. The connected callbacks are the only state here
 * that changes; the racket table is built on first use and stays as it is.
 */
#include "data/tables/GameDataParams.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

// A function-local static is built on first call, so the source can be connected or read even
// during another file's static initialisation.
GameDataParams::CpuPickSource& PickSource() {
  static GameDataParams::CpuPickSource source;
  return source;
}

// The CPU draws distinct owned entries while they last; an empty pool is refilled once per
// step of strength, and positions left after that get the fallback entry.
template <class T>
std::vector<T> DrawForCpu(int cpuNum, int strength, const std::vector<T>& owned, T fallback) {
  // A zero or negative cpuNum gives an empty list; the clamp keeps a negative count from turning
  // into a huge size.
  std::vector<T> result(static_cast<std::size_t>(std::max(cpuNum, 0)), T{});
  if (cpuNum < 1) return result;
  std::vector<T> pool = owned;
  for (int i = 0; i < cpuNum; ++i) {
    // With owned {3, 7}, strength 1 and five CPUs, the first two draws take 3 and 7, one refill
    // serves the next two, and the fifth gets the fallback. With nothing owned, refills stay empty
    // until strength drops below zero.
    while (pool.empty()) {
      --strength;
      if (strength >= 0) {
        pool = owned;
      } else {
        // One fallback for each position left, so the pool cannot run empty again and the outer
        // loop is sure to finish.
        pool.assign(static_cast<std::size_t>(cpuNum - i), fallback);
      }
    }
    int k = engine::Random::Range(0, static_cast<int>(pool.size()));
    // Keeps the index inside the pool whatever Range returns; the pool is never empty at this
    // point.
    k = std::clamp(k, 0, static_cast<int>(pool.size()) - 1);
    result[static_cast<std::size_t>(i)] = pool[static_cast<std::size_t>(k)];
    // Removing the drawn entry is what keeps picks distinct until the next refill.
    pool.erase(pool.begin() + k);
  }
  return result;
}

// The defaults equal the answer for prefecture 0, so callers cannot tell an unknown number from
// 北海道.
struct PrefectureMatch {
  int region = 0;
  std::string_view fullName = "北海道";
};

// The first region holding the number, and the full name at the same position.
PrefectureMatch FindPrefecture(int prefecturalNo) {
  // The number can come from another school's record, so an unknown one answers the
  // no-match defaults.
  for (std::size_t region = 0; region < GameDataParams::REGIONAL_ADDRESS_LIST.size(); ++region) {
    std::span<const int> members = GameDataParams::REGIONAL_ADDRESS_LIST[region];
    // Number 18 is found in region 1 at position 7, and position 7 of that region's names is 山梨県.
    if (auto found = std::find(members.begin(), members.end(), prefecturalNo); found != members.end()) {
      std::span<const std::string_view> names = GameDataParams::REGIONAL_DATA_LIST.ValueAt(region);
      return {static_cast<int>(region), names[static_cast<std::size_t>(found - members.begin())]};
    }
  }
  return {};
}

}  // namespace

// Strings and vectors are taken by value and moved into place, so temporaries from the table are
// not copied a second time here.
GameDataParams::RacketData::RacketData(
    std::vector<float> power_, std::vector<float> control_, float offsetY_, int gripType_,
    ReceiveSeType seType_, Rarity rarity_, int price_, std::string name_,
    engine::Vector3 mainScale_, std::vector<BatMainColorType> ballTrailColor_,
    engine::Vector3 buttonOffset_, engine::Vector3 buttonSize_, engine::Vector3 eulerAngles_,
    engine::Vector3 selectScale_, engine::Vector3 selectOffset_, std::string message_,
    int hitEffect_)
    : power(std::move(power_)),
      control(std::move(control_)),
      offsetY(offsetY_),
      gripType(gripType_),
      seType(seType_),
      rarity(rarity_),
      price(price_),
      name(std::move(name_)),
      mainScale(mainScale_),
      ballTrailColor(std::move(ballTrailColor_)),
      buttonOffset(buttonOffset_),
      buttonSize(buttonSize_),
      eulerAngles(eulerAngles_),
      selectScale(selectScale_),
      selectOffset(selectOffset_),
      message(std::move(message_)),
      hitEffect(hitEffect_) {}

// The reference stays valid for the whole run. A row's position is its racket number, so inserting
// a row before others renumbers them.
const std::vector<GameDataParams::RacketData>& GameDataParams::racketData() {
  static const std::vector<RacketData> table = {
      RacketData({1.0f, 1.1f, 1.1f}, {1.0f, 1.0f, 1.0f}, 0.0f, 0, ReceiveSeType::NORMAL,
                 Rarity::NORMAL, 0, "シェークハンドA", {1, 1, 1},
                 {BatMainColorType::RED, BatMainColorType::PINK, BatMainColorType::GREEN},
                 {40, -50, -100}, {100, 100, 100}, {130, -75, 130}, {320, 320, 320}, {0, 0, 0},
                 "まずはここから練習開始！\n基本から練習しよう！", 0),
  };
  return table;
}

std::string_view GameDataParams::arraySingleModeDeskString(int stageNo) {
  return stageNo == 55 ? "Desk_3" : "Desk_0";
}

// "Ball" gives 8 and "Floor" gives 9. The match is exact, including case.
int GameDataParams::ConvertLayerNo(std::string_view _layerName) {
  auto it = std::find(LAYER_NAMES.begin(), LAYER_NAMES.end(), _layerName);
  if (it == LAYER_NAMES.end()) return -1;
  return FIRST_GAME_LAYER + static_cast<int>(it - LAYER_NAMES.begin());
}

bool GameDataParams::IsLayer(int _layer, std::string_view _layerName) {
  int no = ConvertLayerNo(_layerName);
  // Without the test for no >= 0, an undefined name would match a _layer of -1.
  return no >= 0 && no == _layer;
}

void GameDataParams::SetCpuPickSource(CpuPickSource source) { PickSource() = std::move(source); }

std::vector<int> GameDataParams::GetRandomCpuItem(int cpuNum, int _strength) {
  const CpuPickSource& s = PickSource();
  if (!s.itemNum || !s.isUnlockItem) {
    engine::Log::Write("GameDataParams", "CPU item source not connected: item 0 for every CPU");
    return GetRandomCpuItem(cpuNum, _strength, 0, [](int) { return false; });
  }
  return GetRandomCpuItem(cpuNum, _strength, s.itemNum(), s.isUnlockItem);
}

std::vector<int> GameDataParams::GetRandomCpuItem(int cpuNum, int _strength, int itemNum,
                                                  const std::function<bool(int)>& isUnlockItem) {
  std::vector<int> owned;
  for (int n = 0; n < itemNum; ++n) {
    if (isUnlockItem(n)) owned.push_back(n);
  }
  return DrawForCpu<int>(cpuNum, _strength, owned, 0);
}

std::vector<std::array<int, 2>> GameDataParams::GetRandomCpuBat(int cpuNum, int _strength) {
  const CpuPickSource& s = PickSource();
  if (!s.batNum || !s.isUnlockBat) {
    engine::Log::Write("GameDataParams", "CPU bat source not connected: bat 0 for every CPU");
    return GetRandomCpuBat(cpuNum, _strength, 0, [](int, int) { return false; });
  }
  return GetRandomCpuBat(cpuNum, _strength, s.batNum(), s.isUnlockBat);
}

std::vector<std::array<int, 2>> GameDataParams::GetRandomCpuBat(
    int cpuNum, int _strength, int batNum, const std::function<bool(int, int)>& isUnlockBat) {
  constexpr int kBatColorNum = 3;
  std::vector<std::array<int, 2>> owned;
  for (int n = 0; n < batNum; ++n) {
    // Each bat and colour pair is a separate entry, so one bat can be drawn up to three times per
    // pool, in different colours.
    for (int color = 0; color < kBatColorNum; ++color) {
      if (isUnlockBat(n, color)) owned.push_back({n, color});
    }
  }
  return DrawForCpu<std::array<int, 2>>(cpuNum, _strength, owned, {0, 0});
}

int GameDataParams::GetRandomCpuBatColor() { return engine::Random::Range(0, 2); }

GameDataParams::RacketData GameDataParams::GetRacketData(int _no) {
  // A number outside the table gives a default record, whose power, control and trail lists are
  // empty.
  if (_no < 0 || _no >= GetRacketNum()) return RacketData();
  return racketData()[static_cast<std::size_t>(_no)];
}

int GameDataParams::GetRacketNum() { return static_cast<int>(racketData().size()); }

int GameDataParams::CheckRegional(int _prefecturalNo) {
  return FindPrefecture(_prefecturalNo).region;
}

std::string_view GameDataParams::GetRegionalName(int _prefecturalNo) {
  // An unknown number resolves to region 0, so this index always lies inside REGIONAL_LIST.
  return REGIONAL_LIST[static_cast<std::size_t>(FindPrefecture(_prefecturalNo).region)];
}

std::string_view GameDataParams::GetPrefecturalFullName(int _prefecturalNo) {
  return FindPrefecture(_prefecturalNo).fullName;
}
