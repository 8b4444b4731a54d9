/*
 * Fills the tournament's rival slots with schools from the data store and puts generated ones
 * where the search finds none. A prefectural tournament gets its rivals from one query. Regional
 * and national ones go slot by slot, with each callback starting the next search, because every
 * search leaves out the schools chosen before it. The list of tournament ids is the state they
 * share: it grows with the chosen schools and is stored when the slots are filled, before the step
 * ends.
 */
#include "backend/steps/rival/CompetitionRivalStep.h"

#include "backend/steps/StepHub.h"
#include "backend/state/PlayerPrefsUtility.h"
#include "backend/steps/rival/RivalAreaTable.h"
#include "backend/steps/StepGuard.h"
#include "backend/steps/account/GeneratedSchool.h"
#include "data/school/SchoolData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/datastore/DataStore.h"

namespace {

constexpr const char* kTag = "CloudNetwork";
constexpr int kRivalSlots = CompetitionRivalStep::SLOT_NUM;

// A point drawn uniformly on the latitude and longitude ranges, both ends included.
engine::GeoPoint RandomPoint() {
  double latitude = engine::Random::Range(-90.0f, 90.0f);
  double longitude = engine::Random::Range(-180.0f, 180.0f);
  return {latitude, longitude};
}

std::vector<engine::DataValue> Values(const std::vector<int>& numbers) {
  return {numbers.begin(), numbers.end()};
}

}  // namespace

void CompetitionRivalStep::FindRivalCompetitionAsync(StepHub& hub, uint64_t generation) {
  using Type = GameSaveDataTournament::TournamentType;
  StepHub::TournamentRivals& tournament = hub.Tournament();
  // The list is grown but never shortened, so the callbacks can index their slots without a check.
  // Entries of slots that aren't refilled stay as they are.
  if (tournament.rivalDataList.size() < NetworkConstants::RIVAL_DATA_NUM) tournament.rivalDataList.resize(NetworkConstants::RIVAL_DATA_NUM);
  int genderNo = TournamentGenderNo();
  switch (tournament.tournamentType) {
    case Type::PREFECTURAL_COMPE:
      Prefectural(hub, generation, genderNo);
      break;
    case Type::REGIONAL_COMPE:
      // Gives each slot its address; SlotQuery and DummyAddress both index this list by slot, so
      // it must be set before the first FetchSlot. The id list isn't cleared here, unlike in
      // Prefectural, so schools already in it stay excluded.
      tournament.searchList = RivalAreaTable::SearchRivalList(hub.Own().myData.address);
      FetchSlot(hub, generation, Level::REGIONAL, genderNo, 0);
      break;
    case Type::NATIONAL_COMPE:
      FetchSlot(hub, generation, Level::NATIONAL, genderNo, 0);
      break;
    default:
      // Other tournament types need no search and end at once.
      hub.AccessEnd(RESULT::SUCCESS);
      break;
  }
}

// Goes through all the teams and keeps the last one in use for a tournament, or team 0 when none
// is. Its gender number then filters the rivals and shapes the generated schools.
int CompetitionRivalStep::TournamentGenderNo() {
  int team = 0;
  for (int no = 0; no < SCHOOL_NUM; ++no) {
    if (SchoolData::IsUseTournament(no, SchoolTeamStore::DataType::OWN)) team = no;
  }
  return SchoolData::GetGenderNo(team, SchoolTeamStore::DataType::OWN);
}

// The conditions common to all the rival searches; callers add the address, the excluded schools
// and the limit. Each call draws a new random point, so a limited search need not return the same
// schools twice.
engine::DataQuery CompetitionRivalStep::CommonQuery(int genderNo) {
  engine::DataQuery query("WeeklyData");
  query.EqualTo(CloudFieldNames::FIELD_NO_BATTLE, 0)
      .EqualTo(CloudFieldNames::FIELD_BAN, 0)
      .EqualTo(CloudFieldNames::FIELD_OLD_DATA, 0)
      .EqualTo(CloudFieldNames::FIELD_GENDER_NO, genderNo)
      .Near(CloudFieldNames::FIELD_GEO_POINT, RandomPoint());
  return query;
}

void CompetitionRivalStep::Prefectural(StepHub& hub, uint64_t generation, int genderNo) {
  // Emptied and stored before the search, so a search that fails leaves an empty list behind and
  // not the ids of an earlier tournament.
  hub.Tournament().tournamentIdList.clear();
  StoreTournamentIdList(hub);
  engine::DataStore* store = engine::DataStore::Current();
  if (!store) {
    Fail(hub, "no data store");
    return;
  }
  engine::DataQuery query = CommonQuery(genderNo);
  // One query fills all the slots, so the own school is the only one it has to exclude.
  query.NotEqualTo(CloudFieldNames::FIELD_SCHOOL_ID, hub.GetSchoolId())
      .EqualTo(CloudFieldNames::FIELD_ADDRESS, hub.Own().myData.address)
      .Limit(kRivalSlots);
  store->Find(query, StepGuard::For(hub, generation,
                                     [genderNo](StepHub& n, const std::optional<engine::DataError>& error,
                                                const std::vector<engine::DataObject>& found) {
                                       if (error) {
                                         Fail(n, error->message);
                                         return;
                                       }
                                       FillPrefectural(n, genderNo, found);
                                       StoreTournamentIdList(n);
                                       n.AccessEnd(RESULT::SUCCESS);
                                     }));
}

// Seven schools fill slots 0-6 and leave slot 7 alone; fewer leave every other slot of the
// eight to generated schools of the own prefecture, whose ids are not kept.
void CompetitionRivalStep::FillPrefectural(StepHub& hub, int genderNo, const std::vector<engine::DataObject>& found) {
  // With 7 schools found the loop covers slots 0 to 6. With 4 found and a list of 8 it covers all
  // eight: 0 to 3 take the found schools and 4 to 7 generated ones.
  const std::size_t slots = found.size() >= kRivalSlots ? kRivalSlots : hub.Tournament().rivalDataList.size();
  for (std::size_t i = 0; i < slots; ++i) {
    TeamData& slot = hub.Tournament().rivalDataList[i];
    if (i < found.size()) {
      slot.Init(found[i]);
      hub.Tournament().tournamentIdList.push_back(slot.schoolId);
    } else {
      // The generator is given the whole list, in which the slots before this one are already
      // filled.
      slot = GeneratedSchool::DummyData(hub.Tournament().rivalDataList, hub.Own().myData.address, genderNo);
    }
  }
}

// Handles one slot and calls itself from the callback with the next, so the searches of a run
// never overlap. The chain ends when the slot number reaches kRivalSlots, where the ids are stored
// and the step succeeds. The level and gender number are passed along unchanged.
void CompetitionRivalStep::FetchSlot(StepHub& hub, uint64_t generation, Level level, int genderNo, int slot) {
  if (slot == kRivalSlots) {
    StoreTournamentIdList(hub);
    hub.AccessEnd(RESULT::SUCCESS);
    return;
  }
  engine::DataStore* store = engine::DataStore::Current();
  if (!store) {
    Fail(hub, "no data store");
    return;
  }
  store->Find(SlotQuery(hub, level, genderNo, slot),
              StepGuard::For(hub, generation,
                              [generation, level, genderNo, slot](StepHub& n, const std::optional<engine::DataError>& error,
                                                                  const std::vector<engine::DataObject>& found) {
                                if (error) {
                                  Fail(n, error->message);
                                  return;
                                }
                                TeamData& target = n.Tournament().rivalDataList[static_cast<std::size_t>(slot)];
                                // An empty answer is no error: the slot gets a generated school
                                // and the chain goes on.
                                if (found.empty()) {
                                  target = GeneratedSchool::DummyData(n.Tournament().rivalDataList, DummyAddress(n, level, slot), genderNo);
                                } else {
                                  target.Init(found.front());
                                }
                                // A generated school's empty id is kept too: one entry per slot.
                                n.Tournament().tournamentIdList.push_back(target.schoolId);
                                // Must follow the push above, as the next slot's query builds its
                                // exclusions from the list.
                                FetchSlot(n, generation, level, genderNo, slot + 1);
                              }));
}

// The own school and every school of the tournament so far, found or generated, stay out.
engine::DataQuery CompetitionRivalStep::SlotQuery(StepHub& hub, Level level, int genderNo, int slot) {
  std::vector<engine::DataValue> exclude{hub.GetSchoolId()};
  exclude.insert(exclude.end(), hub.Tournament().tournamentIdList.begin(), hub.Tournament().tournamentIdList.end());
  engine::DataQuery query = CommonQuery(genderNo);
  // A regional slot searches one address. A national slot searches a whole area, so any address
  // belonging to it matches.
  if (level == Level::REGIONAL) {
    query.EqualTo(CloudFieldNames::FIELD_ADDRESS, hub.Tournament().searchList[static_cast<std::size_t>(slot)]);
  } else {
    AREA area = RivalAreaTable::OtherAreas(hub.Own().myData.address)[static_cast<std::size_t>(slot)];
    query.ContainedIn(CloudFieldNames::FIELD_ADDRESS, Values(RivalAreaTable::CheckAreaAddress(static_cast<int>(area))));
  }
  // One school per slot is enough, and FetchSlot reads just the first.
  query.NotContainedIn(CloudFieldNames::FIELD_SCHOOL_ID, std::move(exclude)).Limit(1);
  return query;
}

// Follows the same choice as SlotQuery, so a generated school comes from where the search looked.
// A national slot covers an area and not one address, so a random member of the area is drawn.
int CompetitionRivalStep::DummyAddress(StepHub& hub, Level level, int slot) {
  if (level == Level::REGIONAL) return hub.Tournament().searchList[static_cast<std::size_t>(slot)];
  return RivalAreaTable::RandomMember(RivalAreaTable::OtherAreas(hub.Own().myData.address)[static_cast<std::size_t>(slot)]);
}

// Saves the whole list as it stands in memory, in place of adding to the saved one.
void CompetitionRivalStep::StoreTournamentIdList(StepHub& hub) {
  PlayerPrefsUtility::SaveList(NetworkConstants::DEFINE_TOURNAMENT_ID_LIST, hub.Tournament().tournamentIdList);
}

// Slots and ids taken so far stay in memory; the stored list keeps its last store.
void CompetitionRivalStep::Fail(StepHub& hub, const std::string& message) {
  engine::Log::Write(kTag, "e:" + message);
  hub.AccessEnd(RESULT::FALSE);
}
