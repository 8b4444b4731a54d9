#include "backend/steps/rival/CompetitionRivalStep.h"

#include "backend/CloudNetwork.h"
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

void CompetitionRivalStep::FindRivalCompetitionAsync(CloudNetwork& network, uint64_t generation) {
  using Type = GameSaveDataTournament::TournamentType;
  if (network.rivalDataList.size() < CloudNetwork::RIVAL_DATA_NUM) network.rivalDataList.resize(CloudNetwork::RIVAL_DATA_NUM);
  int genderNo = TournamentGenderNo();
  switch (network.tournamentType) {
    case Type::PREFECTURAL_COMPE:
      Prefectural(network, generation, genderNo);
      break;
    case Type::REGIONAL_COMPE:
      network.searchList = RivalAreaTable::SearchRivalList(network.myData.address);
      FetchSlot(network, generation, Level::REGIONAL, genderNo, 0);
      break;
    case Type::NATIONAL_COMPE:
      FetchSlot(network, generation, Level::NATIONAL, genderNo, 0);
      break;
    default:
      network.AccessEnd(RESULT::SUCCESS);
      break;
  }
}

int CompetitionRivalStep::TournamentGenderNo() {
  int team = 0;
  for (int no = 0; no < SCHOOL_NUM; ++no) {
    if (SchoolData::IsUseTournament(no, SchoolTeamStore::DataType::OWN)) team = no;
  }
  return SchoolData::GetGenderNo(team, SchoolTeamStore::DataType::OWN);
}

engine::DataQuery CompetitionRivalStep::CommonQuery(int genderNo) {
  engine::DataQuery query("WeeklyData");
  query.EqualTo(CloudFieldNames::FIELD_NO_BATTLE, 0)
      .EqualTo(CloudFieldNames::FIELD_BAN, 0)
      .EqualTo(CloudFieldNames::FIELD_OLD_DATA, 0)
      .EqualTo(CloudFieldNames::FIELD_GENDER_NO, genderNo)
      .Near(CloudFieldNames::FIELD_GEO_POINT, RandomPoint());
  return query;
}

void CompetitionRivalStep::Prefectural(CloudNetwork& network, uint64_t generation, int genderNo) {
  network.tournamentIdList.clear();
  StoreTournamentIdList(network);
  engine::DataStore* store = engine::DataStore::Current();
  if (!store) {
    Fail(network, "no data store");
    return;
  }
  engine::DataQuery query = CommonQuery(genderNo);
  query.NotEqualTo(CloudFieldNames::FIELD_SCHOOL_ID, network.schoolId)
      .EqualTo(CloudFieldNames::FIELD_ADDRESS, network.myData.address)
      .Limit(kRivalSlots);
  store->Find(query, StepGuard::For(network, generation,
                                     [genderNo](CloudNetwork& n, const std::optional<engine::DataError>& error,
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
void CompetitionRivalStep::FillPrefectural(CloudNetwork& network, int genderNo, const std::vector<engine::DataObject>& found) {
  const std::size_t slots = found.size() >= kRivalSlots ? kRivalSlots : network.rivalDataList.size();
  for (std::size_t i = 0; i < slots; ++i) {
    TeamData& slot = network.rivalDataList[i];
    if (i < found.size()) {
      slot.Init(found[i]);
      network.tournamentIdList.push_back(slot.schoolId);
    } else {
      slot = GeneratedSchool::DummyData(network.rivalDataList, network.myData.address, genderNo);
    }
  }
}

void CompetitionRivalStep::FetchSlot(CloudNetwork& network, uint64_t generation, Level level, int genderNo, int slot) {
  if (slot == kRivalSlots) {
    StoreTournamentIdList(network);
    network.AccessEnd(RESULT::SUCCESS);
    return;
  }
  engine::DataStore* store = engine::DataStore::Current();
  if (!store) {
    Fail(network, "no data store");
    return;
  }
  store->Find(SlotQuery(network, level, genderNo, slot),
              StepGuard::For(network, generation,
                              [generation, level, genderNo, slot](CloudNetwork& n, const std::optional<engine::DataError>& error,
                                                                  const std::vector<engine::DataObject>& found) {
                                if (error) {
                                  Fail(n, error->message);
                                  return;
                                }
                                TeamData& target = n.rivalDataList[static_cast<std::size_t>(slot)];
                                if (found.empty()) {
                                  target = GeneratedSchool::DummyData(n.rivalDataList, DummyAddress(n, level, slot), genderNo);
                                } else {
                                  target.Init(found.front());
                                }
                                // A generated school's empty id is kept too: one entry per slot.
                                n.tournamentIdList.push_back(target.schoolId);
                                FetchSlot(n, generation, level, genderNo, slot + 1);
                              }));
}

// The own school and every school of the tournament so far, found or generated, stay out.
engine::DataQuery CompetitionRivalStep::SlotQuery(const CloudNetwork& network, Level level, int genderNo, int slot) {
  std::vector<engine::DataValue> exclude{network.schoolId};
  exclude.insert(exclude.end(), network.tournamentIdList.begin(), network.tournamentIdList.end());
  engine::DataQuery query = CommonQuery(genderNo);
  if (level == Level::REGIONAL) {
    query.EqualTo(CloudFieldNames::FIELD_ADDRESS, network.searchList[static_cast<std::size_t>(slot)]);
  } else {
    AREA area = RivalAreaTable::OtherAreas(network.myData.address)[static_cast<std::size_t>(slot)];
    query.ContainedIn(CloudFieldNames::FIELD_ADDRESS, Values(RivalAreaTable::CheckAreaAddress(static_cast<int>(area))));
  }
  query.NotContainedIn(CloudFieldNames::FIELD_SCHOOL_ID, std::move(exclude)).Limit(1);
  return query;
}

int CompetitionRivalStep::DummyAddress(const CloudNetwork& network, Level level, int slot) {
  if (level == Level::REGIONAL) return network.searchList[static_cast<std::size_t>(slot)];
  return RivalAreaTable::RandomMember(RivalAreaTable::OtherAreas(network.myData.address)[static_cast<std::size_t>(slot)]);
}

void CompetitionRivalStep::StoreTournamentIdList(const CloudNetwork& network) {
  PlayerPrefsUtility::SaveList(CloudNetwork::DEFINE_TOURNAMENT_ID_LIST, network.tournamentIdList);
}

// Slots and ids taken so far stay in memory; the stored list keeps its last store.
void CompetitionRivalStep::Fail(CloudNetwork& network, const std::string& message) {
  engine::Log::Write(kTag, "e:" + message);
  network.AccessEnd(RESULT::FALSE);
}
