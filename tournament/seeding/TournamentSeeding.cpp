/*
 * Decides which school sits where in the eight-seat bracket and simulates matches between CPU
 * schools. A plain placement is one shuffle; the regional one first splits the entries by shared
 * prefecture, then fills the seats pair by pair and finally mixes sides, pairs and halves. Results
 * depend on the sequence of random draws, so adding or reordering a draw changes what a given
 * random state produces.
 */
#include "tournament/seeding/TournamentSeeding.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "engine/core/Random.h"

namespace {
constexpr std::size_t At(int _index) { return static_cast<std::size_t>(_index); }
}  // namespace

// Each free entry marks at most one later entry of its prefecture, and a marked entry marks none.
// With prefectures 5, 5, 5 at entries 0, 1 and 2, entry 1 is marked while 0 and 2 are free.
TournamentSeeding::Marks TournamentSeeding::MarkPrefectures(const Prefectures& _prefectures) {
  Marks marks;
  for (int j = 0; j < SCHOOL_NUM; ++j) {
    if (marks.rank[At(j)] == 1) {
      marks.markList.push_back(j);
      continue;
    }
    marks.freeList.push_back(j);
    for (int k = j + 1; k < SCHOOL_NUM; ++k) {
      if (_prefectures[At(k)] != _prefectures[At(j)]) continue;
      marks.rank[At(k)] = 1;
      break;
    }
  }
  return marks;
}

bool TournamentSeeding::CheckCanSelectedSchool(int _no, const Placement& _list, int _nowIndex,
                                               const Prefectures& _prefectures) {
  // Pairs 2 and 3 form the second half, where a repeated prefecture is allowed.
  if (_nowIndex >= 2) return true;
  for (int i = 0; i <= 2 * _nowIndex + 1; ++i) {
    int seated = _list[At(i)];
    if (seated == -1) break;
    if (_prefectures[At(seated)] == _prefectures[At(_no)]) return false;
  }
  return true;
}

std::vector<int> TournamentSeeding::Shuffle(std::vector<int> _array) {
  for (int i = static_cast<int>(_array.size()) - 1; i >= 1; --i) {
    // The index r must lie in 0 to i, so this relies on Range leaving out its upper bound.
    int r = engine::Random::Range(0, i + 1);
    std::swap(_array[At(r)], _array[At(i)]);
  }
  return _array;
}

TournamentSeeding::Placement TournamentSeeding::Place(const Prefectures& _prefectures, bool _regional) {
  Marks marks = MarkPrefectures(_prefectures);
  if (_regional && !marks.markList.empty()) return RegionalPlacement(marks, _prefectures);
  std::vector<int> order = Shuffle({0, 1, 2, 3, 4, 5, 6, 7});
  Placement placement{};
  std::copy(order.begin(), order.end(), placement.begin());
  return placement;
}

TournamentSeeding::Placement TournamentSeeding::RegionalPlacement(const Marks& _marks,
                                                                  const Prefectures& _prefectures) {
  std::vector<int> free = Shuffle(_marks.freeList);
  std::vector<int> marked = Shuffle(_marks.markList);
  Placement list;
  list.fill(-1);
  for (int pair = 0; pair < SCHOOL_NUM / 2; ++pair) FillPair(pair, list, free, marked, _prefectures);
  // A pair the rule could not fill would leave a seat without a school: the entries left over
  // take the empty seats in order before the swaps.
  FillLeftovers(list, free, marked);
  Swaps(list);
  return list;
}

void TournamentSeeding::FillPair(int _pair, Placement& _list, std::vector<int>& _free, std::vector<int>& _marked,
                                 const Prefectures& _prefectures) {
  int first = -1;
  for (int i = static_cast<int>(_free.size()) - 1; i >= 0; --i) {
    if (!CheckCanSelectedSchool(_free[At(i)], _list, _pair, _prefectures)) continue;
    first = i;
    break;
  }
  if (first < 0) return;
  // Seated before the partner search, so that the check there also compares against this school.
  _list[At(2 * _pair)] = _free[At(first)];
  _free.erase(_free.begin() + first);
  for (int i = static_cast<int>(_marked.size()) - 1; i >= 0; --i) {
    if (!CheckCanSelectedSchool(_marked[At(i)], _list, _pair, _prefectures)) continue;
    _list[At(2 * _pair + 1)] = _marked[At(i)];
    _marked.erase(_marked.begin() + i);
    return;
  }
  // Entries behind first were already refused, and the erase moved only those, so the search can
  // go on from first - 1.
  for (int i = first - 1; i >= 0; --i) {
    if (!CheckCanSelectedSchool(_free[At(i)], _list, _pair, _prefectures)) continue;
    _list[At(2 * _pair + 1)] = _free[At(i)];
    _free.erase(_free.begin() + i);
    return;
  }
}

void TournamentSeeding::FillLeftovers(Placement& _list, const std::vector<int>& _free,
                                      const std::vector<int>& _marked) {
  // Each seated entry was erased from its list, so the leftovers number exactly as many as the
  // empty seats.
  std::vector<int> leftovers = _free;
  leftovers.insert(leftovers.end(), _marked.begin(), _marked.end());
  std::size_t next = 0;
  for (int& seat : _list) {
    if (seat == -1 && next < leftovers.size()) seat = leftovers[next++];
  }
}

bool TournamentSeeding::SwapDraw() { return engine::Random::Range(0, 100) <= 50; }

// Uses seven draws, one per pair, one for the halves and two for the pairs inside each half. Whole
// blocks trade places, so first-round opponents stay opponents and the four schools of a half stay
// together.
void TournamentSeeding::Swaps(Placement& _list) {
  bool draw = SwapDraw();
  for (int pair = 0; pair < SCHOOL_NUM / 2; ++pair) {
    if (draw) std::swap(_list[At(2 * pair)], _list[At(2 * pair + 1)]);
    // Draws ahead for the next pair; the value left after the last pair decides the halves.
    draw = SwapDraw();
  }
  // The fifth draw: the halves.
  if (draw) std::swap_ranges(_list.begin(), _list.begin() + 4, _list.begin() + 4);
  if (SwapDraw()) std::swap_ranges(_list.begin(), _list.begin() + 2, _list.begin() + 2);
  if (SwapDraw()) std::swap_ranges(_list.begin() + 4, _list.begin() + 6, _list.begin() + 6);
}

std::array<int, 2> TournamentSeeding::CalcResultPoints(float _winningPer0, float _winningPer1) {
  std::array<int, 2> sets{0, 0};
  while (sets[0] < NEED_SET_COUNT_WIN && sets[1] < NEED_SET_COUNT_WIN) {
    // The zero point splits the range by strength: 0.6 against 0.2 draws from -0.6 to 0.2, so
    // three quarters of it counts for side 0. An x of exactly zero goes to side 1.
    float x = engine::Random::Range(-_winningPer0, _winningPer1);
    ++sets[x < 0.0f ? 0 : 1];
  }
  return sets;
}

// A negative input draws anew at each call, so a caller needing one steady value must keep the
// result.
float TournamentSeeding::PlayPercentage(float _winningPercentage) {
  return _winningPercentage < 0.0f ? engine::Random::Range(0.0f, NO_GAME_PERCENTAGE_MAX) : _winningPercentage;
}
