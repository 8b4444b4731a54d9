/*
 * Reads a court's numbered data: a bench or ball number outside its list throws std::out_of_range
 * from at(), while an outline number is checked by hand and has a fallback colour.
 */
#include "data/catalogue/StageData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

engine::Vector3 StageData::GetBenchPosition(int _playerNo) const {
  return benchPosition.at(static_cast<std::size_t>(_playerNo));
}

const MaterialData& StageData::GetBallMaterial(int _no) const {
  return ballMaterial.at(static_cast<std::size_t>(_no));
}

const MaterialData& StageData::GetRandomBallMaterial() const {
  int k = engine::Random::Range(0, static_cast<int>(ballMaterial.size()));
  // The clamp keeps a draw equal to the list size on the last entry: with three materials, 3
  // becomes 2.
  return ballMaterial.at(static_cast<std::size_t>(std::clamp(k, 0, static_cast<int>(ballMaterial.size()) - 1)));
}

engine::Color StageData::GetBallOutLineColor(int outlineNo) const {
  if (outlineNo < 0 || outlineNo >= static_cast<int>(ballOutLineColor.size())) {
    engine::Log::Write("StageData", std::to_string(outlineNo) + "番のアウトラインカラーが定義されていません");
    return engine::Color(1, 0, 0, 1);
  }
  return ballOutLineColor[static_cast<std::size_t>(outlineNo)];
}
