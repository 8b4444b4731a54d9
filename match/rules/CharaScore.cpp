/*
 * Counts points per player in a map keyed by pointer, with a separate list for the order of first
 * credit, since pointer order means nothing for a ranking. Init empties both together.
 */
#include "match/rules/CharaScore.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "match/context/MatchChara.h"

void CharaScore::Init() {
  histories.clear();
  creditOrder_.clear();
}

void CharaScore::AddPoint(const MatchChara* chara) {
  if (!chara) return;
  auto [entry, added] = histories.try_emplace(chara, 0);
  // Only a new map entry is listed, so a player credited three times appears once in the ranking.
  if (added) creditOrder_.push_back(chara);
  ++entry->second;
  engine::Log::Write("CharaScore", chara->GetCharaName() + std::to_string(entry->second));
}

std::vector<const MatchChara*> CharaScore::GetPointRanking() const {
  std::vector<const MatchChara*> ranking = creditOrder_;
  std::stable_sort(ranking.begin(), ranking.end(),
                   [this](const MatchChara* a, const MatchChara* b) { return histories.at(a) > histories.at(b); });
  return ranking;
}

int CharaScore::CharaGetPoint(const MatchChara* chara) const {
  auto found = histories.find(chara);
  return found == histories.end() ? 0 : found->second;
}
