/*
 * Answers uniform lookups by number and finds the opponent another uniform when the two sides'
 * colours clash. Lookups go through a row accessor that copes with bad numbers, so callers get a
 * reference even from an empty catalogue. The per-colour lists are derived from the rows and stay
 * empty until FillColorClasses runs. The clash check and the opponent's draw read the rows
 * directly, so they do not depend on those lists.
 */
#include "data/catalogue/UniformListManager.h"

#include <algorithm>

#include "data/catalogue/CatalogueGuard.h"
#include "data/tables/GameDataParams.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

// Static, so the reference Row returns for an empty catalogue stays valid after the call.
const Uniform& EmptyUniform() {
  static const Uniform empty;
  return empty;
}

}  // namespace

UniformListManager::UniformListManager(UniformCatalogueData data)
    : data_(std::move(data)),
      selectUniformOrder_(std::vector<SelectOrder::OrderInsertData>{
          {29, {40, 45, 30, 31, 55, 56, 41, 42, 43, 44, 46, 47, 49, 50, 51, 52, 53, 54}}}) {}

const Uniform& UniformListManager::Row(int no) const {
  // Read without a log line; a number outside the rows reads row 0 instead of past the end.
  if (data_.uniforms.empty()) return EmptyUniform();
  if (no < 0 || no >= GetNum()) no = 0;
  return data_.uniforms[static_cast<std::size_t>(no)];
}

// Row still bounds the number the guard returns, so an empty catalogue ends at the empty uniform.
const Uniform& UniformListManager::GuardedRow(int no) const {
  return Row(GuardCatalogueNo(no, GetNum(), LOG_TAG, NO_UNIFORM_TEXT));
}

const MaterialData& UniformListManager::GetMaterial(int _no, bool _isGirl) const {
  const Uniform& u = GuardedRow(_no);
  return _isGirl && u.girlMaterial ? *u.girlMaterial : u.boyMaterial;
}

const MaterialData& UniformListManager::GetLiberoMaterial(int _no, bool _isGirl) const {
  const Uniform& u = GuardedRow(_no);
  return _isGirl && u.girlLiberoMaterial ? *u.girlLiberoMaterial : u.boyLiberoMaterial;
}

const MaterialData& UniformListManager::GetHairMaterial(int _no) const {
  static const MaterialData none;
  if (data_.hairMaterialsList.empty()) return none;
  int no = GuardCatalogueNo(_no, static_cast<int>(data_.hairMaterialsList.size()), LOG_TAG, NO_HAIR_TEXT);
  return data_.hairMaterialsList[static_cast<std::size_t>(no)];
}

// Any gender number other than 0 reads the girls' class.
int UniformListManager::GetColorTypeNo(int _uniformNo, int _genderNo) const {
  const Uniform& u = GuardedRow(_uniformNo);
  return _genderNo != 0 ? u.colorTypeGirl : u.colorTypeBoy;
}

bool UniformListManager::CheckOverlapColor(int _uniformNo1, int _uniformNo2, int _genderNo1,
                                           int _genderNo2) const {
  return GetColorTypeNo(_uniformNo1, _genderNo1) == GetColorTypeNo(_uniformNo2, _genderNo2);
}

// Clears the lists first, so a second call does not enter uniforms twice. Rows are visited in
// ascending order, which keeps each list sorted.
void UniformListManager::FillColorClasses() {
  for (auto& lists : colorNo_) {
    for (auto& list : lists) list.clear();
  }
  for (int n = 0; n < GetNum(); ++n) {
    for (int gender = 0; gender < 2; ++gender) {
      int colorClass = GetColorTypeNo(n, gender);
      // Classes 1 to 9 have their own list; anything else, such as -1 or 10, is filed under 0.
      if (colorClass < 1 || colorClass >= static_cast<int>(colorNo_.size())) colorClass = 0;
      colorNo_[static_cast<std::size_t>(colorClass)][static_cast<std::size_t>(gender)].push_back(n);
    }
  }
}

// Throws std::out_of_range for a class outside 0 to 9, a negative one included, as the cast makes
// it huge.
const std::vector<int>& UniformListManager::ColorClassList(int colorClass, int genderNo) const {
  return colorNo_.at(static_cast<std::size_t>(colorClass)).at(genderNo != 0 ? 1 : 0);
}

std::vector<int> UniformListManager::GetMyUniformColorArray(int _no, int _genderNo) const {
  for (std::size_t c = 0; c < GameDataParams::uniformColorType.size(); ++c) {
    const std::vector<int>& list = ColorClassList(static_cast<int>(c), _genderNo);
    if (std::find(list.begin(), list.end(), _no) != list.end()) return list;  // a copy
  }
  // In no list, as for an unknown number or before the lists are filled: the uniform stands alone.
  return {_no};
}

bool UniformListManager::IsRewardOnlyUniform(int _no) {
  return GameDataParams::UNIFORM_UNLOCK_DESC.ContainsKey(_no) ||
         GameDataParams::UNIFORM_1VS1_UNLOCK_DESC.ContainsKey(_no) ||
         GameDataParams::UNIFORM_TOURNAMENT_UNLOCK_DESC.ContainsKey(_no);
}

// An empty result means either that the colours differ already or that no substitute exists; both
// leave the uniform as it is.
std::optional<int> UniformListManager::PickEnemyUniform(int uniform0, int gender0, int uniform1,
                                                        int gender1) const {
  int class0 = GetColorTypeNo(uniform0, gender0);
  if (class0 != GetColorTypeNo(uniform1, gender1)) return std::nullopt;
  // Draw among the acceptable uniforms directly: redrawing until one turns up would never end
  // on a catalogue that has none.
  std::vector<int> candidates;
  for (int k = 0; k < GetNum(); ++k) {
    // The colour test alone would not rule out uniform0: with boys' class 2 and girls' class 4, it
    // passes when side 0 is a boy and side 1 a girl.
    if (GetColorTypeNo(k, gender1) != class0 && k != uniform0 && !IsRewardOnlyUniform(k)) {
      candidates.push_back(k);
    }
  }
  if (candidates.empty()) {
    engine::Log::Write(LOG_TAG, "no uniform of another colour for the opponent: uniform kept");
    return std::nullopt;
  }
  // The clamp keeps the index valid even if the draw returned its upper bound: with three
  // candidates, 3 becomes 2. It needs the empty check above, since its limits would otherwise
  // cross.
  int k = std::clamp(engine::Random::Range(0, static_cast<int>(candidates.size())), 0,
                     static_cast<int>(candidates.size()) - 1);
  return candidates[static_cast<std::size_t>(k)];
}

void UniformListManager::ChangeEnemyUniformTournament() {
  const TournamentSeam& s = tournamentSeam_;
  // Each callback is tested before use because calling an empty std::function throws; until the
  // seam is connected this does nothing.
  if (!s.isTournament || !s.isTournament()) return;
  if (!s.uniformNo || !s.genderNo || !s.setOpponentUniform) return;
  std::optional<int> k = PickEnemyUniform(s.uniformNo(0), s.genderNo(0), s.uniformNo(1), s.genderNo(1));
  if (!k) return;
  s.setOpponentUniform(*k);
  engine::Log::Write(LOG_TAG, "ユニフォームの色かぶり 相手のユニフォーム変更");
}
