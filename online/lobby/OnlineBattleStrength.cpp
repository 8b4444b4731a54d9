/*
 * Turns a text of two weight lists into arrays and picks a CPU strength by running a draw along
 * one list's growing sum. Parse splits at ":" and then at ",", replacing unusable parts by
 * defaults, and its result is what Choose takes as `lists`. No state is kept; the previous
 * strength is passed in.
 */
#include "online/lobby/OnlineBattleStrength.h"

#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

namespace {

constexpr int kNoobBattles = 3;
constexpr int kCappedBattles = 4;

// The parts are views into `text` and must not outlive it. Empty pieces are kept: "" gives one
// empty part and "5," gives two.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  parts.push_back(text.substr(start));
  return parts;
}

// Five decimal integers separated by ","; anything else is no list.
std::optional<OnlineBattleStrength::Weights> ParseList(std::string_view part) {
  std::vector<std::string_view> entries = Split(part, ',');
  if (entries.size() != OnlineBattleStrength::STRENGTH_NUM) return std::nullopt;
  OnlineBattleStrength::Weights weights{};
  for (std::size_t i = 0; i < entries.size(); ++i) {
    std::string_view entry = entries[i];
    auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), weights[i]);
    // The whole entry must be used up, so "20x" and " 20" fail, as does a number too large for an
    // int.
    if (entry.empty() || error != std::errc() || end != entry.data() + entry.size()) return std::nullopt;
  }
  return weights;
}

OnlineBattleStrength::Weights ListOr(std::string_view part, const char* fallback) {
  if (auto list = ParseList(part)) return *list;
  // Dereferenced unchecked, so a changed default must itself be five integers.
  return *ParseList(fallback);
}

}  // namespace

std::array<OnlineBattleStrength::Weights, 2> OnlineBattleStrength::Parse(const std::string& text) {
  std::vector<std::string_view> parts = Split(text, ':');
  if (parts.size() != 2) return {ListOr(WEAKER_DEFAULT, WEAKER_DEFAULT), ListOr(STRONGER_DEFAULT, STRONGER_DEFAULT)};
  return {ListOr(parts[0], WEAKER_DEFAULT), ListOr(parts[1], STRONGER_DEFAULT)};
}

OnlineBattleStrength::Strength OnlineBattleStrength::Choose(int battles, float winShare, int draw,
                                                            const std::array<Weights, 2>& lists, Strength before) {
  if (battles < kNoobBattles) return Strength::NOOB;
  // A share of exactly 0.5 takes the second list.
  const Weights& weights = lists[winShare < 0.5f ? 0 : 1];
  Strength chosen = before;
  // Summed wide: a server weight may be any integer.
  long long sum = 0;
  for (int i = 0; i < STRENGTH_NUM; ++i) {
    // Without this skip a draw of 0 would match a leading zero weight, since 0 <= 0.
    if (weights[i] == 0) continue;
    sum += weights[i];
    // With "0,0,20,50,30" the sums are 20, 70 and 100: draws 0 to 20 give index 2, 21 to 70 index
    // 3, 71 to 99 index 4.
    if (draw <= sum) {
      chosen = static_cast<Strength>(i);
      break;
    }
  }
  // Counts 3 and 4 get here. The cap also applies to a kept `before`.
  if (battles <= kCappedBattles && chosen > Strength::COMMON) chosen = Strength::COMMON;
  return chosen;
}
