#pragma once
#include <cstdint>
#include <vector>

#include "engine/datastore/DataObject.h"
#include "engine/datastore/DataQuery.h"

class StepHub;

// The tournament's rival search (step FIND_RIVAL_COMPETITION), plain queries on the public
// week records, each nearest-first to a freshly drawn point so that fitting schools come at
// random: seven schools of the own prefecture at the prefectural level; one school per slot,
// of the prefectures `SearchRivalList` gives, at the regional level; one school of each other
// region at the national level. A slot without a fitting school gets a generated one. The
// school ids drawn in a tournament (`tournamentIdList`) are kept out of its later levels.
class CompetitionRivalStep {
 public:
  static constexpr int SLOT_NUM = 7;
  static constexpr int SCHOOL_NUM = 4;

  CompetitionRivalStep() = delete;

  static void FindRivalCompetitionAsync(StepHub& hub, uint64_t generation);

  // The gender of the last of the player's four teams flagged for the tournament; team 0's
  // when none is.
  static int TournamentGenderNo();

 private:
  enum class Level { REGIONAL, NATIONAL };

  static engine::DataQuery CommonQuery(int genderNo);
  static void Prefectural(StepHub& hub, uint64_t generation, int genderNo);
  static void FillPrefectural(StepHub& hub, int genderNo, const std::vector<engine::DataObject>& found);
  // Slots `slot` to 6 of the regional or national level, one query each, in turn.
  static void FetchSlot(StepHub& hub, uint64_t generation, Level level, int genderNo, int slot);
  static engine::DataQuery SlotQuery(StepHub& hub, Level level, int genderNo, int slot);
  static int DummyAddress(StepHub& hub, Level level, int slot);
  static void StoreTournamentIdList(StepHub& hub);
  static void Fail(StepHub& hub, const std::string& message);
};
