/*
 * Ranks both teams' players by their distance from the ball and from its predicted landing point,
 * then answers queries from the stored results. UpdateMethod runs UpdateData at short intervals,
 * which refills the per-slot tables and the sorted lists; the const queries only read them, so an
 * answer can be as old as the last refresh. Ball and field are reached through the owner's
 * context, and a step that needs a missing one gives up quietly. The occupancy grid stands apart
 * from this refresh: UpdateCharaDistribution has to run before GetSpacePos for the search to see
 * where players stand.
 */
#include "match/ai/MetaArtificialIntelligence.h"

#include <algorithm>

#include "data/save/GameSaveData.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "match/ball/BallManager.h"
#include "match/character/CharacterScript.h"
#include "match/context/MatchContext.h"
#include "match/field/FieldManager.h"
#include "match/team/MainCharacterManager.h"

using engine::Vector3;
using Mode = GameSaveData::MainGameMode;

FieldManager* MetaArtificialIntelligence::FM() const { return owner && owner->context ? owner->context->field : nullptr; }

MatchBall* MetaArtificialIntelligence::BM() const { return owner && owner->context ? owner->context->ball : nullptr; }

// In the excluded modes a refresh returns early, so the queries keep giving whatever was stored
// before.
bool MetaArtificialIntelligence::IsRefreshedMode() {
  return !GameSaveData::CheckSelectMainGameMode(Mode::MINI_GAME) && !GameSaveData::CheckSelectMainGameMode(Mode::GACHA);
}

void MetaArtificialIntelligence::Init() {
  if (FieldManager* field = FM()) {
    Vector3 half = field->fieldData.HalfCourtSize();
    charaDistributionSplitSize = {half.x / DISTRIBUTION_SPLIT_NUM_X, half.z * 2.0f / DISTRIBUTION_SPLIT_NUM_Y};
  }
  UpdateData();
}

void MetaArtificialIntelligence::UpdateMethod() {
  // The interval starts at 0, so the first call refreshes at once. The refreshing call does not
  // count its own frame: with frames of 0.03 s the timer goes 0.1, 0.07, 0.04, 0.01, -0.02, and
  // every fifth call refreshes.
  if (updataInterval <= 0.0f) {
    updataInterval = UPDATA_INTERVAl;
    UpdateData();
  } else {
    updataInterval -= engine::Time::DeltaTime();
  }
}

void MetaArtificialIntelligence::UpdateData() {
  if (!IsRefreshedMode()) return;
  CalcDistanceFromBall();
  MatchBall* ball = BM();
  FieldManager* field = FM();
  if (!ball || !field) return;
  // The ball is flattened to court height first, then expressed from each team's own side.
  for (int t = 0; t < 2; ++t) ballPosPer[Team(t)] = field->ConvertLocalPosPer(ball->GetBallPos(true), t);
  // A landing point matters only while the ball is free; in other states the previous landing
  // ranking stays in place.
  if (ball->CheckBallState(BallManager::BallState::FREE)) CalcDistanceFromBallDropPrediPos();
}

// Stable: a player goes before the first one farther away, so equal distances keep slot order.
void MetaArtificialIntelligence::InsertByDistance(std::vector<CharacterData>& list, CharacterData data) {
  auto at = std::find_if(list.begin(), list.end(), [&](const CharacterData& d) { return d.value > data.value; });
  list.insert(at, std::move(data));
}

void MetaArtificialIntelligence::CalcDistanceFromBall() {
  MatchBall* ball = BM();
  if (!IsRefreshedMode() || !ball || !owner) return;
  for (int t = 0; t < 2; ++t) {
    auto& list = distanceFromBallOrder[Team(t)];
    list.clear();
    for (int slot = 0; slot < MainCharacterManager::TEAM_CHARA_NUM; ++slot) {
      CharacterScript* chara = owner->GetChara(t, slot);
      // An empty slot is left out of the ranking, but its table entry is not cleared and keeps its
      // last distance.
      if (!chara) continue;
      float distance = ball->GetBallDistance(chara->transform().position());
      distanceFromBall[Team(t)][static_cast<std::size_t>(slot)] = distance;
      InsertByDistance(list, {slot, distance, {}});
    }
  }
}

void MetaArtificialIntelligence::CalcDistanceFromBallDropPrediPos() {
  MatchBall* ball = BM();
  if (!ball || !owner) return;
  for (int t = 0; t < 2; ++t) {
    rankScratch_.clear();
    for (int slot = 0; slot < MainCharacterManager::COURT_SLOT_NUM; ++slot) {
      CharacterScript* chara = owner->GetChara(t, slot);
      if (!chara) continue;
      float distance = ball->GetBallDropPrediPosGroundDistance(chara->transform().position(), true);
      distanceFromBallDropPrediPos[Team(t)][static_cast<std::size_t>(slot)] = distance;
      InsertByDistance(rankScratch_, {slot, distance, {}});
    }
    // The names are written over the last refresh's, whose strings keep their room: a refresh
    // several times a second allocates nothing.
    auto& list = distanceFromBallDropPrediPosOrder[Team(t)];
    list.resize(rankScratch_.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
      list[i].no = rankScratch_[i].no;
      list[i].value = rankScratch_[i].value;
      // The slot was found occupied earlier in this same pass, so the lookup is used without a
      // null test.
      list[i].name = owner->GetChara(t, rankScratch_[i].no)->gameObject().name();
    }
  }
}

// ---- Queries ----

int MetaArtificialIntelligence::SlotOfRank(const std::vector<CharacterData>& list, int order) {
  // For a list holding slots 3, 0, 5, rank 1 gives slot 0 and rank 3 gives -1.
  if (order < 0 || order >= static_cast<int>(list.size())) return -1;
  return list[static_cast<std::size_t>(order)].no;
}

int MetaArtificialIntelligence::GetDistanceFromBallOrder(int teamNo, int order) const {
  return SlotOfRank(distanceFromBallOrder[Team(teamNo)], order);
}

int MetaArtificialIntelligence::GetDistanceFromBallDropPrediPosOrder(int teamNo, int order) const {
  return SlotOfRank(distanceFromBallDropPrediPosOrder[Team(teamNo)], order);
}

float MetaArtificialIntelligence::GetDistanceFromBall(int teamNo, int charaNo) const {
  // Only a slot number outside the table gives -1; a slot that was never filled reads as 0, the
  // table's starting value.
  if (charaNo < 0 || charaNo >= TABLE_SLOT_NUM) return -1.0f;
  return distanceFromBall[Team(teamNo)][static_cast<std::size_t>(charaNo)];
}

float MetaArtificialIntelligence::GetDistanceFromBallDropPrediPos(int teamNo, int charaNo) const {
  if (charaNo < 0 || charaNo >= TABLE_SLOT_NUM) return -1.0f;
  return distanceFromBallDropPrediPos[Team(teamNo)][static_cast<std::size_t>(charaNo)];
}

// Unlike the two-argument overload, the second number here is a rank, not a slot.
float MetaArtificialIntelligence::GetDistanceFromBall(int teamNo, int order, bool my) const {
  const auto& list = distanceFromBallOrder[Team(my ? teamNo : 1 - static_cast<int>(Team(teamNo)))];
  if (order < 0 || order >= static_cast<int>(list.size())) return -1.0f;
  return list[static_cast<std::size_t>(order)].value;
}

// ---- The occupancy grid ----

void MetaArtificialIntelligence::UpdateCharaDistribution() {
  FieldManager* field = FM();
  if (!IsRefreshedMode() || !field || !owner) return;
  for (int t = 0; t < 2; ++t) {
    CharaDistribution& grid = charaDistribution[Team(t)];
    grid.Clear();
    for (int slot = 0; slot < MainCharacterManager::TEAM_CHARA_NUM; ++slot)
      if (CharacterScript* chara = owner->GetChara(t, slot))
        grid.AddChara(CharaDistribution::CellOf(field->ConvertLocalPosPer(chara->transform().position(), 0)));
  }
}

Vector3 MetaArtificialIntelligence::GetSpacePos(Vector3 centerPos, int xRangeMin, int xRangeMax, int yRangeMin,
                                                int yRangeMax, int) {
  FieldManager* field = FM();
  if (!field) return {};
  Vector3 corner = field->fieldData.frontLeft->transform().position();
  auto cells = CharaDistribution::FindSpaceCells(charaDistribution[0], charaDistribution[1],
                                                 CharaDistribution::CellOf(field->ConvertLocalPosPer(centerPos, 0)),
                                                 xRangeMin, xRangeMax, yRangeMin, yRangeMax);
  if (cells.empty()) return corner;
  // The bound passed is the cell count itself, so the index relies on Range leaving its upper end
  // out.
  auto cell = cells[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(cells.size())))];
  // The half steps aim at the middle of a cell, and x is counted from the middle column. With 4
  // columns, column 0 would lie -1.5 cell widths from the corner's x.
  float x = (static_cast<float>(cell.first) + 0.5f - DISTRIBUTION_SPLIT_NUM_X * 0.5f) * charaDistributionSplitSize.x;
  float z = (static_cast<float>(cell.second) + 0.5f) * charaDistributionSplitSize.y;
  return corner + Vector3{x, 0.0f, z};
}
